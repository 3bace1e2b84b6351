// How much of each pixel a shape covers.
#pragma once

#include <functional>

#include "UTILS/Forge/Image/Outline.h"

// The pixels from `left`, `top` up to but not including `right`, `bottom`.
struct sPixelArea {
    int left, top, right, bottom;
};

// Given a row, its first pixel, and that and the following pixels' coverage of 0 to 1.
using CoveredRow = std::function<void(int y, int x, std::span<const float> coverage)>;

void raster_fill(const Outline& outline, sPixelArea limits, const CoveredRow& row);
