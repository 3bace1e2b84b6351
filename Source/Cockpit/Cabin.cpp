// What the parts of the cockpit share.
#include "Source/Cockpit/Cabin.h"

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Core/GameData.h"
#include "Source/Core/Reports.h"
#include "Source/View/Camera.h"
#include "Source/World/ShapeFiles.h"

namespace {

constexpr float NEAREST = 0.1f, FARTHEST = 20.0f;

Ref<sCamera> camera;

}  // namespace

bool cabin_load_shape(sWorld& object, std::string_view name)
{
    object.shape = shape_load_named(name, MAT34_IDENTITY).detach();
    return object.shape || report_failure("Could not create shape <{}>", name);
}

float gamedata_angle(std::string_view section, std::string_view name, float fallback_degrees)
{
    return radians(gamedata_number(section, name, fallback_degrees));
}

Mat34 cabin_read_placement(std::string_view section, std::string_view angle_key, std::string_view suffix,
                           const Vec3& position)
{
    const auto angle = [&](char axis) {
        return gamedata_angle(section, fmt::format("{}{}{}", angle_key, axis, suffix), 0.0f);
    };
    const auto place = [&](char axis, float fallback) {
        return gamedata_number(section, fmt::format("Pos{}{}", axis, suffix), fallback);
    };
    return {angles_to_rotation({angle('X'), angle('Y'), angle('Z')}),
            {place('X', position.x), place('Y', position.y), place('Z', position.z)}};
}

void cabin_set_eye(const Mat34& eye, float focal)
{
    if (!camera && !(camera = camera_create()))
        return;
    sCameraParams params = camera_get_params(*main_camera_object()->camera);
    params.focal = focal;
    params.near = NEAREST;
    params.far = FARTHEST;
    camera_set_params(*camera, params);
    camera->placement = eye;
}

sCamera* cabin_camera()
{
    return camera.get();
}

void cabin_release_camera()
{
    camera = nullptr;
}

CabinView::CabinView() : world_camera_(render_camera())
{
    render_set_view(camera.get());
    prim3d_set_view_matrix();
}

CabinView::~CabinView()
{
    render_set_view(world_camera_.get());
    prim3d_set_view_matrix();
}

Mat34 page_to_frame(const Mat34& frame, Vec2 scale)
{
    const Vec3 top_left = {-PAGE_CENTRE.x / PAGE_FOCAL, PAGE_CENTRE.y / PAGE_FOCAL, 1.0f};
    const Mat3 axes = {AXIS_X * (scale.x / PAGE_FOCAL), AXIS_Y * (-scale.y / PAGE_FOCAL), {}};
    return Mat34{axes, top_left} * frame;
}

void draw_polygon_3d(const std::array<Vec3, 4>& corners, const Mat34& to_world, Colour colour)
{
    constexpr Vec2 UVS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    constexpr u16 ORDER[] = {0, 1, 2, 3};
    std::array<sMeshVertex, 4> vertices;
    for (const u16 corner : ORDER)
        vertices[corner] = {corners[corner] * to_world, -to_world.rotation.forward, colour, SPECULAR_NONE, UVS[corner]};
    light_set_mode(LightMode::VertexColours);
    prim3d_draw_polygon({.vertices = vertices}, ORDER, prim3d_view(), VIEW_CLIP_ALL);
}
