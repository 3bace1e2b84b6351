// What the renderer counts during a scene.
#include "SDK/Render/Display/FrameStats.h"

#include "SDK/GEN/Memman/Memman.h"

namespace {

// A strip or a fan has two vertices more than it has triangles.
u32 connected_triangles(const sPrimitiveCount& count)
{
    return count.elements - std::min(2 * count.calls, count.elements);
}

float heap_percent_used()
{
    const sHeap* heap = mem_current_heap();
    return heap ? 100.0f * static_cast<float>(mem_heap_bytes_in_use(*heap)) / static_cast<float>(mem_heap_size(*heap))
                : 0.0f;
}

}  // namespace

void stats_collect_frame()
{
    sFrameStats& stats = frame_stats;
    stats.triangles = stats.of(Primitive::Triangles).elements / 3
                      + connected_triangles(stats.of(Primitive::TriangleStrip))
                      + connected_triangles(stats.of(Primitive::TriangleFan));
    stats.memory_percent = heap_percent_used();
    if (stats.lit_vertices > 0)
        stats.lights_per_vertex = static_cast<float>(stats.lights_applied) / static_cast<float>(stats.lit_vertices);
}

void stats_reset_frame()
{
    frame_stats = {};
}
