// "supply.dat": the stock, the fuel and what each slot of the stable holds (docs/formats/campaign-team.md).
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "Platform/Text.h"
#include "SDK/GEN/Streams/Stream.h"
#include "Shared/Token/Blocks.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/WeaponNames.h"
#include "Source/Core/Reports.h"
#include "Source/World/Loading.h"

namespace {

using HeldInStore = std::vector<std::pair<size_t, sSupplyDrawn>>;

// Counts from files may be anything: sums stop at the ends of 32 bits.
i32 clamped(i64 value)
{
    return static_cast<i32>(std::clamp<i64>(value, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

sSupplyEntry* entry_named(std::vector<sSupplyEntry>& entries, std::string_view weapon)
{
    const auto found =
        std::ranges::find_if(entries, [&](const sSupplyEntry& entry) { return equal_nocase(entry.weapon, weapon); });
    return found == entries.end() ? nullptr : &*found;
}

bool read_name(sTokenFile& file, std::string& name)
{
    if (!read_value(file, name))
        return false;
    name.resize(std::min(name.size(), SUPPLY_NAME_LENGTH));
    return true;
}

std::string display_of(const std::string& weapon)
{
    return std::string(get_weapon_display_name(weapon).value_or(weapon));
}

bool read_entry(sTokenFile& file, sWeaponSupply& supply)
{
    sSupplyEntry entry{};
    if (!read_name(file, entry.weapon) || !read_value(file, entry.count))
        return false;
    entry.display = display_of(entry.weapon);
    if (supply.entries.size() < SUPPLY_MOST_ENTRIES)
        supply.entries.push_back(std::move(entry));
    return true;
}

// slot, loadout name, count, then count pairs of a weapon and its amount.
bool read_drawn(sTokenFile& file, sSupplyDrawn& drawn, size_t& slot_index)
{
    u32 slot, count;
    if (!read_values(file, slot) || !read_name(file, drawn.loadout) || !read_value(file, count))
        return false;
    if (slot >= STABLE_SIZE || count > SUPPLY_MOST_ENTRIES || drawn.loadout.empty())
        return report_at(file, "Bad drawn loadout");
    drawn.weapons.resize(count);
    for (sSupplyEntry& weapon : drawn.weapons) {
        if (!read_name(file, weapon.weapon) || !read_value(file, weapon.count))
            return false;
        weapon.display = display_of(weapon.weapon);
    }
    slot_index = slot;
    return true;
}

// What a slot holds. That of an unavailable helicopter is apart from the counts; that of an available one is among
// them, and is taken out of them once they are all read.
bool read_held(sTokenFile& file, sWeaponSupply& supply, HeldInStore* in_store)
{
    sSupplyDrawn drawn;
    size_t slot = 0;
    if (!read_drawn(file, drawn, slot))
        return false;
    if (in_store)
        in_store->emplace_back(slot, std::move(drawn));
    else
        supply.drawn[slot] = std::move(drawn);
    return true;
}

// The counts on disk hold the available helicopters' loads as in store; the slots get them back.
void take_out_of_store(sWeaponSupply& supply, HeldInStore& held)
{
    for (auto& [slot, drawn] : held) {
        for (const sSupplyEntry& weapon : drawn.weapons) {
            if (sSupplyEntry* entry = entry_named(supply.entries, weapon.weapon))
                entry->count = clamped(i64{entry->count} - weapon.count);
        }
        supply.drawn[slot] = std::move(drawn);
    }
}

bool in_store(size_t slot)
{
    return flight_roster.stable[slot].state == StableState::Available;
}

bool write_drawn(sTokenFile& file, size_t slot, const sSupplyDrawn& drawn)
{
    return write_block(file, in_store(slot) ? KR_Weapon : KR_WeaponLoadOut, [&] {
        return write_values(file, static_cast<u32>(slot), std::string_view(drawn.loadout),
                            static_cast<u32>(drawn.weapons.size()))
               && std::ranges::all_of(drawn.weapons, [&](const sSupplyEntry& weapon) {
                      return write_values(file, std::string_view(weapon.weapon), weapon.count);
                  });
    });
}

// The stock with what the available helicopters hold counted as in store.
std::vector<i32> counts_in_store()
{
    std::vector<i32> counts;
    for (const sSupplyEntry& entry : weapon_supply.entries)
        counts.push_back(entry.count);
    for (size_t slot = 0; slot < STABLE_SIZE; ++slot) {
        if (!in_store(slot))
            continue;
        for (const sSupplyEntry& held : weapon_supply.drawn[slot].weapons) {
            if (const sSupplyEntry* entry = entry_named(weapon_supply.entries, held.weapon)) {
                i32& count = counts[static_cast<size_t>(entry - weapon_supply.entries.data())];
                count = clamped(i64{count} + held.count);
            }
        }
    }
    return counts;
}

bool write_supply(sTokenFile& file)
{
    const std::vector<i32> counts = counts_in_store();
    for (size_t index = 0; index < counts.size(); ++index) {
        if (!write_item(file, KR_Name, std::string_view(weapon_supply.entries[index].weapon), counts[index]))
            return false;
    }
    if (!write_item(file, KR_Fuel, weapon_supply.fuel))
        return false;
    for (size_t slot = 0; slot < STABLE_SIZE; ++slot) {
        const sSupplyDrawn& drawn = weapon_supply.drawn[slot];
        if (!drawn.loadout.empty() && !write_drawn(file, slot, drawn))
            return false;
    }
    return true;
}

}  // namespace

bool read_supply_file(std::string_view name, std::string_view dir)
{
    const std::string path = path_join(dir, name);
    weapon_supply = {};
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("Unable to open file {}", path);
    sWeaponSupply supply{};
    HeldInStore held_in_store;
    const bool whole = read_blocks(*file, [&](TokenId id) {
        switch (id) {
        case KR_Name: return read_entry(*file, supply);
        case KR_Fuel: return read_value(*file, supply.fuel);
        case KR_WeaponLoadOut: return read_held(*file, supply, nullptr);
        case KR_Weapon: return read_held(*file, supply, &held_in_store);
        default: return true;
        }
    });
    take_out_of_store(supply, held_in_store);
    weapon_supply = std::move(supply);
    return whole || report_failure("Cannot read end of block in {}", path);
}

bool write_supply_file(std::string_view name, std::string_view dir)
{
    const std::string path = path_join(dir, name);
    const bool written = write_token_file(path, SFT_WRITE_TEXT, SUPPLY_FILE_TYPE, SUPPLY_FILE_VERSION, write_supply);
    return written || report_failure("Unable to open file {}", path);
}
