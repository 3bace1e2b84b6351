// Where to point a weapon.
#include "Source/Object/Weapons/Ballistics.h"

#include "SDK/Render/Shapes/Instance.h"
#include "Source/World/Geometry.h"
#include "Source/World/Mobile.h"

namespace {

constexpr float OUT_OF_REACH = PI / 2;
constexpr float FARTHEST_ELEVATION = PI / 4;
constexpr int LEAD_ROUNDS = 3;

// The flatter of the two arcs. In doubles, as a fast shot's is the small difference of two large numbers.
std::optional<float> elevation_for(const sWeaponType& type, double distance, double rise)
{
    if (type.guidance() != Guidance::Ballistic || distance == 0.0)
        return static_cast<float>(std::atan2(rise, distance));
    const double speed_squared = static_cast<double>(type.start_speed) * type.start_speed;
    const double spare =
        speed_squared * speed_squared - GRAVITY * (GRAVITY * distance * distance + 2 * rise * speed_squared);
    if (spare < 0.0)
        return std::nullopt;
    return static_cast<float>(std::atan2(speed_squared - std::sqrt(spare), GRAVITY * distance));
}

}  // namespace

float calc_ballistic_elevation(const Vec3& from, const Vec3& to, WeaponType type)
{
    const sWeaponType* weapon = weapon_type_get(type);
    const double distance = std::hypot(to.x - from.x, to.z - from.z);
    return weapon ? elevation_for(*weapon, distance, to.y - from.y).value_or(OUT_OF_REACH) : OUT_OF_REACH;
}

float weapon_flight_time(const sWeaponType& type, float distance)
{
    const float boost_speed = (type.start_speed + type.speed) / 2;
    const float boost_distance = boost_speed * type.boost_time;
    if (distance >= boost_distance)
        return type.speed > 0.0f ? type.boost_time + (distance - boost_distance) / type.speed : type.boost_time;
    const float acceleration = (type.speed - type.start_speed) / type.boost_time;
    const float end_speed = std::sqrt(type.start_speed * type.start_speed + 2 * acceleration * distance);
    return distance > 0.0f ? 2 * distance / (type.start_speed + end_speed) : 0.0f;
}

Vec3 object_aim_point(const sWorld& object)
{
    return object.shape ? object.shape->world_bounds().centre : object.position;
}

Vec3 weapon_aim_at_point(const Vec3& from, const Vec3& to, WeaponType type)
{
    const sWeaponType* weapon = weapon_type_get(type);
    const double distance = std::hypot(to.x - from.x, to.z - from.z);
    const float elevation =
        weapon ? elevation_for(*weapon, distance, to.y - from.y).value_or(FARTHEST_ELEVATION) : 0.0f;
    return heading_vector(heading_of(to - from)) * std::cos(elevation) + Vec3{0.0f, std::sin(elevation), 0.0f};
}

Vec3 weapon_aim_at_object(const Vec3& from, const sWorld& target, WeaponType type)
{
    const Vec3 now = object_aim_point(target);
    Vec3 meeting = now;
    if (const sWeaponType* weapon = weapon_type_get(type)) {
        for (int round = 0; round < LEAD_ROUNDS; ++round)
            meeting = now + object_velocity(target) * weapon_flight_time(*weapon, vec3_length(meeting - from));
    }
    return weapon_aim_at_point(from, meeting, type);
}
