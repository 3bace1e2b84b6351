// The infrared view, in which everything is a shade of green.
#include "Source/View/Infrared.h"

#include "SDK/Environment/WorldEnv.h"
#include "SDK/Render/Particles/Particles.h"
#include "SDK/Terrain/Render.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Ground.h"

namespace {

constexpr Colour INFRARED_AMBIENT = 0xFF009600;

Vec3 infrared_ground_light(const Vec3& colour)
{
    return {0.0f, infrared_tint({1.0f, colour.x, colour.y, colour.z}).green, 0.0f};
}

}  // namespace

void ir_view_set(bool on)
{
    infrared_view = on;
    terrain_vertex_colour_hook = on ? infrared_ground_light : nullptr;
    particle_set_night_vision(on);
    if (world_env)
        world_env->night_vision = on ? std::optional(INFRARED_AMBIENT) : std::nullopt;
}
