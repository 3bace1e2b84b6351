// The campaign's stock of weapons and fuel ("supply.dat", docs/formats/campaign-team.md), and the loadouts that the
// stable's helicopters draw from it. Each slot of the stable remembers what it drew, so that the stock plus what the
// slots hold stays the same through choosing again, saving and loading; only a flight spends weapons.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/LoadoutList.h"

constexpr size_t SUPPLY_MOST_ENTRIES = 64;
constexpr size_t SUPPLY_NAME_LENGTH = 64;
constexpr char SUPPLY_FILE_TYPE = 1, SUPPLY_FILE_VERSION = 1;

struct sSupplyEntry {
    std::string display;  // the weapon's own name when the name table has none
    std::string weapon;
    i32 count;  // may fall below zero (see loadout_fits_supply)
};

// What one slot took out of the stock: the amount of each entry's weapon.
struct sSupplyDrawn {
    std::string loadout;  // empty when it holds nothing from the stock
    std::vector<sSupplyEntry> weapons;
};

struct sWeaponSupply {
    std::vector<sSupplyEntry> entries;  // at most SUPPLY_MOST_ENTRIES
    i32 fuel;
    std::array<sSupplyDrawn, STABLE_SIZE> drawn;
};

inline sWeaponSupply weapon_supply{};

// dir + file. A file that cannot be opened is reported and leaves an empty stock; a broken one is reported, and the
// stock holds what was read before the fault. False for either.
bool read_supply_file(std::string_view file, std::string_view dir);
// The counts hold what the available helicopters have drawn as in store, and each slot's draw is kept beside them,
// so that reading the file back gives the stock and the slots as they were. False (reported) when the file could not
// be written whole, and then the old file stays.
bool write_supply_file(std::string_view file, std::string_view dir);

// True when the stock meets the loadout, and then it is taken out. Stations 1 to 3 hang a pair.
bool loadout_fits_supply(const sLoadout& loadout);
// The amount that each stock entry gives to the loadout: what loadout_fits_supply takes.
std::vector<sSupplyEntry> loadout_needs(const sLoadout& loadout);
// Adds back weapons that came home: to the first entry of that name, in any letter case.
void supply_apply_loadout(std::string_view weapon, i32 count);

// Puts back what the slot drew, then arms it with its own loadout or the first that the stock meets; without any,
// the slot is not eligible and its loadout name stays.
void choose_heli_loadout(size_t slot);
// The team screens' choice of a loadout for a slot: charged at once, and what it held goes back first. False when
// the stock cannot meet it (the slot then holds nothing).
bool supply_set_heli_loadout(size_t slot, std::string_view loadout);
// Puts back what the slot drew, which then holds nothing.
void supply_return_drawn(size_t slot);
// After a flight, whose helicopters gave back what they still carried: the slot holds nothing from the stock.
void supply_forget_drawn(size_t slot);

// A new campaign's stock is its file's; this empties everything.
void supply_free();
