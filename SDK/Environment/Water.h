// Water: flat layers, drawn over the terrain's patches that ask for it. The ground hides them where it is higher.
#pragma once

#include "SDK/Environment/AnimShader.h"
#include "SDK/Environment/EnvMesh.h"

struct sTerrain;
struct sWorldEnv;

struct sWaterLayer {
    float height = 0.0f;
    std::optional<u32> reflected_sky_layer;  // whose texture coordinates it takes
    sAnimShader shader;
    sEnvMesh mesh;  // one quad, which stands for that of every patch
};

struct sWater {
    float wave_height = 0.0f;
    float wave_speed = 0.0f;  // its sign is the way that the waves are going
    std::vector<sWaterLayer> layers;
};

bool env_read_water(sWorldEnv& env, sTokenFile& file);

// The first layer is drawn before the ground, and the others after it.
void water_attach(sWorldEnv& env, sTerrain& terrain);

// Once for each frame: rocks the quads about their diagonals, and animates them.
void water_update(sWater& water);
