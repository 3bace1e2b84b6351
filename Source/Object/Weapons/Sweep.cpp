// What a moving projectile meets between two frames: the first solid object, scenery or the ground on its way.
#include "SDK/Render/Shapes/Instance.h"
#include "SDK/Render/Shapes/RayTests.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Weapons/Ballistics.h"
#include "Source/Object/Weapons/Impact.h"
#include "Source/World/Cultural.h"
#include "Source/World/Ground.h"

namespace {

// Metres.
constexpr float FUSE_RADIUS = 2.5f;
constexpr float GROUND_PROBE_SPACING = 8.0f;

constexpr float FUSELAGE_SHARE = 0.3f;  // of the width of a helicopter's rotor
constexpr int GROUND_HALVINGS = 8;

// In the frame of its shape.
sBoundingBox body_of(const sWorld& object)
{
    sBoundingBox box = object.shape->shape->box;
    if (handle_send(object.handle, MSG_IS_HELI)) {
        box.min.x *= FUSELAGE_SHARE;
        box.max.x *= FUSELAGE_SHARE;
    }
    return box;
}

// The player's helicopter is hidden while he sits in it.
bool is_solid(const sWorld& object)
{
    return object.shape && (!object.shape->hidden() || object.handle == player_heli);
}

// The sweep as a moving object sees it from where it stands at the frame's end.
sSweep relative_to(const sWorld& object, const sSweep& sweep)
{
    const Vec3 velocity = object_velocity(object);
    return {sweep.start + velocity * (sweep.step.seconds + sweep.step.remaining),
            sweep.travel - velocity * sweep.step.seconds, sweep.step};
}

float nearest_share(const sSweep& sweep, const Vec3& point)
{
    const float length_squared = vec3_dotf(sweep.travel, sweep.travel);
    return length_squared > 0.0f ? std::clamp(vec3_dotf(point - sweep.start, sweep.travel) / length_squared, 0.0f, 1.0f)
                                 : 0.0f;
}

bool passes_within(const sSweep& sweep, const Vec3& point, float radius)
{
    const Vec3 miss = sweep.start + sweep.travel * nearest_share(sweep, point) - point;
    return vec3_dotf(miss, miss) <= radius * radius;
}

std::optional<float> share_into_box(const Vec3& start, const Vec3& travel, const sBoundingBox& box)
{
    float enters = 0.0f, leaves = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float to_min = box.min[axis] - start[axis], to_max = box.max[axis] - start[axis];
        if (travel[axis] != 0.0f) {
            enters = std::max(enters, std::min(to_min / travel[axis], to_max / travel[axis]));
            leaves = std::min(leaves, std::max(to_min / travel[axis], to_max / travel[axis]));
        } else if (to_min > 0.0f || to_max < 0.0f) {
            return std::nullopt;
        }
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

// The box of a wood or a courtyard is mostly air, so scenery goes by its triangles.
std::optional<float> share_into_scenery(const sShapeInstance& instance, const sSweep& sweep)
{
    const float length = vec3_length(sweep.travel);
    const auto hit =
        shape_ray_hit(*instance.shape, instance.matrix(), sweep.start, vec3_normalize(sweep.travel), length);
    return hit ? std::optional(nearest_share(sweep, hit->point * instance.matrix())) : std::nullopt;
}

std::optional<float> share_into_object(const sWorld& object, const sSweep& world_sweep)
{
    if (!passes_within(world_sweep, object.position, LARGEST_BODY) || !is_solid(object))
        return std::nullopt;
    const sSweep sweep = relative_to(object, world_sweep);
    const sBoundingSphere bounds = object.shape->world_bounds();
    if (!passes_within(sweep, bounds.centre, bounds.radius))
        return std::nullopt;

    const Mat34& frame = object.shape->matrix();
    const auto share = share_into_box(mat34_to_local(frame, sweep.start),
                                      vec3_mul_mat3_transposed(sweep.travel, frame.rotation), body_of(object));
    return share && object.created_as == form_Cultural ? share_into_scenery(*object.shape, sweep) : share;
}

std::optional<float> share_at_fuse(const sWorld& target, const sSweep& world_sweep)
{
    const sSweep sweep = relative_to(target, world_sweep);
    const Vec3 point = object_aim_point(target);
    return passes_within(sweep, point, FUSE_RADIUS) ? std::optional(nearest_share(sweep, point)) : std::nullopt;
}

bool is_underground(const sSweep& sweep, float share)
{
    const Vec3 point = sweep.start + sweep.travel * share;
    return point.y < ground_height_at(point.x, point.z) && point.y < ground_height_at_2(point.x, point.z);
}

std::optional<float> share_into_ground(const sSweep& sweep)
{
    const float probes = std::max(std::ceil(vec3_length(sweep.travel) / GROUND_PROBE_SPACING), 1.0f);
    for (float probe = 1.0f; probe <= probes; ++probe) {
        float above = (probe - 1.0f) / probes, below = probe / probes;
        if (!is_underground(sweep, below))
            continue;
        for (int halving = 0; halving < GROUND_HALVINGS; ++halving) {
            const float middle = (above + below) / 2;
            (is_underground(sweep, middle) ? below : above) = middle;
        }
        return above;
    }
    return std::nullopt;
}

}  // namespace

std::optional<sHit> sweep_find_hit(const sSweep& sweep, Handle shooter, Handle watched)
{
    std::optional<sHit> first;
    const auto consider = [&](std::optional<float> share, Impact impact, Handle object) {
        if (share && (!first || *share < first->share))
            first = {*share, impact, object};
    };

    if (const auto share = share_into_ground(sweep))
        consider(share, impact_on_terrain(sweep.start + sweep.travel * *share), 0);
    const float reach = vec3_length(sweep.travel) / 2 + LARGEST_BODY;
    for (const GridCell cell : locgrid_cells_in_box(sweep.start + sweep.travel * 0.5f, reach)) {
        for (const Handle handle : locgrid_objects(cell)) {
            if (const sWorld* object = obj_get<sWorld>(handle); object && handle != shooter)
                consider(share_into_object(*object, sweep), Impact::Object, handle);
        }
    }
    if (const sWorld* target = world_object(watched)) {
        const bool is_decoy = target->world_flags & WORLD_OUT_OF_GRID;
        consider(share_at_fuse(*target, sweep), is_decoy ? Impact::Air : Impact::Object, is_decoy ? 0 : watched);
    }
    return first;
}

float object_distance_from(const sWorld& object, const Vec3& point)
{
    if (!object.shape)
        return vec3_length(point - object.position);
    const sBoundingBox box = body_of(object);
    Vec3 outside = mat34_to_local(object.shape->matrix(), point);
    for (int axis = 0; axis < 3; ++axis)
        outside[axis] -= std::clamp(outside[axis], box.min[axis], box.max[axis]);
    return vec3_length(outside);
}
