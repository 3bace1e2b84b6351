// The methods of effects.
#pragma once

#include "SDK/GEN/Objects/Method.h"

// To a navigation light, each frame.
constexpr Method<void(bool on)> MSG_NAVIGATION_LIGHT_266{266};
