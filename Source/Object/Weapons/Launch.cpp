// Firing one projectile.
#include "Source/Object/Weapons/Launch.h"

#include "Source/Audio/Radio.h"
#include "Source/Audio/Voices.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Effects/Trails.h"
#include "Source/Object/Weapons/Announce.h"
#include "Source/Object/Weapons/Ballistics.h"
#include "Source/Object/Weapons/Guided.h"
#include "Source/Object/Weapons/WeaponMethods.h"
#include "Source/World/Ground.h"
#include "Source/World/Random.h"

namespace {

constexpr float DISPERSION_DISTANCE = 1000.0f;
constexpr i32 MISSILE_BRIGHTNESS = 6;
constexpr sSoundRange MISSILE_HEARD = {20.0f, 1500.0f};  // metres
constexpr float ROCKET_TRAIL_SHARE = 2.0f;               // it smokes for so many times its boost

constexpr float INTRUDER_MISSILE_DISTANCE = 1000.0f, INTRUDER_MISSILE_HEIGHT = 250.0f;

Mat3 launch_rotation(const Vec3& position, const Mat34& matrix, Handle target, WeaponType type, float dispersion)
{
    const sWorld* aimed_at = world_object(target);
    const Mat3 frame = aimed_at ? mat3_look_along(weapon_aim_at_object(position, *aimed_at, type)) : matrix.rotation;
    if (dispersion <= 0.0f)
        return frame;
    const float stray = random_float(dispersion) / DISPERSION_DISTANCE;
    const float around = random_float(2 * PI);
    return mat3_look_along(Vec3{stray * std::cos(around), stray * std::sin(around), 1.0f} * frame, frame.up);
}

sWeapon* launch(Handle form, Handle shooter, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type,
                float dispersion)
{
    return weapon_create(form, shooter, position, launch_rotation(position, matrix, target, type, dispersion), type);
}

template <class Message>
Handle announce(sWeapon* weapon, Handle target, const Mat34& matrix, bool send)
{
    if (!weapon)
        return 0;
    Message message = {};
    message.shooter = weapon->owner;
    message.target = target;
    message.position = weapon->position;
    message.rotation = mat3_to_quat(matrix.rotation);
    message.kind = weapon->type;
    if constexpr (std::is_same_v<Message, sNetFireGuided>)
        message.missile = weapon->handle;
    return net_announce_launch(*weapon, message, send);
}

void light_motor(const sWeapon& weapon, TrailKind kind, float seconds)
{
    const Vec3 nozzle = {0.0f, 0.0f, -object_radius(weapon)};
    rocket_glow_create(weapon.handle, kind, seconds, nozzle);
    smoke_trail_create(weapon.handle, kind, seconds, nozzle);
}

void warn_player()
{
    sound_play({.sample = sound_effect(FX_MISSILE_WARNING), .flags = VOICE_FLAT});
    radio_say(VeskoraCall::MissileLaunch);
}

WeaponType longest_missile_against(CommonType target)
{
    WeaponType best = NO_WEAPON;
    for (WeaponType type = 0; type < weapon_type_count(); ++type) {
        const sWeaponType& kind = *weapon_type_get(type);
        if (kind.guidance() == Guidance::Guided && kind.seeker != Seeker::Beam && weapon_effective_against(type, target)
            && (best == NO_WEAPON || kind.max_range >= weapon_type_get(best)->max_range))
            best = type;
    }
    return best;
}

}  // namespace

Handle bullet_launch(Handle shooter, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type,
                     bool send, float dispersion)
{
    const sWeaponType* kind = weapon_type_get(type);
    if (kind && kind->is_bomb())
        return launch_bomb(shooter, position, matrix, target, type, send);
    return announce<sNetFireBullet>(launch(form_Bullet, shooter, position, matrix, target, type, dispersion), target,
                                    matrix, send);
}

Handle launch_bomb(Handle owner, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type, bool send)
{
    sWeapon* bomb = weapon_create(form_Bomb, owner, position, matrix.rotation, type);
    if (const sWorld* carrier = world_object(owner); bomb && carrier)
        bomb->velocity = object_velocity(*carrier);
    return announce<sNetFireBullet>(bomb, target, matrix, send);
}

Handle rocket_launch(Handle shooter, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type,
                     bool send, float dispersion)
{
    sWeapon* rocket = launch(form_Rocket, shooter, position, matrix, target, type, dispersion);
    if (rocket)
        light_motor(*rocket, TrailKind::Rocket, ROCKET_TRAIL_SHARE * rocket->kind().boost_time);
    return announce<sNetFireRocket>(rocket, target, matrix, send);
}

Handle guided_launch(Handle shooter, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type,
                     bool send, float dispersion)
{
    auto* missile = static_cast<sGuided*>(launch(form_Guided, shooter, position, matrix, target, type, dispersion));
    if (!missile)
        return 0;
    missile->target = target;
    missile->light = dynlight_create(missile->handle, {}, DynLightKind::Missile, MISSILE_BRIGHTNESS);
    light_motor(*missile, TrailKind::Missile, WHILE_OWNER_LASTS);
    // As its own ambient sound, it stops when the missile goes.
    missile->ambient.voice = sound_start_voice(
        {.object = missile->handle, .sample = sound_effect(FX_MISSILE_IN_FLIGHT), .loop = true}, MISSILE_HEARD);
    announce<sNetFireGuided>(missile, target, matrix, send);
    if (target && target == player_heli)
        warn_player();
    handle_send(target, MSG_GRUNIT_118, missile->handle, missile->kind().seeker, shooter);
    return missile->handle;
}

Handle weapon_launch(Handle shooter, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type,
                     bool send, float dispersion)
{
    constexpr decltype(&bullet_launch) BY_GUIDANCE[] = {bullet_launch, rocket_launch, guided_launch};
    const sWeaponType* kind = weapon_type_get(type);
    if (!kind)
        return 0;
    return BY_GUIDANCE[static_cast<size_t>(kind->guidance())](shooter, position, matrix, target, type, send,
                                                              dispersion);
}

Handle vorlak_fire_guided(Handle heli)
{
    const sWorld* intruder = world_object(heli);
    if (!intruder)
        return 0;
    Vec3 start = intruder->position;
    float& outermost = std::abs(start.x) > std::abs(start.z) ? start.x : start.z;
    outermost += std::copysign(INTRUDER_MISSILE_DISTANCE, outermost);
    start.y = std::max(start.y, ground_height_at(start.x, start.z)) + INTRUDER_MISSILE_HEIGHT;
    return guided_launch(0, start, MAT34_IDENTITY, heli, longest_missile_against(intruder->common.type), true, 0.0f);
}
