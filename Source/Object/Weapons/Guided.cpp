// `Guided`: a missile that turns after its target until it loses it.
#include "Source/Object/Weapons/Guided.h"

#include "Source/Core/GameState.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Weapons/Ballistics.h"
#include "Source/Object/Weapons/Countermeasures.h"
#include "Source/Object/Weapons/WeaponMethods.h"

namespace {

constexpr float LONGEST_LEAD = 6.0f;  // seconds
// It aims above a distant target, to clear the ground between.
constexpr float LOFT_SLOPE = 0.04f;
constexpr float LOFT_ENDS = 400.0f;  // metres from the target
// Decoys count once it is so near: each missile goes through them only once.
constexpr float DECOY_RANGE = 1200.0f;
constexpr float JAMMED_SWERVE = radians(8.0f);

Vec3 turned_towards(const Vec3& heading, const Vec3& wanted, float largest_turn)
{
    const Vec3 sideways = wanted - heading * vec3_dotf(wanted, heading);
    if (std::atan2(vec3_length(sideways), vec3_dotf(wanted, heading)) <= largest_turn)
        return wanted;
    return heading * std::cos(largest_turn) + vec3_normalize(sideways) * std::sin(largest_turn);
}

Vec3 pursue(sGuided& missile, const sWorld& target, const Vec3& heading, const sFlightStep& step)
{
    const Vec3 velocity = object_velocity(target);
    const Vec3 offset = object_aim_point(target) - velocity * (step.seconds + step.remaining) - missile.position;
    if (vec3_dotf(offset, heading) < 0.0f) {
        missile.target = 0;
        return heading;
    }
    const float distance = vec3_length(offset);
    const float lead = std::min(distance / missile.kind().speed, LONGEST_LEAD);
    const Vec3 aim = offset + velocity * lead + AXIS_Y * (LOFT_SLOPE * std::max(distance - LOFT_ENDS, 0.0f));
    return turned_towards(heading, vec3_normalize(aim, heading), missile.kind().turn_rate * step.seconds);
}

Handle home(sWeapon& weapon, const sFlightStep& step)
{
    auto& missile = static_cast<sGuided&>(weapon);
    Vec3 heading = vec3_normalize(missile.velocity, missile.matrix.rotation.forward);
    if (const sWorld* target = world_object(missile.target))
        heading = pursue(missile, *target, heading, step);
    missile.velocity = heading * weapon_powered_speed(missile.kind(), missile.age);
    return missile.target;
}

void guided_update(sGuided& missile)
{
    const sWorld* target = world_object(missile.target);
    if (!target)
        missile.target = 0;  // before the handle is used again
    else if (vec3_length(target->position - missile.position) < DECOY_RANGE)
        obj_send(missile, MSG_GUIDED_113);
    weapon_fly(missile, home);
}

void guided_look_for_decoy(sGuided& missile)
{
    if (!missile.target || missile.target != player_heli)
        return;
    if (missile_decoy_hook)
        missile.target = missile_decoy_hook(missile.target, missile.handle, simple_cm_check);
    else if (!obj_get(missile.target))
        missile.target = 0;
    const sNetObjectEntry& link = missile.net_link;
    if (missile.target != player_heli && link.object && net_get_game_type() == NetGameType::HeadToHead)
        net_send_to_player(link.player_id, sNetGuidedTarget{link.net_id, missile.target});
}

void guided_drop_target(sGuided& missile, Handle target)
{
    if (missile.target == target)
        missile.target = 0;
}

void guided_destroy(sGuided& missile)
{
    dynlight_destroy(std::exchange(missile.light, 0));
    form_send(missile, form_Weapon, MSG_DESTROY);
}

}  // namespace

bool guided_register()
{
    return weapon_register()
           && form_define<sGuided>(
               form_Guided, "Guided", form_Weapon,
               {method<guided_update>(MSG_UPDATE), method<guided_destroy>(MSG_DESTROY),
                method<guided_look_for_decoy>(MSG_GUIDED_113), method<guided_drop_target>(MSG_GUIDED_267)});
}

void guided_jam(sGuided& missile)
{
    missile.target = 0;
    Mat3 rotation = mat3_look_along(missile.velocity);
    mat3_rotate_x(rotation, -JAMMED_SWERVE);
    missile.velocity = rotation.forward * vec3_length(missile.velocity);
}
