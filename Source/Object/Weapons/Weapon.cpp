// `Weapon`, the form of every projectile, and `Bullet`, `Rocket` and `Bomb`, which differ only in how they fly.
#include "Source/Object/Weapons/Weapon.h"

#include <map>

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Weapons/Ballistics.h"
#include "Source/Object/Weapons/Impact.h"
#include "Source/View/Camera.h"
#include "Source/World/Geometry.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr u32 MAX_PROJECTILES = 2000;
constexpr float LONGEST_STEP = 0.05f;  // seconds
constexpr float OVERFLIGHT = 1.5f;     // it lives for so many times its range
constexpr float BOMB_LIFE = 60.0f;

struct {
    u32 count = 0;
    std::map<std::string, Ref<sShape>> shapes;
} projectiles;

void weapon_construct(sWeapon& weapon)
{
    effect_construct(weapon);
    weapon.type = NO_WEAPON;
    ++projectiles.count;
}

void weapon_destroy(sWeapon& weapon)
{
    --projectiles.count;
    object_link_remove(main_camera, weapon.handle);
    form_send(weapon, form_Mobile, MSG_DESTROY);
}

// A copy flies by itself, as nobody tells it where it is.
void weapon_update_copy(sWeapon& weapon)
{
    obj_send(weapon, MSG_UPDATE);
}

void give_shape(sWeapon& weapon)
{
    const std::string& name = weapon.kind().shape;
    if (!obj_send(weapon, MSG_CREATE_SHAPE, name.c_str()) || !weapon.shape)
        return;
    projectiles.shapes.try_emplace(name, weapon.shape->shape);
}

void end_flight(sWeapon& weapon)
{
    weapon.removal_queued = true;
    obj_send(weapon, MSG_HIDE_SHAPE);
    worlddb_queue_delete(world_db, weapon.handle);
}

void fly_step(sWeapon& weapon, const sFlightStep& step, WeaponSteering steer)
{
    const Vec3 velocity_before = weapon.velocity;
    weapon.age += step.seconds;
    const Handle watched = steer(weapon, step);
    const sSweep sweep = {weapon.position, (velocity_before + weapon.velocity) * (step.seconds / 2), step};
    const std::optional<sHit> hit = sweep_find_hit(sweep, weapon.owner, watched);
    weapon.position += sweep.travel * (hit ? hit->share : 1.0f);

    if (hit)
        weapon_strike(weapon, *hit);
    else if (weapon.age < weapon.life)
        return;
    else if (weapon.kind().guidance() == Guidance::Guided)
        weapon_strike(weapon, {1.0f, Impact::Air, 0});
    end_flight(weapon);
}

Handle fall_freely(sWeapon& weapon, const sFlightStep& step)
{
    weapon.velocity.y -= GRAVITY * step.seconds;
    return 0;
}

Handle burn_straight(sWeapon& weapon, const sFlightStep&)
{
    weapon.velocity = weapon.matrix.rotation.forward * weapon_powered_speed(weapon.kind(), weapon.age);
    return 0;
}

template <WeaponSteering STEER>
void update_with(sWeapon& weapon)
{
    weapon_fly(weapon, STEER);
}

template <WeaponSteering STEER>
bool define_projectile(Handle& form, const char* name)
{
    return weapon_register() && form_define<sWeapon>(form, name, form_Weapon, {method<update_with<STEER>>(MSG_UPDATE)});
}

}  // namespace

bool weapon_register()
{
    return mobile_register()
           && form_define<sWeapon>(form_Weapon, "Weapon", form_Mobile,
                                   {method<weapon_construct>(MSG_CONSTRUCT), method<weapon_destroy>(MSG_DESTROY),
                                    method<weapon_update_copy>(MSG_WORLD_133)});
}

bool bullet_register()
{
    return define_projectile<fall_freely>(form_Bullet, "Bullet");
}

bool rocket_register()
{
    return define_projectile<burn_straight>(form_Rocket, "Rocket");
}

bool bomb_register()
{
    return define_projectile<fall_freely>(form_Bomb, "Bomb");
}

void weapon_unregister()
{
    weapon_shapes_tidy();
    form_undefine(form_Weapon);
}

void weapon_shapes_tidy()
{
    projectiles.shapes.clear();
}

sWeapon* weapon_create(Handle form, Handle owner, const Vec3& position, const Mat3& rotation, WeaponType type)
{
    const bool possible = world_db && weapon_type_get(type) && projectiles.count < MAX_PROJECTILES;
    sWeapon* weapon = possible ? obj_create<sWeapon>(form) : nullptr;
    if (weapon) {
        weapon_launch_setup(*weapon, owner, position, rotation, type);
        obj_send(*weapon, MSG_DB_ADD, *world_db);
    }
    return weapon;
}

void weapon_launch_setup(sWeapon& weapon, Handle owner, const Vec3& position, const Mat3& rotation, WeaponType type)
{
    weapon.owner = owner;
    weapon.type = type;
    const sWeaponType& kind = weapon.kind();
    weapon.life = kind.is_bomb() ? BOMB_LIFE : weapon_flight_time(kind, kind.max_range * OVERFLIGHT);
    weapon.velocity = rotation.forward * kind.start_speed;
    obj_send(weapon, MSG_SET_MATRIX, Mat34{rotation, position});
    give_shape(weapon);
}

void weapon_fly(sWeapon& weapon, WeaponSteering steer)
{
    if (!weapon_type_get(weapon.type))  // it came from a file, and was never launched
        end_flight(weapon);
    const int steps = static_cast<int>(std::ceil(frame_clock.frame_time / LONGEST_STEP));
    for (int left = steps; left-- > 0 && !weapon.removal_queued;) {
        const float seconds = frame_clock.frame_time / static_cast<float>(steps);
        fly_step(weapon, {seconds, seconds * static_cast<float>(left)}, steer);
    }
    const Vec3 heading = vec3_normalize(weapon.velocity, weapon.matrix.rotation.forward);
    obj_send(weapon, MSG_SET_MATRIX, Mat34{mat3_look_along(heading), weapon.position});
}

float weapon_powered_speed(const sWeaponType& type, float age)
{
    return age < type.boost_time ? std::lerp(type.start_speed, type.speed, age / type.boost_time) : type.speed;
}
