// A helicopter's weapon slots: found by type, chosen by fullness, paired, cleared and limited in their bursts.
#include "Source/Object/Weapons/Stores.h"

namespace {

constexpr i32 FULL_SCORE = 1000;

template <class System>
auto* limits_of(System& system, WeaponType type)
{
    const auto entries = std::span(system.burst_limits).first(system.type_count);
    const auto found = std::ranges::find(entries, type, &sBurstLimits::type);
    return found == entries.end() ? nullptr : &*found;
}

i32 pair_sum(const sWeaponSystem& system, u32 slot, i32 sWeaponSlot::*shots)
{
    if (slot >= system.slot_count)
        return 0;
    return system.slot_array[slot].*shots + (slot == GUN_SLOT ? 0 : system.slot_array[system.mirror_of(slot)].*shots);
}

// By the pair, so that a wing that is empty or gone does not hide the other's shots.
std::optional<u32> fullest_slot_of(const sWeaponSystem& system, WeaponType type)
{
    std::optional<u32> fullest;
    for (u32 slot = 0; slot < system.pair_count(); ++slot) {
        if (system.slot_array[slot].type == type
            && weapons_pair_shots(system, slot) > (fullest ? weapons_pair_shots(system, *fullest) : 0))
            fullest = slot;
    }
    return fullest;
}

u32 select_slot(sWeaponSystem& system, u32 slot)
{
    system.current_slot = slot;
    if (const sBurstLimits* limits = limits_of(system, system.current_type()))
        system.burst_size = limits->current();
    return slot;
}

}  // namespace

bool weapons_have_ammo(Handle handle)
{
    const sWeaponSystem* system = weapon_system_object(handle);
    return system && std::ranges::any_of(system->slots(), [](const sWeaponSlot& slot) { return slot.shots_left > 0; });
}

i32 weapons_pair_shots(const sWeaponSystem& system, u32 slot)
{
    return pair_sum(system, slot, &sWeaponSlot::shots_left);
}

WeaponType weapons_choose_by_fullness(Handle handle, Handle target)
{
    const sWeaponSystem* system = weapon_system_object(handle);
    WeaponType best = NO_WEAPON;
    i32 best_score = 0;
    for (u32 slot = 0; system && target && slot < system->pair_count(); ++slot) {
        const WeaponType type = system->slot_array[slot].type;
        const i32 full = pair_sum(*system, slot, &sWeaponSlot::shots_carried);
        const i32 score = full > 0 ? weapons_pair_shots(*system, slot) * FULL_SCORE / full : 0;
        if (score > best_score && weapon_effective_against(type, object_get_common_type(target))) {
            best = type;
            best_score = score;
        }
    }
    return best;
}

i32 weapons_find_slot_by_type(const sWeaponSystem* system, WeaponType type)
{
    const sBurstLimits* limits = system ? limits_of(*system, type) : nullptr;
    return limits ? limits->current() : -1;
}

// A limit that the type has already is not listed twice: two pylons may carry the same.
bool weapons_add_burst_limit(sWeaponSystem& system, WeaponType type, i32 limit)
{
    sBurstLimits* limits = limits_of(system, type);
    if (!limits) {
        if (system.type_count == MAX_WEAPON_TYPES_CARRIED)
            return false;
        if (system.type_count == 0)
            system.burst_size = limit;
        limits = &(system.burst_limits[system.type_count++] = {type, {}, 0, 0});
    }
    if (std::ranges::count(std::span(limits->limits).first(limits->count), limit) > 0)
        return true;
    if (limits->count == MAX_BURST_LIMITS)
        return false;
    limits->limits[limits->count++] = limit;
    return true;
}

void weapons_step_burst_limit(sWeaponSystem& system)
{
    if (sBurstLimits* limits = limits_of(system, system.current_type())) {
        limits->chosen = (limits->chosen + 1) % limits->count;
        system.burst_size = limits->current();
    }
}

u32 weapons_select_type(Handle handle, WeaponType type)
{
    sWeaponSystem* system = weapon_system_object(handle);
    const auto slot = system ? fullest_slot_of(*system, type) : std::nullopt;
    return slot ? select_slot(*system, *slot) : GUN_SLOT;
}

u32 weapons_pick_fullest_slot(Handle handle)
{
    const sWeaponSystem* system = weapon_system_object(handle);
    return system ? weapons_select_type(handle, system->slot_array[GUN_SLOT].type) : GUN_SLOT;
}

i32 weapons_select_previous(Handle handle)
{
    sWeaponSystem* system = weapon_system_object(handle);
    if (!system)
        return -1;
    u32 slot = system->current_slot;
    for (u32 tried = 0; tried < system->slot_count; ++tried) {
        slot = (slot == 0 ? system->pair_count() : slot) - 1;
        if (weapons_pair_shots(*system, slot) > 0)
            break;
    }
    return static_cast<i32>(select_slot(*system, slot));
}

// A burst that is under way is left alone, or a held trigger would never let it end.
void weapons_request_fire(Handle handle, std::optional<WeaponType> type)
{
    sWeaponSystem* system = weapon_system_object(handle);
    if (!system || system->slot_count == 0 || system->timer >= 0.0f || system->burst_requested)
        return;
    auto slot = type ? fullest_slot_of(*system, *type) : system->current_slot;
    // A spent pair gives way to the fullest other of its weapon, whose shots the weapons page still counts.
    if (const auto other = fullest_slot_of(*system, system->current_type());
        !type && other && weapons_pair_shots(*system, system->current_slot) == 0)
        slot = select_slot(*system, *other);
    if (!slot)
        return;
    system->requested_slot = *slot;
    system->burst_left = type ? std::max(weapons_find_slot_by_type(system, *type), 1) : system->burst_size;
    system->burst_requested = true;
}

void weapons_jettison(Handle handle, u32 wings)
{
    sWeaponSystem* system = weapon_system_object(handle);
    if (!system || system->slot_count == 0)
        return;
    for (u32 slot = GUN_SLOT + 1; slot < system->slot_count; ++slot) {
        if (wings & (slot < system->pair_count() ? JETTISON_LISTED_WING : JETTISON_MIRRORED_WING)) {
            store_drop(system->slot_array[slot]);
            system->slot_array[slot].shots_left = 0;
        }
    }
    if (!weapons_have_ammo(handle))
        handle_send(system->owner, MSG_GROUP_AI_120);
}

void weapons_clear_slots(sWeaponSystem& system)
{
    for (sWeaponSlot& slot : system.slots()) {
        store_drop(slot);
        obj_delete(slot.shell_cases);
        slot = {};
    }
    system.slot_count = system.current_slot = system.requested_slot = system.type_count = 0;
    system.burst_requested = false;
}
