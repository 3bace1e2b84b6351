// A helicopter's flares, chaff and jammers.
#pragma once

#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Weapons/WeaponTypes.h"

// From the left and the right in turn. Answers the flare, or 0 when there is none or the dispenser fails.
Handle heli_launch_flare(sHelis& heli);

void player_fire_flare();
void player_fire_chaff();

// A computer crew's answer to a missile, with one entry of its list. True when it released something.
bool countermeasure_ai_release(const sCountermeasureEntry& entry, sHelis& heli, Handle missile, Seeker seeker);

// The handler of MSG_GRUNIT_118.
bool on_incoming_missile(sHelis& heli, Handle missile, Seeker seeker);
