// Where the create tool puts new objects and how it turns them: always an orthonormal frame, even on a slope or at the
// very centre of the points it stands on.
#include "Source/Editor/Placement.h"

#include <cmath>

namespace {

// What is left of v across the unit axis, normalised; null when nothing is.
Vec3 across(const Vec3& v, const Vec3& axis)
{
    const Vec3 rest = v - axis * vec3_dotf(v, axis);
    return vec3_length_squared(rest) > 1e-12 ? vec3_normalize(rest) : Vec3{};
}

}  // namespace

Mat3 placement_frame(const Vec3& up, const Vec3& forward)
{
    const Vec3 unit_up = vec3_normalize(up, AXIS_Y);
    Vec3 facing = across(forward, unit_up);
    if (facing == Vec3{})
        facing = across(AXIS_Z, unit_up);
    if (facing == Vec3{})
        facing = across(AXIS_X, unit_up);
    return {vec3_cross(unit_up, facing), unit_up, facing};
}

std::vector<Mat34> placement_on_points(std::span<const Vec3> points, std::span<const Vec3> normals)
{
    std::vector<Mat34> matrices;
    if (points.size() == 1) {
        matrices.push_back({MAT3_IDENTITY, points[0]});
        return matrices;
    }
    Vec3 centre{};
    for (const Vec3& point : points)
        centre += point;
    if (!points.empty())
        centre = centre / static_cast<float>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 normal = i < normals.size() ? normals[i] : AXIS_Y;
        matrices.push_back({placement_frame(normal, points[i] - centre), points[i]});
    }
    return matrices;
}

std::vector<Vec3> placement_ring(const Vec3& centre, u32 count, float spacing, const Mat3& along)
{
    std::vector<Vec3> positions;
    if (count == 1) {
        positions.push_back(centre);
        return positions;
    }
    const float step = SHORT_TWO_PI / static_cast<float>(count);
    const float radius = spacing / (2.0f * std::sin(step * 0.5f));
    for (u32 i = 0; i < count; ++i)
        positions.push_back(centre
                            + vec3_mul_mat3(vec3_rotate_y({0.0f, 0.0f, radius}, static_cast<float>(i) * step), along));
    return positions;
}
