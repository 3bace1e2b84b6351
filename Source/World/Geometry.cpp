// Small pieces of geometry and arithmetic that the game's forms share.
#include "Source/World/Geometry.h"

#include <algorithm>

bool approach_value(float& value, float target, float step)
{
    if (step < 0.0f)
        return false;
    const bool arrives = std::abs(target - value) <= step;
    value = arrives ? target : value + std::copysign(step, target - value);
    return arrives;
}

float clamp_step(float value, float step, float limit)
{
    return limit < 0.0f ? 0.0f : std::clamp(value + step, -limit, limit);
}

float wrap_angle(float angle)
{
    return std::remainder(angle, TWO_PI);
}

float heading_of(const Vec3& direction)
{
    return std::atan2(direction.x, direction.z);
}

Vec3 heading_vector(float heading)
{
    return {std::sin(heading), 0.0f, std::cos(heading)};
}

float flat_distance(const Vec3& a, const Vec3& b)
{
    return vec3_length({a.x - b.x, 0.0f, a.z - b.z});
}

void vector_damp(Vec3& vector, float proportional_rate, float constant_rate, float seconds)
{
    for (int axis = 0; axis < 3; ++axis)
        approach_value(vector[axis], 0.0f, constant_rate * seconds);
    vector *= 1.0f - proportional_rate * seconds;
}

std::optional<sRayFoot> ray_point_nearest(const Vec3& origin, const Vec3& direction, const Vec3& point, float radius)
{
    if (vec3_length_squared(point - origin) > radius * radius)
        return std::nullopt;
    const Vec3 foot = origin + direction * vec3_dotf(point - origin, direction);
    return sRayFoot{foot, vec3_dotf(point - foot, point - foot)};
}

std::optional<sRayFoot> ray_point_nearest_flat(const Vec3& origin, const Vec3& direction, const Vec3& point,
                                               float radius)
{
    auto foot = ray_point_nearest(origin, direction, point, radius);
    if (foot) {
        const Vec3 gap = point - foot->point;
        foot->distance_squared = gap.x * gap.x + gap.z * gap.z;
    }
    return foot;
}

std::optional<Vec3> ray_sphere_hit(const Vec3& start, const Vec3& direction, const Vec3& centre, float radius)
{
    const double along = vec3_dot(centre - start, direction);
    const double half_chord_squared = radius * radius - (vec3_length_squared(centre - start) - along * along);
    if (half_chord_squared < 0.0)
        return std::nullopt;
    const float entry = static_cast<float>(along) - fast_sqrt(static_cast<float>(half_chord_squared));
    return start + direction * std::max(entry, 0.0f);
}

float fall_time(float height, float vertical_speed)
{
    const float from_the_top = height + vertical_speed * vertical_speed / (2.0f * GRAVITY);
    return std::abs(vertical_speed) / GRAVITY + fast_sqrt(2.0f * from_the_top / GRAVITY);
}

Vec3 predict_ground_impact(const Vec3& release, const Vec3& target, const Vec3& velocity)
{
    const float seconds = fall_time(release.y - target.y, velocity.y);
    return {target.x - seconds * velocity.x, release.y, target.z - seconds * velocity.z};
}
