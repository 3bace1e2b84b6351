// The methods of weapons and weapon systems. A helicopter passes the last four on to its weapon system.
#pragma once

#include "SDK/GEN/Objects/Method.h"
#include "Source/Object/Weapons/WeaponTypes.h"

constexpr u32 MASTER_ARM_OFF = 0;
constexpr u32 MASTER_ARM_ON = 1;
constexpr u32 MASTER_ARM_TOGGLE = 2;

enum class WeaponSwitch : u32 { ManualAim, BurstLimit, OfficerFires };

struct sCarriedWeapon {
    std::string name;
    i32 count;
};

// To a missile's target, at the launch. Answers whether it released a countermeasure.
constexpr Method<bool(Handle missile, Seeker seeker, Handle shooter)> MSG_GRUNIT_118{118};
// To its owner: a weapon system has run out of ammunition. A helicopter passes it on to its group.
constexpr Method<void()> MSG_GROUP_AI_120{120};
// To its owner: that flare or cloud of chaff has ended.
constexpr Method<void(Handle countermeasure)> MSG_VORLAK_91{91};
// Appends what a weapon system has left on each pair of pylons.
constexpr Method<void(std::vector<sCarriedWeapon>& list)> MSG_WEAPON_SYSTEM_86{86};
// Toggles or steps one of a weapon system's switches. The player's helicopter passes it on.
constexpr Method<void(WeaponSwitch which)> MSG_VORLAK_249{249};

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
