// Rays against shapes. The tests are coarse on purpose: a triangle counts as its box, and the first hit wins.
#pragma once

#include <optional>
#include <span>

#include "SDK/GEN/Maths/Matrix.h"

struct sShape;

constexpr float RAY_UNLIMITED = 3.4e38f;

// Both are in the shape's own frame: `point * placement` is the place in the world.
struct sShapeHit {
    Vec3 point, normal;
};

// The direction need not be of unit length.
std::optional<sShapeHit> shape_ray_hit_level(const sShape& shape, const Mat34& placement, const Vec3& origin,
                                             const Vec3& direction, float max_distance, u32 level);

// Against the coarsest level.
inline std::optional<sShapeHit> shape_ray_hit(const sShape& shape, const Mat34& placement, const Vec3& origin,
                                              const Vec3& direction, float max_distance)
{
    return shape_ray_hit_level(shape, placement, origin, direction, max_distance, 0);
}

inline std::optional<sShapeHit> geom_query(const sShape& shape, const Mat34& placement, const Vec3& origin,
                                           const Vec3& direction)
{
    return shape_ray_hit(shape, placement, origin, direction, RAY_UNLIMITED);
}

inline std::optional<sShapeHit> geom_query_mesh(const sShape& shape, const Mat34& placement, const Vec3& origin,
                                                const Vec3& direction, u32 level)
{
    return shape_ray_hit_level(shape, placement, origin, direction, RAY_UNLIMITED, level);
}

// Where the ray meets the polygon's plane, if that is within the polygon's box. With a radius, a sphere about that
// point must fit into the box.
std::optional<Vec3> ray_polygon_hit(const Vec3& origin, const Vec3& direction, float max_distance, float radius,
                                    std::span<const Vec3> corners, const Vec3& normal);

// Gathers each level's triangles for the tests above. Loading does it; do it again after moving vertices.
bool shape_compute_face_normals(sShape& shape);
