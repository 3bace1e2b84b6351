// Drawing a shape instance: the level of detail for its distance, then its parts between the draw hooks.
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Pose.h"

namespace {

// The finest level that reaches this far.
i32 level_at(const sShape& shape, float distance_squared)
{
    const auto too_fine = std::find_if(shape.levels.begin(), shape.levels.end(),
                                       [&](const auto& level) { return level.distance_squared < distance_squared; });
    return static_cast<i32>(too_fine - shape.levels.begin()) - 1;
}

void draw_parts(sShapeInstance& instance, const Mat34& to_view, u32 clip)
{
    const sShapeLevel& level = instance.shape->levels[instance.level];
    const Pose pose(instance, level, to_view);
    for (u32 index = 0; index < level.sub_objects.size(); ++index) {
        const sShapeSubObject& part = level.sub_objects[index];
        if (instance.part_mask & part.mask_bit())
            part.draw({instance, index, pose.nodes(), clip});
    }
}

void draw_between_hooks(sShapeInstance& instance, const Mat34& to_view, u32 clip)
{
    if (instance.pre_draw)
        clip = instance.pre_draw(instance, clip);
    if (clip >= VIEW_OUTSIDE)
        return;
    draw_parts(instance, to_view, clip);
    if (instance.post_draw)
        instance.post_draw(instance, clip);
}

}  // namespace

void sShapeInstance::draw(const Mat34& to_view, u32 clip)
{
    if (hidden())
        return;
    if (player.time != player.evaluated_time)
        set_animation_time(player.time);

    const Mat34 own_to_view = placement * to_view;
    const Vec3 centre = bounds.centre * own_to_view;
    clip = view_clip_sphere(clip, centre, bounds.radius);
    if (clip >= VIEW_OUTSIDE)
        return;
    if (!(shape->flags & SHAPE_FIXED_LEVEL))
        level = level_at(*shape, vec3_dotf(centre, centre));
    if (level < 0 || static_cast<size_t>(level) >= shape->levels.size())
        return;

    const LightScope scope(centre, bounds.radius, lights);
    if (shape->flags & SHAPE_POINT)
        draw_parts(*this, own_to_view, clip);
    else
        draw_between_hooks(*this, own_to_view, clip);
}

void shape_inst_draw_now(sShapeInstance& instance)
{
    prim3d_set_view_matrix();
    instance.draw(prim3d_view().to_view);
}

void shape_inst_draw_level(sShapeInstance& instance, u32 level, const Mat34& to_view)
{
    if (level >= instance.shape->levels.size())
        return;
    const sShapeLevel& drawn = instance.shape->levels[level];
    const Pose pose(instance, drawn, instance.placement * to_view);
    light_set_mode(light_mode_from_bits(instance.flags));
    for (const sShapeSubObject& part : drawn.sub_objects) {
        if (instance.part_mask & part.mask_bit() && !(part.flags & PART_DEPTH_SORTED))
            prim3d_draw(part.mesh, pose.nodes(), VIEW_CLIP_ALL);
    }
}
