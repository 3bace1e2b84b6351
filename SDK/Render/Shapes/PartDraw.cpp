// How a sub-object reaches the screen: at once or sorted by depth, and with the instance's clip code or its own.
#include "SDK/Render/Shapes/PartDraw.h"

#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Pose.h"

namespace {

void submit(const sShapeInstance& instance, const sShapeSubObject& part, std::span<const sPrim3dNode> nodes, u32 clip)
{
    light_set_mode(light_mode_from_bits(instance.flags));
    if (part.flags & PART_NO_SPECULAR)
        rstate_set(RenderState::Specular, false);
    prim3d_draw(part.mesh, nodes, clip);
    rstate_restore_defaults();
}

void draw_deferred_part(sShapeInstance& instance, u32 index)
{
    u32 clip = instance.part_clips[index];
    if (instance.pre_draw)
        clip = instance.pre_draw(instance, clip);
    if (clip >= VIEW_OUTSIDE)
        return;

    const sDeferredParts& deferred = instance.deferred;
    const sShapeLevel& level = instance.shape->levels[deferred.level];
    if (index < level.sub_objects.size()) {
        light_snapshot_install(deferred.lights.get());
        submit(instance, level.sub_objects[index], Pose(instance, level, deferred.to_view).nodes(), clip);
        light_snapshot_restore();
    }
    if (instance.post_draw)
        instance.post_draw(instance, clip);
}

// Each waiting part holds a reference, so an object may go between its draw and the flush.
void prim3d_draw_mesh(Word argument, u16 index)
{
    const auto instance = Ref<sShapeInstance>::adopt(from_word<sShapeInstance*>(argument));
    draw_deferred_part(*instance, index);
    if (--instance->deferred.count == 0)
        instance->deferred.lights = nullptr;
}

Vec3 centre_in_view(const sPartDraw& draw)
{
    return shape_part_of(draw).bounds.value_or(draw.instance.bounds).centre * draw.nodes[0].to_view;
}

u32 own_clip(const sPartDraw& draw)
{
    const float radius = shape_part_of(draw).bounds.value_or(draw.instance.bounds).radius;
    const u32 clip = view_clip_sphere(draw.clip, centre_in_view(draw), radius);
    draw.instance.part_clips[draw.index] = static_cast<u8>(clip);
    return clip;
}

void queue(const sPartDraw& draw, u32 clip)
{
    if (clip >= VIEW_OUTSIDE)
        return;
    sShapeInstance& instance = draw.instance;
    instance.part_clips[draw.index] = static_cast<u8>(clip);
    sDeferredParts& deferred = instance.deferred;
    if (deferred.count++ == 0)
        deferred.lights = light_snapshot_active();
    deferred.level = instance.level;
    deferred.to_view = draw.nodes[0].to_view;
    vtbl_addref(&instance);
    zsort_add(centre_in_view(draw).z, prim3d_draw_mesh, to_word<sShapeInstance*>(&instance),
              static_cast<u16>(draw.index));
}

}  // namespace

void shape_part_cb_plain(const sPartDraw& draw)
{
    submit(draw.instance, shape_part_of(draw), draw.nodes, draw.clip);
}

void shape_part_cb_f200(const sPartDraw& draw)
{
    if (const u32 clip = own_clip(draw); clip < VIEW_OUTSIDE)
        submit(draw.instance, shape_part_of(draw), draw.nodes, clip);
}

void shape_part_cb_f100(const sPartDraw& draw)
{
    queue(draw, draw.clip);
}

void shape_part_cb_f300(const sPartDraw& draw)
{
    queue(draw, own_clip(draw));
}

void shape_part_cb_point(const sPartDraw& draw)
{
    queue(draw, shape_part_of(draw).flags & PART_OWN_CLIP_TEST ? own_clip(draw) : draw.clip);
}

PartCallback shape_part_callback(u32 shape_flags, u32 part_flags)
{
    const bool own_test = (part_flags & PART_OWN_CLIP_TEST) != 0;
    if (shape_flags & SHAPE_POINT)
        return shape_part_cb_point;
    if (part_flags & PART_DEPTH_SORTED)
        return own_test ? shape_part_cb_f300 : shape_part_cb_f100;
    return own_test ? shape_part_cb_f200 : shape_part_cb_plain;
}
