// The loadouts that the screens offer for the player's helicopters: those of the "VORLAK" category of "heliwpns.dat",
// with the names that the screens show and their pictures.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Types.h"

constexpr size_t LOADOUT_STATIONS = 4;  // the centre one, then three pairs
constexpr size_t LOADOUT_TEXT_LENGTH = 254;
constexpr size_t LOADOUT_PICTURE_LENGTH = 7;
constexpr std::string_view LOADOUT_CATEGORY = "VORLAK";

struct sLoadoutWeapon {
    std::string weapon;   // in capitals: the name that weapons go by
    std::string display;  // the name that the screens show; the weapon's own when the table has none
    i32 count;            // on each station of a pair
};

struct sLoadout {
    std::string name;
    std::string display_name;
    std::string picture;  // ".ace" appended
    std::array<sLoadoutWeapon, LOADOUT_STATIONS> weapons;
};

// In file order.
inline std::vector<sLoadout> heli_loadouts;

// Appends the file's loadouts; nothing when it cannot be opened.
void load_heli_weapons();
void free_heli_weapons();
// The first of that name, in any letter case; null for an unknown name.
const sLoadout* heli_loadout_named(std::string_view name);
// The same, but the first of all for an unknown name; null when there are none.
const sLoadout* find_heli_loadout(std::string_view name);
