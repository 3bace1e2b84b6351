// A helicopter's engage task: it stands off, climbs to a firing height and steers for the attack.
#include "Source/Audio/Radio.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Object/Heli/TaskSteps.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"

namespace {

constexpr float FULL_SPEED = 1000.0f;
constexpr float RANGE_MARGIN = 0.1f;       // of the weapon's span of ranges
constexpr float CLOSING_FRACTION = 0.75f;  // of the distance, when no climb would clear the ground between
constexpr float HIGHEST_POP_UP = 200.0f;
constexpr float POP_UP_STEP = 10.0f;

void stand_off(sHelis& heli, const sWorld& target, float distance)
{
    const Vec3 away = heli.position - target.position;
    const Vec3 point =
        target.position + vec3_normalize({away.x, 0.0f, away.z}, -heading_vector(heli.angles.yaw)) * distance;
    heli_set_goal(heli, {.position = point, .facing = point, .speed = FULL_SPEED, .height = heli.task.height});
}

bool sees_from_higher(const sHelis& heli, const sWorld& target, float climb)
{
    const Vec3 eye = heli.position + AXIS_Y * (climb - 1.0f);
    return !ground_blocks_line(eye, target.position + AXIS_Y - eye);
}

std::optional<float> firing_height(const sHelis& heli, const sWorld& target)
{
    if (heli.position.y < target.position.y)
        return target.position.y - heli.ground_height;
    if (sees_from_higher(heli, target, 0.0f))
        return heli.task.height;
    if (sees_from_higher(heli, target, HIGHEST_POP_UP))
        return heli.position.y - heli.ground_height + POP_UP_STEP;
    return std::nullopt;
}

}  // namespace

bool heli_steer_for_attack(sHelis& heli, const sWorld& target, float min_range, float max_range)
{
    const float distance = flat_distance(heli.position, target.position);
    if (distance < min_range || distance > max_range) {
        const float margin = RANGE_MARGIN * (max_range - min_range);
        stand_off(heli, target, distance < min_range ? min_range + margin : max_range - margin);
        return false;
    }
    const std::optional<float> height = firing_height(heli, target);
    if (height)
        heli_set_goal(heli, {.facing = target.position, .height = *height});
    else
        stand_off(heli, target, CLOSING_FRACTION * distance);
    return height.has_value();
}

void start_task_engage(sHelis& heli)
{
    handle_send(heli.group, MSG_GROUP_AI_30, heli);
    if (const sWeaponType* weapon = weapon_type_get(weapons_choose_by_fullness(heli.weapon_system, heli.task.target))) {
        radio_say(weapon->guidance() == Guidance::Ballistic ? CrewCall::FiringGun : CrewCall::FiringMissilesOrRockets,
                  heli.radio_voice);
    }
}

void update_task_engage(sHelis& heli)
{
    const sWorld* target = world_object(heli.task.target);
    const WeaponType type = weapons_choose_by_fullness(heli.weapon_system, heli.task.target);
    const sWeaponType* weapon = weapon_type_get(type);
    if (!target || !target->is_alive() || !weapon)
        return heli_task_done(heli);

    weapons_select_type(heli.weapon_system, type);
    if (heli_steer_for_attack(heli, *target, weapon->min_range, weapon->max_range)
        && heli_choose_weapon(heli.weapon_system, target->handle) == Engagement::Ready) {
        heli.gun_target = target->handle;
        weapons_request_fire(heli.weapon_system);
    }
}
