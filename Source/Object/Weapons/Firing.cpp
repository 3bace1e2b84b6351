// A helicopter's burst, a shot at a time.
#include "Source/Object/Weapons/Firing.h"

#include "Source/Core/ForceFeedback.h"
#include "Source/Core/FormLookup.h"
#include "Source/Object/Effects/Gunfire.h"
#include "Source/Object/HeliRecords/Heli.h"
#include "Source/Object/Weapons/Launch.h"
#include "Source/Object/Weapons/Stores.h"
#include "Source/View/Camera.h"
#include "Source/View/DynamicLights.h"

namespace {

constexpr i32 ROUNDS_PER_BULLET = 3;
constexpr float PLAYER_PAUSE = 1.0f, SHORTEST_CREW_PAUSE = 5.0f;  // seconds
constexpr float FLIGHT_TIME_MARGIN = 1.2f;
constexpr float OTHERS_VOLUME = 0.8f;
constexpr i32 PLAYER_FLASH_BRIGHTNESS = 9, OTHERS_FLASH_BRIGHTNESS = 3;
constexpr u32 SHELL_CASES_IN_THE_AIR = 30;
constexpr float SHELL_CASE_SPEED = 5.0f;

struct sShot {
    sWeaponSystem& system;
    const sHelis& owner;
    const sWeaponSlot& slot;
    const sWeaponType& weapon;
    Vec3 position;

    bool has(u32 flag) const { return system.aim_flags & flag; }
};

// An average crew, of skill 50, has the weapon's own.
float dispersion_of(const sShot& shot)
{
    if (shot.owner.created_as != form_of_token(KR_Vorlak))
        return 0.0f;
    const float skill = shot.owner.performance.pilot_skill;
    return shot.weapon.dispersion * (skill <= 50.0f ? 1.0f + (50.0f - skill) * 0.025f : (100.0f - skill) * 0.02f);
}

Handle launch_at(const sShot& shot, Handle target)
{
    return weapon_launch(shot.owner.handle, shot.position, shot.owner.matrix, target, shot.slot.type, true,
                         dispersion_of(shot));
}

sSoundRequest launch_sound(const sShot& shot, SoundEffect effect)
{
    return {.object = shot.owner.handle,
            .sample = sound_effect(effect),
            .volume = game_options.effects_volume * (shot.owner.is_player() ? 1.0f : OTHERS_VOLUME),
            .position = shot.position};
}

void offer_to_camera(const sShot& shot, Handle weapon)
{
    if (shot.owner.is_player())
        object_link_add(main_camera, weapon);
}

Handle drop_bomb(const sShot& shot)
{
    const Handle bomb = launch_bomb(shot.owner.handle, shot.position, shot.owner.matrix, 0, shot.slot.type, true);
    sound_play(launch_sound(shot, FX_BOMB_RELEASE));
    offer_to_camera(shot, bomb);
    return bomb;
}

Handle fire_gun(const sShot& shot)
{
    const bool aimed =
        shot.has(WEAPONS_CAN_ENGAGE) && !shot.has(WEAPONS_MANUAL_AIM) && shot.owner.performance.turret_usable;
    const sWorld* bullet = world_object(launch_at(shot, aimed ? shot.owner.gun_target : 0));
    if (!bullet)
        return 0;
    dynlight_create(0, shot.position, DynLightKind::MuzzleFlash,
                    shot.owner.is_player() ? PLAYER_FLASH_BRIGHTNESS : OTHERS_FLASH_BRIGHTNESS);
    muzzle_flash_create(shot.owner.handle, shot.slot.muzzle_position * shot.owner.matrix,
                        bullet->matrix.rotation.forward);
    shot.system.gun_voice = sound_start_voice_3d(shot.system.gun_voice, launch_sound(shot, FX_30MM_GUNFIRE));
    return bullet->handle;
}

Handle fire_rocket(const sShot& shot)
{
    const Handle rocket = launch_at(shot, shot.has(WEAPONS_CAN_ENGAGE) ? shot.owner.gun_target : 0);
    sound_play(launch_sound(shot, FX_ROCKET_LAUNCH));
    return rocket;
}

// Nothing when no missile may go; 0 for one that goes blind.
std::optional<Handle> missile_target(const sShot& shot)
{
    const sWorld* target = world_object(shot.owner.gun_target);
    const bool locked = target && shot.has(WEAPONS_HAVE_TARGET);
    if (!shot.has(WEAPONS_MANUAL_AIM) && !(locked && shot.has(WEAPONS_CAN_ENGAGE)))
        return std::nullopt;
    if (!locked)
        return 0;
    const float distance = vec3_length(target->position - shot.owner.position);
    const bool in_range = distance > shot.weapon.min_range && distance < shot.weapon.max_range;
    return in_range ? std::optional(target->handle) : std::nullopt;
}

Handle fire_missile(const sShot& shot)
{
    const std::optional<Handle> target = missile_target(shot);
    const Handle missile = target ? launch_at(shot, *target) : 0;
    if (missile) {
        sound_play(launch_sound(shot, shot.weapon.seeker == Seeker::Beam ? FX_ATGM_LAUNCH : FX_MISSILE_LAUNCH));
        offer_to_camera(shot, missile);
        shot.system.last_missile = missile;
    }
    return missile;
}

void throw_shell_case(sWeaponSlot& gun, const sHelis& owner)
{
    if (!gun.shell_cases)
        gun.shell_cases = shell_case_eject(SHELL_CASES_IN_THE_AIR);
    shell_case_emit(gun.shell_cases, gun.fire_position * owner.matrix, owner.velocity, SHELL_CASE_SPEED);
}

void recoil(sWeaponSystem& system, u32 slot, const sHelis& owner)
{
    if (slot == GUN_SLOT)
        throw_shell_case(system.slot_array[slot], owner);
    if (!ff_enabled || !owner.is_player())
        return;
    if (slot == GUN_SLOT)
        ff_fire_gun(0.0f);
    else if (weapon_type_get(system.slot_array[slot].type)->guidance() != Guidance::Ballistic)
        ff_fire_gun_2(0.0f);
}

// The fuller side fires first.
u32 slot_to_fire(const sWeaponSystem& system)
{
    const u32 listed = system.requested_slot, mirror = system.mirror_of(listed);
    return system.slot_array[mirror].shots_left >= system.slot_array[listed].shots_left ? mirror : listed;
}

void end_burst(sWeaponSystem& system)
{
    system.burst_requested = false;
    system.burst_left = 0;
    system.requested_slot = 0;
}

}  // namespace

Handle weapons_fire_step(sWeaponSystem& system)
{
    const sHelis* owner = heli_object(system.owner);
    if (!owner || !system.armed || !(system.enable_mask >> system.requested_slot & 1)) {
        end_burst(system);
        system.timer = 0.0f;
    }
    if (!system.burst_requested)
        return 0;

    const u32 slot = slot_to_fire(system);
    const i32& shots_left = system.slot_array[slot].shots_left;
    const bool only_counted = slot == GUN_SLOT && system.burst_left % ROUNDS_PER_BULLET != 0;
    const Handle launched = shots_left > 0 && !only_counted ? weapons_launch_round(system.handle, slot) : 0;
    const bool fired = shots_left > 0 && (launched || only_counted);
    if (fired) {
        --system.burst_left;
        weapons_use_round(system, slot);
        recoil(system, slot, *owner);
        if (system.burst_left > 0 && shots_left > 0)
            return launched;
        system.timer = owner->is_player() ? PLAYER_PAUSE : weapons_time_of_flight(system, slot);
    }
    end_burst(system);
    if (!weapons_have_ammo(system.handle))
        handle_send(system.owner, MSG_GROUP_AI_120);
    return launched;
}

Handle weapons_launch_round(Handle handle, u32 index)
{
    sWeaponSystem* system = weapon_system_object(handle);
    const sHelis* owner = system && index < system->slot_count ? heli_object(system->owner) : nullptr;
    const sWeaponType* weapon = owner ? weapon_type_get(system->slot_array[index].type) : nullptr;
    if (!weapon)
        return 0;
    const sWeaponSlot& slot = system->slot_array[index];
    const sShot shot = {*system, *owner, slot, *weapon, slot.fire_position * owner->matrix};
    switch (weapon->guidance()) {
    case Guidance::Ballistic: return weapon->is_bomb() ? drop_bomb(shot) : fire_gun(shot);
    case Guidance::Rocket: return fire_rocket(shot);
    case Guidance::Guided: return fire_missile(shot);
    }
    return 0;
}

void weapons_use_round(sWeaponSystem& system, u32 index)
{
    sWeaponSlot& slot = system.slot_array[index];
    if (--slot.shots_left > 0)
        return;
    if (game_options.hidden_switch[HIDDEN_ENDLESS_AMMUNITION] && system.owner == player_heli)
        slot.shots_left = slot.shots_carried;
    else if (!slot.keep_shape)
        store_drop(slot);
}

float weapons_time_of_flight(const sWeaponSystem& system, u32 slot)
{
    const sHelis* owner = heli_object(system.owner);
    const sWorld* target = owner ? world_object(owner->gun_target) : nullptr;
    const sWeaponType* weapon = weapon_type_get(system.slot_array[slot].type);
    if (!target || !weapon)
        return SHORTEST_CREW_PAUSE;
    const float boost_distance = (weapon->speed - weapon->start_speed) * weapon->boost_time / 2;
    const float rest = vec3_length(target->position - owner->position) - boost_distance;
    const float coasting = weapon->speed > 0.0f ? rest / weapon->speed : 0.0f;
    return std::max(rest > 0.0f ? FLIGHT_TIME_MARGIN * (weapon->boost_time + coasting) : weapon->boost_time,
                    SHORTEST_CREW_PAUSE);
}
