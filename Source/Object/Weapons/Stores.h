// The shapes of what hangs on a helicopter's pylons.
#pragma once

#include "Source/Object/Weapons/WeaponSystem.h"

// Nothing comes of an empty name, or for a slot that has its store.
void store_hang(sWeaponSystem& system, sWeaponSlot& slot, std::string_view shape);
void store_drop(sWeaponSlot& slot);

// After their helicopter has moved.
void stores_follow_owner(Handle system);
