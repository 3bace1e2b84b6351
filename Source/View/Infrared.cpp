#include "Source/View/Infrared.h"

#include "SDK/Render/Particles/Particles.h"
#include "SDK/Terrain/Render.h"
#include "Source/View/SceneLights.h"

namespace {

// However dark the night, the ground is lit by this much green, and by its own brightness on top.
constexpr float GROUND_GLOW = 150.0f / 255.0f;

Vec3 infrared_ground_light(const Vec3& colour)
{
    return {0.0f, GROUND_GLOW + infrared_tint({1.0f, colour.x, colour.y, colour.z}).green, 0.0f};
}

}  // namespace

void ir_view_set(bool on)
{
    infrared_view = on;
    terrain_vertex_colour_hook = on ? infrared_ground_light : nullptr;
    particle_set_night_vision(on);
}
