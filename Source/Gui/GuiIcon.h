// `GUI_Icon`: a three-state button drawn with the picture that fits its state. The navigation bar's icons are these;
// the controller lights and resets them as screens change.
#pragma once

#include "Source/Gui/Toggle.h"

struct sGuiIcon : sState3 {};

inline Handle form_GUI_Icon = 0;
bool gui_icon_register();
