// Draws the sky.
#include "SDK/Environment/Scopes.h"
#include "SDK/Environment/Sky.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/Prim3d.h"

namespace {

constexpr float FAR_PLANE_SHARE = 0.99f;

// Takes world directions, from the eye, into view space. Seen from its centre the sky looks the same at any size, so
// whatever reaches as far as `reach` is shrunk until the far plane cannot cut it.
Mat34 sky_to_view(float reach)
{
    const float room = render_camera()->far * FAR_PLANE_SHARE;
    const float scale = reach > room ? room / reach : 1.0f;
    Mat34 to_view = {prim3d_view().to_view.rotation, {}};
    mat3_scale_axes(to_view.rotation, {scale, scale, scale});
    return to_view;
}

float eye_height()
{
    return render_camera()->placement.position.y;
}

bool is_current(const sSkyLayer& layer, float time)
{
    return time <= layer.fadeout_end || time >= layer.fadein_start;
}

// Nothing outside the two windows.
std::optional<u8> fade_alpha(const sSkyLayer& layer, float time)
{
    const auto fraction = [&](float start, float end) { return UINT8_MAX * (time - start) / (end - start); };
    if (layer.fadein_start < time && time < layer.fadein_end)
        return static_cast<u8>(round_to_int(fraction(layer.fadein_start, layer.fadein_end)));
    if (layer.fadeout_start < time && time < layer.fadeout_end)
        return static_cast<u8>(round_to_int(UINT8_MAX - fraction(layer.fadeout_start, layer.fadeout_end)));
    return std::nullopt;
}

void draw_layer(sSkyLayer& layer, float time, Colour light)
{
    anim_shader_apply(layer.shader, layer.mesh.vertices);
    const std::optional<u8> alpha = fade_alpha(layer, time);
    const Vec3 eye = AXIS_Y * eye_height();
    float reach = 0.0f;
    for (sMeshVertex& vertex : layer.mesh.vertices) {
        vertex.diffuse = colour_with_alpha(light, alpha.value_or(colour_alpha(vertex.diffuse)));
        reach = std::max(reach, vec3_length(vertex.position - eye));
    }
    env_mesh_draw(layer.mesh, prim3d_node(Mat34{MAT3_IDENTITY, -eye} * sky_to_view(reach)));
}

// It stands on the world's floor in the fog's colour, and takes on the light's towards its top.
void draw_horizon(sEnvMesh& horizon, Colour fog)
{
    float reach = 0.0f;
    for (size_t top = 0; top < horizon.vertices.size(); top += 2) {
        sMeshVertex& bottom = horizon.vertices[top + 1];
        bottom.position.y = -eye_height();
        bottom.diffuse = horizon.vertices[top].diffuse = fog;
        reach = vec3_length(bottom.position);
    }
    env_mesh_draw(horizon, prim3d_node(sky_to_view(reach)));
}

// Answers whether its centre is on the screen.
bool project_satellite(sSatellite& satellite, const Vec3& centre)
{
    const sCamera& camera = *render_camera();
    if (centre.z < camera.near)
        return false;
    const Vec2 point = satellite.screen = {centre.x * camera.scale_x / centre.z + camera.centre_x,
                                           centre.y * camera.scale_y / centre.z + camera.centre_y};
    return point.x >= camera.left && point.x <= camera.right && point.y >= camera.top && point.y <= camera.bottom;
}

void draw_satellite(sSatellite& satellite, float progress, float distance)
{
    const sSatellitePlace place = satellite_place(satellite, progress, distance);
    satellite.current_colour = place.colour;
    if (satellite.light)
        satellite_shine(satellite, place);

    anim_shader_apply(satellite.shader, satellite.mesh.vertices);
    for (sMeshVertex& vertex : satellite.mesh.vertices) {
        vertex.diffuse = place.colour;
        vertex.specular = fog_specular(satellite.fog);
    }
    Mat34 billboard = {render_camera()->placement.rotation, place.direction * distance};
    mat3_scale_axes(billboard.rotation, {place.scale, place.scale, place.scale});
    const Mat34 to_view = billboard * sky_to_view(distance);
    env_mesh_draw(satellite.mesh, prim3d_node(to_view));
    satellite.visible = !satellite.lensflare || project_satellite(satellite, to_view.position);
}

void draw_satellites(sSky& sky, float time)
{
    const std::vector<sSkyEdgeStep>& steps = sky.layers.front().edge_steps;
    if (steps.empty())
        return;
    for (sSatellite& satellite : sky.satellites) {
        if (const std::optional<float> progress = satellite_progress(satellite, time))
            draw_satellite(satellite, *progress, steps.front().radius);
        else if (satellite.light)
            light_switch_off(*satellite.light);
    }
}

}  // namespace

void environment_draw(sWorldEnv& env, float time_of_day)
{
    sSky& sky = *env.sky;
    for (sSatellite& satellite : sky.satellites)
        satellite.visible = false;
    const sSkyColours colours = env_satellite_lighting(env, time_of_day);

    prim3d_set_view_matrix();
    const UnlitScope unlit;
    // The sky lies at the far plane, and the depth was cleared to it: only what masks the view holds it back.
    const DepthModeScope behind_all(DepthMode::TestOnly);
    const u32 fog_mode = rstate_get(RenderState::FogMode).word();
    render_set_fog_mode(FOG_VERTEX);
    render_set_fog_colour(colours.light);

    draw_horizon(sky.horizon, colours.fog);
    for (size_t index = 0; index < sky.layers.size(); ++index) {
        if (index == sky.nlayers_behind_satellites)
            draw_satellites(sky, time_of_day);
        if (is_current(sky.layers[index], time_of_day))
            draw_layer(sky.layers[index], time_of_day, colours.light);
    }

    render_set_fog_mode(fog_mode);
    render_set_fog_colour(colours.fog);
}

SkyDrawHook environment_set_draw_hook(sSky& sky, SkyDrawHook hook, Word user_word)
{
    sky.draw_hook_word = user_word;
    return std::exchange(sky.draw_hook, hook);
}
