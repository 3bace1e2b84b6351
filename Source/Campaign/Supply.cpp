// Taking loadouts out of the stock and putting them back.
#include "Source/Campaign/Supply.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Platform/Text.h"

namespace {

constexpr i64 PAIRED_STATION_SIDES = 2;

// Counts from files may be anything: sums stop at the ends of 32 bits.
i32 clamped(i64 value)
{
    return static_cast<i32>(std::clamp<i64>(value, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

sSupplyEntry* entry_of(std::string_view weapon)
{
    const auto found = std::ranges::find_if(
        weapon_supply.entries, [&](const sSupplyEntry& entry) { return equal_nocase(entry.weapon, weapon); });
    return found == weapon_supply.entries.end() ? nullptr : &*found;
}

// What a station takes: both sides of a pair.
i32 station_need(const sLoadout& loadout, size_t station)
{
    const i64 count = loadout.weapons[station].count;
    return clamped(station == 0 ? count : count * PAIRED_STATION_SIDES);
}

bool draw(size_t slot, const sLoadout& loadout)
{
    std::vector<sSupplyEntry> needs = loadout_needs(loadout);
    if (!loadout_fits_supply(loadout))
        return false;
    sFlightMember& member = flight_roster.stable[slot];
    member.eligible = true;
    member.loadout = loadout.name;
    weapon_supply.drawn[slot] = {loadout.name, std::move(needs)};
    return true;
}

}  // namespace

std::vector<sSupplyEntry> loadout_needs(const sLoadout& loadout)
{
    std::vector<sSupplyEntry> needs;
    for (size_t station = 0; station < LOADOUT_STATIONS; ++station) {
        const sSupplyEntry* entry = entry_of(loadout.weapons[station].weapon);
        if (!entry)
            continue;  // a weapon that the campaign does not count
        const auto same = std::ranges::find(needs, entry->weapon, &sSupplyEntry::weapon);
        if (same == needs.end())
            needs.push_back({entry->display, entry->weapon, station_need(loadout, station)});
        else
            same->count = clamped(i64{same->count} + station_need(loadout, station));
    }
    return needs;
}

// Each station is held against the entry's count alone, so two stations of one weapon may together take it below 0.
bool loadout_fits_supply(const sLoadout& loadout)
{
    for (size_t station = 0; station < LOADOUT_STATIONS; ++station) {
        const sSupplyEntry* entry = entry_of(loadout.weapons[station].weapon);
        if (entry && entry->count < station_need(loadout, station))
            return false;
    }
    for (const sSupplyEntry& need : loadout_needs(loadout))
        supply_apply_loadout(need.weapon, clamped(-i64{need.count}));
    return true;
}

void supply_apply_loadout(std::string_view weapon, i32 count)
{
    if (sSupplyEntry* entry = entry_of(weapon))
        entry->count = clamped(i64{entry->count} + count);
}

void supply_return_drawn(size_t slot)
{
    if (slot >= STABLE_SIZE)
        return;
    for (const sSupplyEntry& weapon : std::exchange(weapon_supply.drawn[slot], {}).weapons)
        supply_apply_loadout(weapon.weapon, weapon.count);
}

void supply_forget_drawn(size_t slot)
{
    if (slot < STABLE_SIZE)
        weapon_supply.drawn[slot] = {};
}

void choose_heli_loadout(size_t slot)
{
    if (slot >= STABLE_SIZE)
        return;
    supply_return_drawn(slot);
    sFlightMember& member = flight_roster.stable[slot];
    // A helicopter that asks for nothing takes the first that the stock meets; one that asks for a loadout that no
    // longer exists stays on the ground rather than fly with something else.
    if (!member.loadout.empty()) {
        const sLoadout* own = heli_loadout_named(member.loadout.view());
        if (!own || draw(slot, *own)) {
            member.eligible = own != nullptr;
            return;
        }
    }
    member.eligible = std::ranges::any_of(heli_loadouts, [&](const sLoadout& loadout) { return draw(slot, loadout); });
}

bool supply_set_heli_loadout(size_t slot, std::string_view name)
{
    if (slot >= STABLE_SIZE)
        return false;
    supply_return_drawn(slot);
    sFlightMember& member = flight_roster.stable[slot];
    const sLoadout* loadout = heli_loadout_named(name);
    member.eligible = loadout && draw(slot, *loadout);
    return member.eligible;
}

void supply_free()
{
    weapon_supply = {};
}
