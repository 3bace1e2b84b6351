// `Blastwave`: an explosion's pressure. At its one update it reaches everything within its radius.
#pragma once

#include "Source/Object/Weapons/WeaponTypes.h"

inline Handle form_Blastwave = 0;
bool blastwave_register();

// Answers 0 for a blast without a radius.
Handle blastwave_create(const Vec3& centre, const sBlastType& blast, Handle attacker);
