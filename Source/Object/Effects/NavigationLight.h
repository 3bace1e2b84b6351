// `Navigation Light`: a lamp on an aircraft, which is dark until MSG_NAVIGATION_LIGHT_266 switches it on.
#pragma once

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"
#include "Source/Object/Effects/EffectMethods.h"

// `position` is in the owner's frame, and `period` in seconds. The owner ends it with `obj_delete`.
Handle nav_light_create(Handle owner, const Vec3& position, Colour colour, bool flashes, float period);

inline Handle form_Navigation_Light = 0;
bool nav_light_register();

void nav_lights_draw();
