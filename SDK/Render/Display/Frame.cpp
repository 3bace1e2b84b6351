// What surrounds the drawing of a frame: the render target and the camera, clearing, the 3-D scene and the 2-D passes,
// and presenting.
#include "SDK/Render/Display/Frame.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Device.h"
#include "SDK/Render/Display/FrameStats.h"
#include "SDK/Render/Display/RenderState.h"

namespace {

constexpr float FARTHEST_DEPTH = 1.0f;

struct sTarget {
    Ref<sSurface> colour, depth;
};

struct sFrame {
    sTarget target;
    i32 level = 0;
    sTarget device_target;  // where primitives go: the last target that had a depth buffer
    Ref<sCamera> camera;
    sRect viewport{};
    FramePhase phase = FramePhase::None;
    u32 number = 0;
} frame;

bool device_accepts(const sSurface& target, const sSurface& depth_buffer, i32 level)
{
    return level == 0 && target.desc.flags & SURFACE_RENDER_TARGET && target.desc.format->pack
           && depth_buffer.desc.flags & SURFACE_DEPTH_BUFFER && depth_buffer.desc.width >= target.desc.width
           && depth_buffer.desc.height >= target.desc.height;
}

void apply_current_camera()
{
    if (frame.camera)
        camera_apply_to_device(*frame.camera);
}

float depth_at(float distance)
{
    const sCamera* camera = render_camera();
    if (!camera || distance == 0.0f || distance >= camera->far)
        return FARTHEST_DEPTH;
    return distance <= camera->near ? 0.0f : (1.0f - camera->near / distance) * camera->depth_scale;
}

}  // namespace

bool render_set_target(sSurface* target, sSurface* depth_buffer, i32 level)
{
    if (target
        && (!surface_has_pixels(*target, level) || (depth_buffer && !device_accepts(*target, *depth_buffer, level))))
        return fail(ERR_FAILED);
    frame.target = {target, target ? depth_buffer : nullptr};
    frame.level = level;
    if (!target || depth_buffer) {
        frame.device_target = frame.target;
        apply_current_camera();
    }
    return true;
}

sSurface* render_target()
{
    return frame.target.colour.get();
}

sSurface* render_depth_buffer()
{
    return frame.target.depth.get();
}

i32 render_target_level()
{
    return frame.level;
}

void render_set_view(sCamera* camera)
{
    if (camera == render_camera())
        return;
    frame.camera = camera;
    apply_current_camera();
}

sCamera* render_camera()
{
    return frame.camera.get();
}

// The engine projects by itself, so the viewport is all that the device needs of a camera.
void camera_apply_to_device(const sCamera& camera)
{
    if (!(camera.flags & CAMERA_KEEPS_VIEWPORT))
        frame.viewport = camera_get_viewport(camera);
}

void viewport_reset_full()
{
    if (const sSurface* back_buffer = display_back_buffer())
        frame.viewport = back_buffer->bounds();
    apply_current_camera();
}

bool frame_describe_target(sGpuState& state)
{
    const sTarget& target = frame.device_target;
    if (!target.colour || !device_draws())
        return false;
    state.target = &surface_target_image(*target.colour);
    state.depth_buffer = &surface_image(*target.depth);
    state.scissor = frame.phase == FramePhase::Drawing3d && frame.camera ? frame.viewport : target.colour->bounds();
    return true;
}

void render_clear(u32 what, std::optional<sRect> area, Colour colour, float distance)
{
    sSurface* target = frame.device_target.colour.get();
    if (!target)
        return;
    const sRect cleared = area.value_or(frame.camera ? camera_get_viewport(*frame.camera) : target->bounds());
    if (sGpuState state; frame_describe_target(state)) {
        gpu_clear(*state.target, state.depth_buffer, rect_intersect(cleared, target->bounds()),
                  what & CLEAR_TARGET ? std::optional(colour) : std::nullopt,
                  what & CLEAR_DEPTH ? std::optional(depth_at(distance)) : std::nullopt);
    }
}

bool render_pixel_covered(i32 x, i32 y)
{
    sGpuState state;
    if (!frame_describe_target(state) || !state.depth_buffer
        || rect_intersect(frame.device_target.colour->bounds(), {x, y, 1, 1}).empty())
        return false;
    return gpu_read_depth(*state.target, *state.depth_buffer, x, y) < FARTHEST_DEPTH;
}

void render_clear_rect(std::optional<sRect> area, Colour colour)
{
    if (sSurface* target = render_target())
        surface_fill_rect(*target, area.value_or(target->bounds()), surface_pack_colour(*target, colour));
}

void render_begin_scene()
{
    ++frame.number;
    frame.phase = FramePhase::Drawing3d;
}

void render_end_scene()
{
    stats_collect_frame();
    frame.phase = FramePhase::None;  // so that the hook may draw outside the viewport
    if (hook_end_of_frame)
        hook_end_of_frame();
    stats_reset_frame();
    rstate_reset_device();
    if (hook_scene_ended)
        hook_scene_ended();
}

void render_begin_2d()
{
    frame.phase = FramePhase::Drawing2d;
}

void render_end_2d()
{
    frame.phase = FramePhase::None;
}

void render_present(bool wait_for_refresh)
{
    if (hook_before_present)
        hook_before_present();
    if (sSurface* back_buffer = display_back_buffer(); back_buffer && device_draws())
        gpu_present(surface_image(*back_buffer), wait_for_refresh);
}

void render_send()
{
    if (device_draws())
        gpu_send();
}

u32 render_frame_number()
{
    return frame.number;
}
