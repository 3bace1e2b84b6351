// "heliwpns.dat": the pylons of each type of helicopter, and what may hang on them (docs/formats/weapons.md).
#pragma once

#include "Source/Object/Weapons/WeaponSystem.h"

struct sHeliWeaponData {
    WeaponType type = NO_WEAPON;
    i32 shots = 0;
    sAngleRange pitch = {}, yaw = {};
    bool mirrored = false;
    bool keep_shape = false;
    std::string shape;
    Vec3 fire_offset = {}, muzzle_offset = {};
    std::vector<i32> burst_limits;
};

struct sHeliLoadout {
    std::string name;
    std::vector<sHeliWeaponData> stations;
};

using sHeliPylon = Vec3;

struct sHeliWeaponCategory {
    CommonType common_type;
    std::vector<sHeliPylon> pylons;  // by slot
    std::vector<sHeliLoadout> loadouts;

    const sHeliLoadout* find_loadout(std::string_view name) const;
};

// Needs the weapon table. Without the file the game cannot go on; other problems are reported.
bool read_heli_weapons();
void heli_weapons_tidyup();

// Null for a type that carries nothing.
const sHeliWeaponCategory* heli_weapon_category(CommonType type);

// An unknown name gives the first loadout of the helicopter's type.
void heli_weapons_apply_loadout(Handle system, Handle heli, std::string_view loadout);
// Fills the stations again. An unknown name changes nothing.
void heli_weapons_resupply(sWeaponSystem& system, Handle heli, const char* loadout);
