// The shapes of what hangs on a helicopter's pylons.
#include "Source/Object/Weapons/Stores.h"

#include "SDK/Render/Shapes/Instance.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Weapons/Loadouts.h"
#include "Source/World/ShapeFiles.h"
#include "Source/World/ViewDb.h"

namespace {

void fill_slot(sWeaponSystem& system, sWeaponSlot& slot, const sHeliWeaponData& station)
{
    slot.shots_left = slot.shots_carried = station.shots;
    store_hang(system, slot, station.shape);
}

void fit_slot(sWeaponSystem& system, sWeaponSlot& slot, const sHeliWeaponData& station)
{
    slot.type = station.type;
    slot.fire_position += station.fire_offset;
    slot.muzzle_position = slot.fire_position + station.muzzle_offset;
    slot.keep_shape = station.keep_shape;
    slot.pitch = station.pitch;
    slot.yaw = station.yaw;
    fill_slot(system, slot, station);
}

void for_each_station(sWeaponSystem& system, const sHeliLoadout& loadout, decltype(fit_slot) apply)
{
    for (u32 index = 0; index < std::min<size_t>(loadout.stations.size(), system.pair_count()); ++index) {
        const sHeliWeaponData& station = loadout.stations[index];
        apply(system, system.slot_array[index], station);
        if (station.mirrored)
            apply(system, system.slot_array[system.mirror_of(index)], station);
    }
    stores_follow_owner(system.handle);
}

void make_bare_slots(sWeaponSystem& system, const sHeliWeaponCategory& category)
{
    weapons_clear_slots(system);
    for (const sHeliPylon& pylon : category.pylons) {
        sWeaponSlot& slot = system.slot_array[system.slot_count++];
        slot.type = NO_WEAPON;
        slot.fire_position = pylon;
        slot.store_cell = NO_VIEW_CELL;
    }
}

}  // namespace

void store_hang(sWeaponSystem& system, sWeaponSlot& slot, std::string_view shape_name)
{
    const Ref<sShape> shape = slot.store ? nullptr : shape_file_load(shape_name);
    if (shape && (slot.store = shape_inst_create_simple(*shape, MAT34_IDENTITY).detach()))
        slot.store->owner = system.handle;
}

void store_drop(sWeaponSlot& slot)
{
    if (!slot.store)
        return;
    viewdb_remove_object(*slot.store, std::exchange(slot.store_cell, NO_VIEW_CELL));
    vtbl_release(std::exchange(slot.store, nullptr));
}

void stores_follow_owner(Handle handle)
{
    sWeaponSystem* system = weapon_system_object(handle);
    const sWorld* owner = system ? world_object(system->owner) : nullptr;
    if (!owner || !game_state.mission_live)
        return;
    for (sWeaponSlot& slot : system->slots()) {
        if (!slot.store)
            continue;
        slot.store->set_matrix({owner->matrix.rotation, slot.fire_position * owner->matrix});
        slot.store->set_hidden(!owner->shape || owner->shape->hidden());
        slot.store_cell = viewdb_move_object(*slot.store, slot.store_cell);
    }
}

void heli_weapons_apply_loadout(Handle handle, Handle heli, std::string_view name)
{
    sWeaponSystem* system = weapon_system_object(handle);
    if (!system || !world_object(heli))
        return;
    system->owner = heli;
    if (heli == player_heli)
        system->armed = false;
    const sHeliWeaponCategory* category = heli_weapon_category(object_get_common_type(heli));
    if (!category || category->loadouts.empty())
        return;

    const sHeliLoadout* named = category->find_loadout(name);
    const sHeliLoadout& loadout = named ? *named : category->loadouts.front();
    make_bare_slots(*system, *category);
    for_each_station(*system, loadout, fit_slot);
    for (const sHeliWeaponData& station : loadout.stations) {
        for (const i32 limit : station.burst_limits.empty() ? std::vector{1} : station.burst_limits)
            weapons_add_burst_limit(*system, station.type, limit);
    }
}

void heli_weapons_resupply(sWeaponSystem& system, Handle heli, const char* name)
{
    const sHeliWeaponCategory* category = heli_weapon_category(object_get_common_type(heli));
    if (const sHeliLoadout* loadout = category && name ? category->find_loadout(name) : nullptr)
        for_each_station(system, *loadout, fill_slot);
}
