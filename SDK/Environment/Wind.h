// The wind: layers by height that gust at random, and a few short-lived whirls near the camera.
#pragma once

#include <array>
#include <vector>

#include "SDK/GEN/Maths/Vector.h"

struct sTokenFile;
struct sWorldEnv;

struct sWindLayer {
    float max_height;
    Vec3 direction, direction_variation;
    float speed, speed_variation;
    float turbulence_probability;  // of a new whirl, in each frame
};

struct sWhirl {
    Vec3 centre;
    float radius;
    Vec3 axis;   // of any length
    float rate;  // radians a second
    float life;  // seconds

    bool active() const { return life > 0.0f; }
};

struct sWind {
    std::vector<sWindLayer> layers;  // the lowest first
    std::array<sWhirl, 4> whirls{};
};

bool wind_read(sWorldEnv& env, sTokenFile& file);

// Once for each frame that is drawn.
void wind_update(sWind& wind);

// How far the wind carries something at that place in this frame. Answers its speed: 0 inside a whirl.
float wind_at(const sWorldEnv& env, const Vec3& position, Vec3& displacement, bool use_whirls);
