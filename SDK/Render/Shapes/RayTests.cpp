// Rays against shapes.
#include "SDK/Render/Shapes/RayTests.h"

#include "SDK/GEN/Maths/LinearSolver.h"
#include "SDK/Render/Shapes/Shape.h"

namespace {

constexpr float BOX_TOLERANCE = 0.1f;

void include(sBoundingBox& box, const Vec3& point)
{
    for (int axis = 0; axis < 3; ++axis) {
        box.min[axis] = std::min(box.min[axis], point[axis]);
        box.max[axis] = std::max(box.max[axis], point[axis]);
    }
}

bool fits_box(const Vec3& point, float radius, std::span<const Vec3> corners)
{
    sBoundingBox box = {corners[0], corners[0]};
    for (const Vec3& corner : corners)
        include(box, corner);
    const float margin = radius > 0.0f ? radius : -BOX_TOLERANCE;
    for (int axis = 0; axis < 3; ++axis) {
        if (!(box.min[axis] <= point[axis] - margin && point[axis] + margin <= box.max[axis]))
            return false;
    }
    return true;
}

bool may_reach(const sBoundingSphere& sphere, const Vec3& origin, const Vec3& direction, float max_distance)
{
    const Vec3 to_centre = sphere.centre - origin;
    const double along = vec3_dot(to_centre, direction);
    const double miss_squared = vec3_length_squared(to_centre - direction * static_cast<float>(along));
    const double half_chord_squared = double{sphere.radius} * sphere.radius - miss_squared;
    return half_chord_squared >= 0.0 && along - fast_sqrt(static_cast<float>(half_chord_squared)) <= max_distance;
}

// From each node's frame into the shape's. The vertices of a skinned shape are in the shape's frame already.
std::vector<Mat34> rest_frames(const sShape& shape, const sShapeLevel& level)
{
    std::vector<Mat34> frames(shape.nodes.size(), MAT34_IDENTITY);
    for (size_t node = 1; node < frames.size() && !(shape.flags & SHAPE_SKINNED); ++node)
        frames[node] = shape.nodes[node].rest * frames[std::max(level.parents[node], 0)];
    return frames;
}

Vec3 rest_position(const sShapeSubObject& part, size_t vertex, std::span<const Mat34> frames)
{
    const sMesh& mesh = part.mesh;
    return mesh.skin.empty() ? mesh.vertices[vertex].position * frames[part.vertex_nodes[vertex]]
                             : mesh.skin[vertex].position;
}

bool gather_triangles(sShapeSubObject& part, std::span<const Mat34> frames)
{
    if (!part.triangles.resize(part.triangle_corners.size() / 3))
        return false;
    auto next_corner = part.triangle_corners.begin();
    for (auto& [corners, normal] : part.triangles) {
        for (Vec3& corner : corners)
            corner = rest_position(part, *next_corner++, frames);
        normal = vec3_normalize_fast(vec3_cross(corners[0] - corners[1], corners[0] - corners[2]));
    }
    return true;
}

// Culling keeps the file's normals.
void move_face_planes(sMesh& mesh)
{
    for (sFaceGroup& group : mesh.face_groups) {
        for (size_t face = 0; face < group.planes.size(); ++face)
            group.planes[face].point = mesh.vertices[group.indices[face * 3]].position;
    }
}

sBoundingBox level_box(const sShapeLevel& level, std::span<const Mat34> frames)
{
    std::optional<sBoundingBox> box;
    for (const sShapeSubObject& part : level.sub_objects) {
        for (size_t vertex = 0; vertex < part.mesh.vertices.size(); ++vertex) {
            const Vec3 point = rest_position(part, vertex, frames);
            if (!box)
                box = {point, point};
            include(*box, point);
        }
    }
    return box.value_or(sBoundingBox{});
}

}  // namespace

std::optional<sShapeHit> shape_ray_hit_level(const sShape& shape, const Mat34& placement, const Vec3& origin,
                                             const Vec3& direction, float max_distance, u32 level)
{
    const Mat34 to_shape = mat34_inverse_general(placement);
    const Vec3 local_origin = origin * to_shape;
    const Vec3 local_direction = vec3_normalize_fast(direction * to_shape.rotation);
    if (level >= shape.levels.size() || !may_reach(shape.bounds, local_origin, local_direction, max_distance))
        return std::nullopt;

    for (const sShapeSubObject& part : shape.levels[level].sub_objects) {
        for (const auto& [corners, normal] : part.triangles) {
            if (const auto point = ray_polygon_hit(local_origin, local_direction, max_distance, 0.0f, corners, normal))
                return sShapeHit{*point, normal};
        }
    }
    return std::nullopt;
}

std::optional<Vec3> ray_polygon_hit(const Vec3& origin, const Vec3& direction, float max_distance, float radius,
                                    std::span<const Vec3> corners, const Vec3& normal)
{
    const Vec3 to_plane = corners[0] - origin;
    const float approach = vec3_dotf(normal, direction);
    Vec3 point = origin;
    if (approach != 0.0f) {
        const float distance = vec3_dotf(normal, to_plane) / approach;
        if (distance > max_distance || distance <= 0.0f)
            return std::nullopt;
        point += direction * distance;
    } else if (radius <= 0.0f || radius <= vec3_dotf(to_plane, direction)) {
        return std::nullopt;
    }
    return fits_box(point, radius, corners) ? std::optional(point) : std::nullopt;
}

bool shape_compute_face_normals(sShape& shape)
{
    for (sShapeLevel& level : shape.levels) {
        const std::vector<Mat34> frames = rest_frames(shape, level);
        for (sShapeSubObject& part : level.sub_objects) {
            move_face_planes(part.mesh);
            if (!gather_triangles(part, frames))
                return false;
        }
        if (&level == &shape.levels.back())
            shape.box = level_box(level, frames);
    }
    return true;
}
