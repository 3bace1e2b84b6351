// Rain or snow: drops in a volume that travels with the camera. One that comes too close splashes on the lens.
#pragma once

#include <span>

#include "SDK/Environment/AnimShader.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/GEN/Maths/Rand.h"
#include "SDK/Render/Particles/Particles.h"

struct sPrecipitation {
    sPrecipitation() = default;
    ~sPrecipitation() { particle_emitter_destroy(emitter); }

    PrecipitationKind kind = PrecipitationKind::Rain;
    u32 density = 1024;  // drops
    float drop_size = fast_sqrt(0.5f);
    float speed = 15.0f;  // times a drop's size, in metres a second
    float volume_radius = 60.0f;
    float volume_rel_height = 30.0f;  // above and below the camera
    float near_z_bias = 0.0f;         // drops splash from this much farther off
    sAnimShader shader;               // frame 0 is a drop, and any others are its splash
    sParticleEmitter* emitter = nullptr;

    bool respawn_all = true;
    Vec3 last_eye{};
    RandomGenerator random = {1};
};

// Adds one to the environment's list.
bool precip_read(sWorldEnv& env, sTokenFile& file);

// Snowflakes differ in size, and so in speed.
float precip_new_drop_size(sPrecipitation& precip);

// Moves the drops on by one frame, and draws them and all else that waits in the depth-sorted list. Does nothing
// unless the camera is over a loaded tile.
void precip_draw_pass(const sWorldEnv& env, sPrecipitation& precip);

// Clears the lens of the splashes whose centres lie within a convex outline on the screen, its corners in either turn:
// they fall again from the next pass on. Answers how many.
u32 precip_wipe(sPrecipitation& precip, std::span<const Vec2> outline);
