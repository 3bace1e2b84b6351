// Small made-up landscapes for tests, fuzzers and benchmarks. Whoever includes this links UTILS/Forge.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Terrain/Render.h"
#include "SDK/Terrain/Terrain.h"
#include "UTILS/Forge/Terrain/Landscape.h"
#include "tests/Support/Sandbox.h"

constexpr const char* LANDSCAPE_INDEX = "area.td";
constexpr Colour NO_GROUND = 0xFFFF00FF;  // what `draw_terrain` clears to

// From 10 to 190 m, and like itself under no turn or mirror.
inline float rolling_hills(float x, float z)
{
    return 100.0f + 60.0f * std::sin(x / 410.0f + 1.0f) * std::cos(z / 290.0f)
           + 30.0f * std::sin((x + 2.0f * z) / 170.0f);
}

// Tiles of 2048 m, with 32 cells a side.
inline sLandscape small_landscape(std::function<float(float, float)> height = rolling_hills, u32 depth = 1)
{
    sLandscape landscape;
    landscape.size = static_cast<float>(2048 << depth);
    landscape.depth = depth;
    landscape.cells = 32;
    landscape.height = std::move(height);
    landscape.patch_sets = {{4, 0.0f}, {16, 1500.0f}};
    return landscape;
}

inline void write_terrain_files(const TerrainFiles& files)
{
    for (const auto& [name, bytes] : files)
        write_user_file(name, bytes);
}

inline void camera_look_at(sCamera& camera, const Vec3& eye, const Vec3& target)
{
    camera.placement = {mat3_look_along(target - eye), eye};
}

inline bool draw_terrain(sTerrain& terrain, float error_tolerance = 10.0f)
{
    render_clear(CLEAR_TARGET | CLEAR_DEPTH, {}, NO_GROUND);
    render_begin_scene();
    const bool drawn = terrain_render(terrain, error_tolerance);
    render_end_scene();
    return drawn;
}
