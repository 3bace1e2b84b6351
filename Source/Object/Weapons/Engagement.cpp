// Whether a helicopter's selected weapon can be brought to bear on a target.
#include "Source/Core/GameState.h"
#include "Source/Object/Weapons/Ballistics.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/World/Geometry.h"
#include "Source/World/Mobile.h"

namespace {

constexpr float BOMB_RELEASE_WINDOW = 15.0f;  // metres, before and after the point

// A computer crew fires within these, whatever the station's limits.
constexpr float YAW_TOLERANCE = radians(5.0f);
constexpr float NARROW_PITCH_TOLERANCE = radians(5.0f), WIDE_PITCH_TOLERANCE = radians(15.0f);

Engagement check_bomb_release(const sWorld& owner, const sWorld& target)
{
    if (owner.position.y < target.position.y)
        return Engagement::Ready;  // nothing can be predicted
    const Vec3 release = predict_ground_impact(owner.position, target.position, object_velocity(owner));
    const float ahead = vec3_dotf(release - owner.position, owner.matrix.rotation.forward);
    return ahead < -BOMB_RELEASE_WINDOW  ? Engagement::TooClose
           : ahead > BOMB_RELEASE_WINDOW ? Engagement::TooFar
                                         : Engagement::Ready;
}

Engagement check_aim(const sWorld& owner, const sWorld& target, const sWeaponSlot& slot, float pitch_tolerance)
{
    const auto allows = [&](const sAngleRange& limits, float angle, float tolerance) {
        return limits.holds(angle) || (owner.handle != player_heli && std::abs(angle) <= tolerance);
    };
    const Vec3 local = vec3_mul_mat3_transposed(target.position - owner.position, owner.matrix.rotation);
    if (!allows(slot.yaw, heading_of(local), YAW_TOLERANCE))
        return Engagement::OutsideYaw;
    const float pitch = wrap_angle(calc_ballistic_elevation(owner.position, target.position, slot.type)
                                   - std::atan2(local.y, std::hypot(local.x, local.z)));
    return allows(slot.pitch, pitch, pitch_tolerance) ? Engagement::Ready : Engagement::OutsidePitch;
}

Engagement check_engagement(const sWeaponSystem* system, Handle target_handle, float pitch_tolerance)
{
    const sWorld* owner = system ? world_object(system->owner) : nullptr;
    const sWorld* target = world_object(target_handle);
    const sWeaponType* weapon = owner ? weapon_type_get(system->current_type()) : nullptr;
    if (!weapon || !target)
        return Engagement::Impossible;

    if (const float distance = vec3_length(target->position - owner->position); !weapon->reaches(distance))
        return distance < weapon->min_range ? Engagement::TooClose : Engagement::TooFar;
    if (weapon->is_bomb())
        return check_bomb_release(*owner, *target);
    if (weapon->guidance() == Guidance::Guided)
        return Engagement::Ready;
    return check_aim(*owner, *target, system->slot_array[system->current_slot], pitch_tolerance);
}

}  // namespace

Engagement choose_weapon_for_target(Handle handle, Handle target)
{
    const sWeaponSystem* system = weapon_system_object(handle);
    const Engagement result = check_engagement(system, target, WIDE_PITCH_TOLERANCE);
    if (result == Engagement::Impossible
        || weapon_effective_against(system->current_type(), object_get_common_type(target)))
        return result;
    return Engagement::Ineffective;
}

Engagement heli_choose_weapon(Handle handle, Handle target)
{
    const sWeaponSystem* system = weapon_system_object(handle);
    const Engagement result = check_engagement(system, target, NARROW_PITCH_TOLERANCE);
    return result == Engagement::Ready && (system->burst_requested || system->timer > 0.0f) ? Engagement::Busy : result;
}
