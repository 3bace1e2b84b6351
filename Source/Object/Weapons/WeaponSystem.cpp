// `Weapon_System`: a helicopter's weapon stations, which of them is selected, and the burst that is being fired.
#include "Source/Object/Weapons/WeaponSystem.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Audio/Radio.h"
#include "Source/Core/ControlWords.h"
#include "Source/Object/HeliRecords/Heli.h"
#include "Source/Object/Weapons/Firing.h"
#include "Source/Object/Weapons/Guided.h"
#include "Source/Object/Weapons/Loadouts.h"
#include "Source/Object/Weapons/Stores.h"

namespace {

constexpr u32 ALL_SLOTS = (1u << MAX_WEAPON_SLOTS) - 1;

void system_construct(sWeaponSystem& system)
{
    form_send(system, form_Base, MSG_CONSTRUCT);
    system.flags |= OBJECT_NEVER_SAVED;
    system.armed = true;
    system.enable_mask = ALL_SLOTS;
    system.engagement = Engagement::Impossible;
}

void system_destroy(sWeaponSystem& system)
{
    weapons_clear_slots(system);
    sound_voice_free(system.gun_voice);
}

void judge_target(sWeaponSystem& system, const sHelis& owner)
{
    const bool has_target = handle_send(owner.gun_target, MSG_WORLD_75);
    if (owner.is_player())
        system.engagement = choose_weapon_for_target(system.handle, has_target ? owner.gun_target : 0);
    const bool can_engage = !owner.is_player() || system.engagement == Engagement::Ready;
    system.aim_flags = (system.aim_flags & WEAPONS_MANUAL_AIM) | (has_target ? WEAPONS_HAVE_TARGET : 0)
                       | (can_engage ? WEAPONS_CAN_ENGAGE : 0);
}

// Missiles and bombs are too dear to stream out under a held trigger.
bool trigger_fires(const sWeaponSystem& system)
{
    const bool held = std::exchange(fire_request, false), pressed = std::exchange(fire_new_press, false);
    const sWeaponType* weapon = weapon_type_get(system.current_type());
    return weapon && held && (pressed || (weapon->guidance() != Guidance::Guided && !weapon->is_bomb()));
}

// He waits to see what his last missile does.
bool officer_fires(const sWeaponSystem& system, const sHelis& owner)
{
    const sGuided* missile = guided_object(system.last_missile);
    return system.officer_fires && system.engagement == Engagement::Ready && !(system.aim_flags & WEAPONS_MANUAL_AIM)
           && object_get_side(owner.gun_target) == side_opposite(owner.common.side)
           && !(missile && missile->target == owner.gun_target);
}

void system_step(sWeaponSystem& system)
{
    const sHelis* owner = heli_object(system.owner);
    if (!owner)
        return;
    stores_follow_owner(system.handle);
    judge_target(system, *owner);
    if (system.timer >= 0.0f)
        system.timer -= frame_clock.frame_time;
    if (owner->is_player() && (trigger_fires(system) || officer_fires(system, *owner)))
        weapons_request_fire(system.handle);
    if (system.burst_requested && system.timer < 0.0f && owner->is_alive())
        weapons_fire_step(system);
    system.burst_requested &= owner->is_alive();
}

void system_switch(sWeaponSystem& system, WeaponSwitch which)
{
    switch (which) {
    case WeaponSwitch::ManualAim: system.aim_flags ^= WEAPONS_MANUAL_AIM; break;
    case WeaponSwitch::BurstLimit: weapons_step_burst_limit(system); break;
    case WeaponSwitch::OfficerFires: system.officer_fires = !system.officer_fires; break;
    }
}

bool system_master_arm(sWeaponSystem& system, u32 command)
{
    const bool wanted = command == MASTER_ARM_TOGGLE ? !system.armed : command == MASTER_ARM_ON;
    if (command <= MASTER_ARM_TOGGLE && std::exchange(system.armed, wanted) != wanted && system.owner == player_heli)
        radio_say(wanted ? OfficerCall::MasterArmOn : OfficerCall::MasterArmOff);
    return system.armed;
}

bool system_enable(sWeaponSystem& system, u32 slot, bool enabled)
{
    if (slot >= system.slot_count)
        return false;
    const u32 pair = 1u << slot | 1u << system.mirror_of(slot);
    system.enable_mask = enabled ? system.enable_mask | pair : system.enable_mask & ~pair;
    return true;
}

bool system_is_selected(const sWeaponSystem& system, u32 slot)
{
    return slot < system.slot_count && slot == system.current_slot;
}

void system_list_carried(const sWeaponSystem& system, std::vector<sCarriedWeapon>& list)
{
    for (u32 slot = 0; slot < system.pair_count(); ++slot) {
        if (const i32 shots = weapons_pair_shots(system, slot); shots > 0)
            list.push_back({weapon_type_get(system.slot_array[slot].type)->name, shots});
    }
}

}  // namespace

bool weapon_system_register()
{
    return base_register()
           && form_define<sWeaponSystem>(form_Weapon_System, "Weapon_System", form_Base,
                                         {
                                             method<system_construct>(MSG_CONSTRUCT),
                                             method<system_destroy>(MSG_DESTROY),
                                             method<system_step>(MSG_AI_STEP),
                                             method<heli_weapons_resupply>(MSG_VORLAK_49),
                                             method<system_list_carried>(MSG_WEAPON_SYSTEM_86),
                                             method<system_switch>(MSG_VORLAK_249),
                                             method<system_master_arm>(Master_Arm),
                                             method<system_enable>(Weapon_Enable),
                                             method<system_is_selected>(Current_Weapon),
                                             method<weapons_pair_shots>(Ammo),
                                         });
}
