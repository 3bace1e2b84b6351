// What the campaign owns of a weapon: its stock and what every helicopter slot has drawn, which no save, load or
// flight may change but by what was fired.
#pragma once

#include <algorithm>

#include "Platform/Text.h"
#include "Source/Campaign/Supply.h"

// The stock of a weapon, in any letter case, as the loadouts find it; 0 when it has no entry.
inline i32 supply_count(std::string_view weapon)
{
    const auto found = std::ranges::find_if(
        weapon_supply.entries, [&](const sSupplyEntry& entry) { return equal_nocase(entry.weapon, weapon); });
    return found == weapon_supply.entries.end() ? 0 : found->count;
}

inline i64 supply_total(std::string_view weapon)
{
    i64 total = supply_count(weapon);
    for (const sSupplyDrawn& drawn : weapon_supply.drawn) {
        for (const sSupplyEntry& held : drawn.weapons) {
            if (equal_nocase(held.weapon, weapon))
                total += held.count;
        }
    }
    return total;
}
