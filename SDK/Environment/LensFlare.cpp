// A satellite's lens flare: a row of beads from it through the middle of the screen, and a glare over the whole view
// that grows as it nears the middle.
#include "SDK/Environment/LensFlare.h"

#include "SDK/Environment/Scopes.h"
#include "SDK/Environment/Sky.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/Frame.h"

namespace {

constexpr float GLARE_PEAK = 200.0f;  // of 255
constexpr float QUAD_Z = 0.0f;
constexpr float QUAD_RHW = 1.0f;

using Quad = std::array<sScreenVertex, QUAD_VERTEX_COUNT>;

void draw_quad(const Quad& quad, const sSimpleShader& shader, const sFlarePicture& picture)
{
    rstate_set_blend_program(shader.program);
    rstate_set_stage(0, StageState::Texture, picture.texture.get());
    drawprim_draw(Primitive::Triangles, quad);
}

// The last bead lies opposite the satellite.
void draw_beads(const sSatellite& satellite, Vec2 to_centre)
{
    const sLensFlare& flare = *satellite.lensflare;
    Vec2 point = satellite.screen;
    for (const sLensBead& bead : flare.beads) {
        point += to_centre * (2.0f / static_cast<float>(flare.beads.size()));
        const sScreenBox box = {point.x - bead.radius, point.y - bead.radius, 2.0f * bead.radius, 2.0f * bead.radius};
        Quad quad;
        screen_quad_clipped(quad, satellite.current_colour, box, bead.picture.uv, QUAD_Z, QUAD_RHW);
        draw_quad(quad, flare.shader, bead.picture);
    }
}

void draw_glare(const sCamera& camera, const sSatellite& satellite, Vec2 to_centre)
{
    const sLensGlare& glare = satellite.lensflare->glare;
    const float reach = glare.size * glare.size;
    const float nearness = reach - (to_centre.x * to_centre.x + to_centre.y * to_centre.y);
    const float intensity = nearness > 0.0f ? nearness * GLARE_PEAK / reach : 0.0f;
    if (!(intensity >= 1.0f))
        return;
    const Colour colour =
        colour_pack(colour_unpack(satellite.current_colour) * glare.tint, unit_to_byte(intensity / UINT8_MAX));
    const sScreenBox view = {camera.left, camera.top, camera.right - camera.left, camera.bottom - camera.top};
    Quad quad;
    screen_quad_textured(quad, colour, view, glare.picture.uv, QUAD_Z, QUAD_RHW);
    draw_quad(quad, glare.shader, glare.picture);
}

// The sky lies behind everything, so whatever was drawn over its centre since (the ground, a house, the cockpit's
// frame) hides it, and a flare without a sun to come from would lie on whatever is there.
bool is_seen(const sSatellite& satellite)
{
    return !render_pixel_covered(round_to_int(satellite.screen.x), round_to_int(satellite.screen.y));
}

void lensflare_draw(const sCamera& camera, const sSatellite& satellite)
{
    const Vec2 to_centre = Vec2{camera.centre_x, camera.centre_y} - satellite.screen;
    draw_beads(satellite, to_centre);
    draw_glare(camera, satellite, to_centre);
}

}  // namespace

void lensflare_draw_all(const sSky& sky)
{
    for (const sSatellite& satellite : sky.satellites) {
        if (satellite.visible && satellite.lensflare && is_seen(satellite)) {
            const UnlitScope unlit;
            lensflare_draw(*render_camera(), satellite);
        }
    }
    rstate_restore_defaults();
}
