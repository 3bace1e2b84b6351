// Vectors.
#include "SDK/GEN/Maths/Vector.h"

Vec3 vec3_normalize(const Vec3& v, const Vec3& fallback)
{
    const float length = vec3_length(v);
    return length > 0.0f && std::isfinite(length) ? v / length : fallback;
}

Vec3 vec3_rotate_y(const Vec3& v, float angle)
{
    const Vec2 turned = vec2_rotate({v.x, v.z}, angle);
    return {turned.x, v.y, turned.y};
}

Vec3 vec3_rotate_axis(const Vec3& v, const Vec3& axis, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return v * c + vec3_cross(axis, v) * s + axis * (vec3_dotf(axis, v) * (1.0f - c));
}

Vec2 vec2_rotate(Vec2 v, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c + v.y * s, v.y * c - v.x * s};
}
