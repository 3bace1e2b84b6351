// The optional ".dis" file beside a shape, which chooses the levels of detail to keep and their switch distances.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Types.h"

class ShapeReader;

class DistanceTable {
public:
    // False only for a file that is there and damaged.
    bool load_beside(std::string_view shape_path);

    // Ask for the levels in the file's order. Nothing for a level that is to be dropped.
    std::optional<float> switch_distance(u32 level, float file_distance);

private:
    struct sRow {
        i32 level;  // ANY_LEVEL goes by the lower bound
        float lower_bound, distance;
    };

    bool read_table(ShapeReader& in);

    bool in_use_ = false;
    std::vector<sRow> rows_;
    size_t cursor_ = 0;
};
