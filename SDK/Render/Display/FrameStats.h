// What the renderer counts during a scene. `render_end_scene` completes the figures, shows them to
// `hook_end_of_frame` and clears them.
#pragma once

#include <algorithm>
#include <array>

#include "Platform/Gpu/Pipeline.h"

struct sPrimitiveCount {
    u32 elements = 0;  // indices, or vertices where there are none
    u32 calls = 0;
};

struct sFrameStats {
    sPrimitiveCount& of(Primitive primitive) { return primitives[static_cast<size_t>(primitive)]; }

    std::array<sPrimitiveCount, static_cast<size_t>(Primitive::TriangleFan) + 1> primitives{};
    u32 blend_switches = 0;  // blending turned on or off
    u32 texture_changes = 0;
    u32 texture_bytes = 0;  // of the textures that were bound, each counted once

    u32 lit_vertices = 0;
    u32 lights_applied = 0;
    u32 fewest_lights = UINT32_MAX;  // on one vertex
    u32 most_lights = 0;

    // Worked out by stats_collect_frame.
    u32 triangles = 0;
    float memory_percent = 0.0f;
    float lights_per_vertex = 0.0f;
};

inline sFrameStats frame_stats;

// For the lighting: `vertices` vertices were each lit by `lights` lights.
inline void stats_count_lighting(u32 vertices, u32 lights)
{
    frame_stats.lit_vertices += vertices;
    frame_stats.lights_applied += vertices * lights;
    frame_stats.fewest_lights = std::min(frame_stats.fewest_lights, lights);
    frame_stats.most_lights = std::max(frame_stats.most_lights, lights);
}

void stats_collect_frame();
void stats_reset_frame();
