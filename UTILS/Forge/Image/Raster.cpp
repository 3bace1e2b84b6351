// How much of each pixel a shape covers.
#include "UTILS/Forge/Image/Raster.h"

#include <algorithm>

namespace {

constexpr int LINES_PER_PIXEL = 8;  // coverage is exact along each line

struct sCrossing {
    float x;
    int winding;
};

// Cut to the limits, which also keeps the numbers within what an int holds.
sPixelArea bounds_of(const Outline& outline, sPixelArea limits)
{
    sPixelArea area = {limits.right, limits.bottom, limits.left, limits.top};
    for (const Polyline& polygon : outline) {
        for (const Vec2 point : polygon) {
            const float x = std::clamp<float>(point.x, limits.left, limits.right);
            const float y = std::clamp<float>(point.y, limits.top, limits.bottom);
            area = {std::min<int>(area.left, std::floor(x)), std::min<int>(area.top, std::floor(y)),
                    std::max<int>(area.right, std::ceil(x)), std::max<int>(area.bottom, std::ceil(y))};
        }
    }
    return area;
}

using Lines = std::vector<std::vector<sCrossing>>;

// In pixels from the area's corner.
void add_edge(Lines& lines, Vec2 from, Vec2 to)
{
    const auto line_at = [&](float y) {
        return static_cast<int>(std::clamp<float>(std::ceil(y * LINES_PER_PIXEL - 0.5f), 0, lines.size()));
    };
    const int end = line_at(std::max(from.y, to.y));
    for (int line = line_at(std::min(from.y, to.y)); line < end; ++line) {
        const float share = ((line + 0.5f) / LINES_PER_PIXEL - from.y) / (to.y - from.y);
        lines[line].push_back({from.x + (to.x - from.x) * share, to.y > from.y ? 1 : -1});
    }
}

Lines find_crossings(const Outline& outline, sPixelArea area)
{
    const Vec2 corner = {static_cast<float>(area.left), static_cast<float>(area.top)};
    Lines lines(static_cast<size_t>(area.bottom - area.top) * LINES_PER_PIXEL);
    for (const Polyline& polygon : outline) {
        for (size_t i = 0; i < polygon.size(); ++i)
            add_edge(lines, polygon[i] - corner, polygon[(i + 1) % polygon.size()] - corner);
    }
    return lines;
}

// `steps` holds how coverage changes from each pixel to the next, and is two longer than the row.
void add_line(std::vector<sCrossing>& crossings, std::span<float> steps)
{
    std::sort(crossings.begin(), crossings.end(), [](sCrossing a, sCrossing b) { return a.x < b.x; });
    int winding = 0;
    for (const sCrossing crossing : crossings) {
        const int change = (winding + crossing.winding != 0) - (winding != 0);
        winding += crossing.winding;
        const float x = std::clamp<float>(crossing.x, 0, steps.size() - 2);
        const auto pixel = static_cast<size_t>(x);
        steps[pixel] += change * (pixel + 1 - x) / LINES_PER_PIXEL;
        steps[pixel + 1] += change * (x - pixel) / LINES_PER_PIXEL;
    }
}

}  // namespace

void raster_fill(const Outline& outline, sPixelArea limits, const CoveredRow& row)
{
    const sPixelArea area = bounds_of(outline, limits);
    if (area.right <= area.left || area.bottom <= area.top)
        return;
    Lines lines = find_crossings(outline, area);
    const auto width = static_cast<size_t>(area.right - area.left);
    std::vector<float> coverage;
    for (int y = 0; y < area.bottom - area.top; ++y) {
        coverage.assign(width + 2, 0);
        for (int line = 0; line < LINES_PER_PIXEL; ++line)
            add_line(lines[y * LINES_PER_PIXEL + line], coverage);
        float sum = 0;
        for (float& step : coverage)
            step = std::clamp(sum += step, 0.0f, 1.0f);
        row(area.top + y, area.left, std::span(coverage).first(width));
    }
}
