// The toggles: `OnOff`, a button that stays on or off (check boxes, radio buttons); `State3`, which adds a picture
// for the pointer over a toggle that is on; and `LBoxItem`, the item of a list. A toggle that changes tells its group
// or its list, and the current screen.
#pragma once

#include "Source/Gui/Button.h"

constexpr i32 GUI_ON_COLOUR = 5;  // the font table entry whose colour the text of a toggle that is on takes

struct sOnOff : sButton {
    bool radio;
    u32 state;          // 0 off
    Handle on_surface;  // a Bitmap drawn while it is on
    char* on_text;      // owned; shown while it is on, when there is one
    bool always_off;    // a press does not toggle it, and its text is not lit
};

struct sState3 : sOnOff {
    Handle on_highlight_surface;  // drawn while it is on and the pointer is over it
    Colour on_highlight_colour;   // stored
};

struct sLBoxItem : sState3 {};

// Answers the radio flag.
constexpr Method<bool()> MSG_ONOFF_IS_RADIO{193};

inline Handle form_OnOff = 0;
inline Handle form_State3 = 0;
inline Handle form_LBoxItem = 0;
bool onoff_register();
bool state3_register();
bool lboxitem_register();

// Their handlers, for the forms that derive from them (GUI_Icon).
void state3_copy(sState3& toggle, Handle target);
void state3_destroy(sState3& toggle);

// Turns it off without telling anyone, fading a text out: what a list does to the items it deselects.
void onoff_quiet_off(sOnOff& toggle, HighlightMode text_mode);

sOnOff* onoff_get(Handle toggle);
