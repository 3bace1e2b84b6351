// What the campaign owns of a weapon: its stock and what every helicopter slot has drawn, which no save, load or
// flight may change but by what was fired.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Platform/Text.h"
#include "Source/Campaign/Supply.h"
#include "tests/Support/FrontEnd.h"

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

// What a helicopter slot drew of a weapon, by its exact name.
inline i32 supply_drawn(size_t slot, std::string_view weapon)
{
    i32 count = 0;
    for (const sSupplyEntry& entry : weapon_supply.drawn[slot].weapons)
        count += entry.weapon == weapon ? entry.count : 0;
    return count;
}

// The supplies page, shown, lists every weapon of the stock in capitals with its count, and the fuel.
inline void expect_supplies_page_shows_the_stock()
{
    std::vector<std::string> names, numbers;
    for (const sSupplyEntry& entry : weapon_supply.entries) {
        std::string name = entry.display;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        names.push_back(name);
        numbers.push_back(fmt::format("{:04}", entry.count));
    }
    EXPECT_EQ(list_texts("ammolb"), names);
    EXPECT_EQ(list_texts("ammonumlb"), numbers);
    EXPECT_EQ(region_text("fuelsupp"), fmt::format("units: {:04}", weapon_supply.fuel));
}
