// How much memory shapes take, measured around their loading and destruction for the statistics overlay.
#include "SDK/Render/Draw2d/ShapeStats.h"

#include "SDK/GEN/Memman/Memman.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Textures/Scratch.h"

namespace {

constexpr std::string_view NO_NAME = "Un - specified";

struct sMeasurement {
    i64 heap_used = 0, scratch_free = 0, video_free = 0;  // when the shape was begun
    i64 animation = 0, textures = 0;
    int destructions = 0;  // under way: one shape's may bring about another's
} measurement;

sShapeStats stats;

i64 heap_used()
{
    return static_cast<i64>(mem_heap_bytes_in_use(*mem_current_heap()));
}

i64 scratch_unused()
{
    return static_cast<i64>(scratch_remaining());
}

i64 video_free()
{
    return static_cast<i64>(display_get_video_memory().free);
}

}  // namespace

const sShapeStats& shape_stats()
{
    return stats;
}

void shape_stats_begin(std::string_view name)
{
    stats.name = name.empty() ? NO_NAME : name;
    measurement = {heap_used(), scratch_unused(), video_free()};
}

void shape_stats_end(bool update_last)
{
    const i64 memory = heap_used() - measurement.heap_used;
    const i64 video_memory = measurement.video_free - video_free();
    stats.total_memory += memory;
    stats.total_animation_memory += measurement.animation;
    stats.total_video_memory += video_memory;
    if (!update_last)
        return;
    stats.scratch = measurement.scratch_free - scratch_unused();
    stats.memory = memory;
    stats.animation_memory = measurement.animation;
    stats.texture_memory = measurement.textures;
    stats.video_memory = video_memory;
}

ShapeStatsPhase::ShapeStatsPhase(ShapePhase phase) : phase_(phase), used_at_start_(heap_used())
{
    if (phase == ShapePhase::Destruction)
        ++measurement.destructions;
}

ShapeStatsPhase::~ShapeStatsPhase()
{
    const i64 growth = heap_used() - used_at_start_;
    if (phase_ == ShapePhase::Textures)
        measurement.textures += growth;
    else if (phase_ == ShapePhase::Animation)
        (measurement.destructions > 0 ? stats.total_animation_memory : measurement.animation) += growth;
    else if (--measurement.destructions == 0)
        stats.total_memory += growth;
}
