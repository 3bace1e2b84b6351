// What the campaign owns of a weapon: its stock and what every helicopter slot has drawn, which no save, load or
// flight may change but by what was fired.
#pragma once

#include "Platform/Text.h"
#include "Source/Campaign/Supply.h"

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
