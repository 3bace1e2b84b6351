// The methods of weapons and weapon systems. A helicopter passes the last four on to its weapon system.
#pragma once

#include "SDK/GEN/Objects/Method.h"

constexpr u32 MASTER_ARM_OFF = 0;
constexpr u32 MASTER_ARM_ON = 1;
constexpr u32 MASTER_ARM_TOGGLE = 2;

// To a guided missile: that target is no more.
constexpr Method<void(Handle target)> MSG_GUIDED_267{267};

// Covers the mirrored slot too.
constexpr Method<bool(u32 slot, bool enabled)> Weapon_Enable{245};
// Whether that slot is selected.
constexpr Method<bool(u32 slot)> Current_Weapon{246};
// Takes a MASTER_ARM_ value, or any other only to ask. Answers whether it is armed.
constexpr Method<bool(u32 command)> Master_Arm{247};
// The shots left in the slot and its mirror.
constexpr Method<i32(u32 slot)> Ammo{248};
