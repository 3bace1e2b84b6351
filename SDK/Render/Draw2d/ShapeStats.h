// How much memory shapes take, measured around their loading and destruction for the statistics overlay.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Types.h"

// In bytes.
struct sShapeStats {
    // Of the last shape.
    std::string name;
    i64 scratch = 0;
    i64 memory = 0;  // includes the next two
    i64 animation_memory = 0;
    i64 texture_memory = 0;
    i64 video_memory = 0;

    i64 total_memory = 0;
    i64 total_animation_memory = 0;
    i64 total_video_memory = 0;
};

const sShapeStats& shape_stats();

void shape_stats_begin(std::string_view name = {});

// The totals always grow; `update_last` says whether this becomes the last shape.
void shape_stats_end(bool update_last = true);

// An animation phase inside a destruction measures the animation's share of what is freed.
enum class ShapePhase { Animation, Textures, Destruction };

// Measures a phase for as long as it lives.
class ShapeStatsPhase {
public:
    explicit ShapeStatsPhase(ShapePhase phase);
    ShapeStatsPhase(const ShapeStatsPhase&) = delete;
    ~ShapeStatsPhase();

private:
    ShapePhase phase_;
    i64 used_at_start_;
};
