// The sun, the moon and their like: pictures that cross the sky by the time of day, and may light the world.
#pragma once

#include "SDK/Environment/AnimShader.h"
#include "SDK/Environment/EnvMesh.h"
#include "SDK/Environment/LensFlare.h"
#include "SDK/GEN/Base/TimeUnits.h"
#include "SDK/Render/Lights/Light.h"

struct sWorldEnv;

struct sArcColours {
    Colour rise, high, set;
};

struct sSatellite {
    float low_scale = 500.0f, high_scale = 500.0f;  // half its width, at the horizon and overhead
    float rise_position = 0.0f;                     // a heading
    float rise_time = 6 * SECONDS_PER_HOUR;         // times of day are seconds since midnight
    float set_time = 18 * SECONDS_PER_HOUR;
    float fade_time = 2400.0f;  // of its light, before it rises and after it sets
    sArcColours directional = {0, COLOUR_WHITE, 0};
    sArcColours ambient = {0xFF202020, 0xFF808080, 0xFF202020};
    u8 fog = 255;  // clear air
    Ref<sLight> light;
    sAnimShader shader;
    sEnvMesh mesh;
    std::optional<sLensFlare> lensflare;

    // As of the last view that was drawn.
    bool visible = false;  // it is up and, if it has a lens flare, on the screen
    Colour current_colour = 0;
    Vec2 screen{};

    bool crosses_midnight() const { return rise_time > set_time; }
};

bool env_read_satellite(sWorldEnv& env, sSatellite& satellite, sTokenFile& file);

// How far along its arc it is, from 0 to 1; nothing while it is down.
std::optional<float> satellite_progress(const sSatellite& satellite, float time_of_day);

struct sSatellitePlace {
    Vec3 direction;  // towards it
    float scale;
    Colour colour;
};

// It rises from just below the horizon, and passes overhead. `distance` is how far off it is drawn.
sSatellitePlace satellite_place(const sSatellite& satellite, float progress, float distance);

// Points its light, and makes it the primary one.
void satellite_shine(sSatellite& satellite, const sSatellitePlace& place);

struct sSkyColours {
    Colour light;  // the sum of the directional lights, in which the sky is drawn
    Colour fog;
};

// Also sets the ambient light. The environment must have a sky.
sSkyColours env_satellite_lighting(const sWorldEnv& env, float time_of_day);
