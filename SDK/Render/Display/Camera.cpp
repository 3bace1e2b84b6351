// The engine's view: where it stands, the part of the screen that it fills, and its projection.
#include "SDK/Render/Display/Camera.h"

#include "SDK/Render/Display/Frame.h"

namespace {

// Pixel centres lie on whole numbers. Each edge lies this far before one, so that clipped triangles cover the first row
// and column of the viewport, and stop short of those behind its last.
constexpr float EDGE_LEAD = 0.1f;

constexpr sRect DEFAULT_VIEWPORT = {0, 0, 640, 480};
constexpr Vec2 DEFAULT_CENTRE = {320.0f, 240.0f};
constexpr float DEFAULT_FIELD_OF_VIEW = radians(60.0f);
constexpr float DEFAULT_NEAR = 1.0f, DEFAULT_FAR = 1000.0f;

sViewEdge view_edge(float across, float forward)
{
    const float length = fast_sqrt(across * across + forward * forward);
    return {across / length, forward / length};
}

void derive_sides(sCamera& camera)
{
    const float focal_y = camera.focal * camera.aspect;
    const float left = camera.left - camera.centre_x, right = camera.right - camera.centre_x;
    const float top = camera.centre_y - camera.top, bottom = camera.centre_y - camera.bottom;
    camera.left_slope = left / camera.focal;
    camera.right_slope = right / camera.focal;
    camera.top_slope = top / focal_y;
    camera.bottom_slope = bottom / focal_y;
    camera.left_edge = view_edge(left, camera.focal);
    camera.right_edge = view_edge(right, camera.focal);
    camera.top_edge = view_edge(top, focal_y);
    camera.bottom_edge = view_edge(bottom, focal_y);
}

void set_up_projection(sCamera& camera)
{
    if (!(camera.far > camera.near && camera.near > 0.0f && camera.focal > 0.0f && camera.aspect > 0.0f))
        return;
    camera.inverse_near = 1.0f / camera.near;
    camera.inverse_far = 1.0f / camera.far;
    camera.scale_x = camera.focal;
    camera.scale_y = -(camera.focal * camera.aspect);
    camera.depth_scale = camera.far / (camera.far - camera.near);
    derive_sides(camera);
    if (&camera == render_camera())
        camera_apply_to_device(camera);
}

void set_edges(sCamera& camera, const sRect& viewport)
{
    camera.left = static_cast<float>(viewport.x) - EDGE_LEAD;
    camera.top = static_cast<float>(viewport.y) - EDGE_LEAD;
    camera.right = static_cast<float>(viewport.x + viewport.width) - EDGE_LEAD;
    camera.bottom = static_cast<float>(viewport.y + viewport.height) - EDGE_LEAD;
}

// How far a point lies inside the nearer of two opposite sides.
float distance_inside(float across, float depth, const sViewEdge& negative_side, const sViewEdge& positive_side)
{
    if (across > 0.0f)
        return depth * positive_side.across - across * positive_side.forward;
    return across * negative_side.forward - depth * negative_side.across;
}

// Takes the pair off `planes` when the sphere is clear of it. False when the sphere is outside.
bool test_pair(u32& planes, u32 pair, float distance, float radius)
{
    if (!(planes & pair))
        return true;
    if (distance > radius)
        planes &= ~pair;
    return !(distance < -radius);
}

}  // namespace

Ref<sCamera> camera_create(u32 flags)
{
    Ref<sCamera> camera = make_ref<sCamera>();
    if (!camera)
        return nullptr;
    camera->flags = flags;
    const float focal = camera_fov_scale(DEFAULT_VIEWPORT, DEFAULT_CENTRE.x, DEFAULT_FIELD_OF_VIEW);
    camera_set_params(*camera, {focal, DEFAULT_VIEWPORT, DEFAULT_CENTRE, DEFAULT_NEAR, DEFAULT_FAR, 1.0f});
    return camera;
}

sCameraParams camera_get_params(const sCamera& camera)
{
    return {camera.focal, camera_get_viewport(camera), {camera.centre_x, camera.centre_y}, camera.near, camera.far,
            camera.aspect};
}

void camera_set_params(sCamera& camera, const sCameraParams& params)
{
    camera.focal = params.focal;
    camera.near = params.near;
    camera.far = params.far;
    camera.aspect = params.aspect;
    set_edges(camera, params.viewport);
    camera_set_centre(camera, params.centre);
}

sRect camera_get_viewport(const sCamera& camera)
{
    const i32 x = round_to_int(camera.left + EDGE_LEAD), y = round_to_int(camera.top + EDGE_LEAD);
    return {x, y, round_to_int(camera.right + EDGE_LEAD) - x, round_to_int(camera.bottom + EDGE_LEAD) - y};
}

void camera_set_viewport(sCamera& camera, const sRect& viewport)
{
    set_edges(camera, viewport);
    set_up_projection(camera);
}

void camera_set_focal(sCamera& camera, float focal)
{
    camera.focal = focal;
    set_up_projection(camera);
}

void camera_set_depth_range(sCamera& camera, float near, float far)
{
    camera.near = near;
    camera.far = far;
    set_up_projection(camera);
}

void camera_set_centre(sCamera& camera, Vec2 centre)
{
    camera.centre_x = centre.x;
    camera.centre_y = centre.y;
    set_up_projection(camera);
}

// Measured as far inside the viewport on either side, so that a centred view has no skew.
float camera_fov_scale(const sRect& viewport, float centre_x, float field_of_view)
{
    const float right = static_cast<float>(viewport.x + viewport.width) - EDGE_LEAD - centre_x;
    const float left = centre_x - (static_cast<float>(viewport.x) + EDGE_LEAD);
    const float skew = std::asin(std::sin(field_of_view) * (left - right) / (left + right));
    return left / std::tan((skew + field_of_view) / 2.0f);
}

Vec2 camera_project(const sCamera& camera, const Vec3& world_point)
{
    const Vec3 view = mat34_to_local(camera.placement, world_point);
    const float rhw = view.z != 0.0f ? 1.0f / view.z : 0.0f;
    return {rhw * camera.scale_x * view.x + camera.centre_x, rhw * camera.scale_y * view.y + camera.centre_y};
}

Vec3 camera_screen_to_direction(const sCamera& camera, Vec2 screen_point)
{
    const Vec3 view = {screen_point.x - camera.centre_x, (camera.centre_y - screen_point.y) / camera.aspect,
                       camera.focal};
    return vec3_normalize(view, AXIS_Z) * camera.placement.rotation;
}

u32 view_clip_sphere(u32 planes, const Vec3& centre, float radius)
{
    if (!render_camera())
        return planes | VIEW_OUTSIDE;
    const sCamera& camera = *render_camera();
    const bool visible =
        test_pair(planes, VIEW_CLIP_NEAR_FAR, std::min(centre.z - camera.near, camera.far - centre.z), radius)
        && test_pair(planes, VIEW_CLIP_SIDES, distance_inside(centre.x, centre.z, camera.left_edge, camera.right_edge),
                     radius)
        && test_pair(planes, VIEW_CLIP_TOP_BOTTOM,
                     distance_inside(centre.y, centre.z, camera.bottom_edge, camera.top_edge), radius);
    return visible ? planes : planes | VIEW_OUTSIDE;
}

u32 view_clip_box(const Vec3& centre, float radius)
{
    return view_clip_sphere(VIEW_CLIP_ALL, centre, radius);
}
