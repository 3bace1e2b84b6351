// The sky: a horizon band, then domes one over the other, with the satellites somewhere among them. It is centred on
// the eye and drawn first, without depth.
#pragma once

#include "SDK/Environment/Satellite.h"

constexpr u32 SKY_FACES = 8;  // round a dome and round the horizon
constexpr u32 MAX_SKY_EDGE_STEPS = 256;

struct sSkyEdgeStep {
    float height, radius;
};

// A flat top, and rings from there down to the rim.
struct sSkyLayer {
    sSkyEdgeStep top = {1000.0f, 1000.0f};
    std::vector<sSkyEdgeStep> edge_steps;
    float fadein_start = 0.0f, fadein_end = 0.0f;    // it shows from these in the evening
    float fadeout_start = 0.0f, fadeout_end = 0.0f;  // to these in the morning
    sAnimShader shader;
    sEnvMesh mesh;  // vertex 0 is the apex
};

struct sSky;
using SkyDrawHook = void (*)(sSky& sky, Word user_word);

struct sSky {
    std::vector<sSkyLayer> layers;
    std::optional<u32> nlayers_behind_satellites;
    sShaderRef horizon_shader;
    sEnvMesh horizon;  // pairs of vertices: a top, then a bottom
    std::vector<sSatellite> satellites;

    SkyDrawHook draw_hook = nullptr;
    Word draw_hook_word = 0;
};

bool env_read_sky(sWorldEnv& env, sTokenFile& file);

// Both need a layer with edge steps; the dome also needs its shader.
void sky_layer_build_mesh(sSkyLayer& layer);
sEnvMesh sky_horizon_build_mesh(const sSkyLayer& first_layer);

// Draws the sky for the current camera, and sets the lights and the fog's colour for what follows.
void environment_draw(sWorldEnv& env, float time_of_day);

// The hook runs in each view, after the world and before the lens flares: it may hide a satellite's flare by clearing
// its `visible`. Answers the hook that was there.
SkyDrawHook environment_set_draw_hook(sSky& sky, SkyDrawHook hook, Word user_word);
