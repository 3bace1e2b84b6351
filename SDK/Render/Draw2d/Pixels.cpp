// Plotting on the render target, without regard to the clip rectangle.
#include "SDK/Render/Draw2d/Pixels.h"

#include <climits>
#include <cstdlib>

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/Surface.h"

namespace {

constexpr int FRACTION_BITS = 16;
constexpr i64 FIXED_ONE = 1 << FRACTION_BITS;

// Calls `run(first, last, across)` for each straight run of the line, counted from its start.
template <class Run>
void walk_line(i32 long_side, i32 short_side, Run run)
{
    i32 error = long_side / 2, first = 0, across = 0;
    for (i32 along = 0; along <= long_side; ++along) {
        error -= short_side;
        if (error < 0 || along == long_side) {
            run(first, along, across++);
            first = along + 1;
            error += long_side;
        }
    }
}

// Calls `plot(a, b)` along one eighth of the circle, from the top.
template <class Plot>
void walk_circle(i32 radius, Plot plot)
{
    i32 a = 0, b = radius, decision = 2 - 2 * radius;
    plot(a, b);
    while (a < b) {
        const bool level = decision < 0 && 2 * (decision + b) - 1 <= 0;
        const bool upright = decision > 0 && 2 * (decision - a) - 1 > 0;
        if (!upright)
            decision += 2 * ++a + 1;
        if (!level)
            decision += 1 - 2 * --b;
        plot(a, b);
    }
}

struct sRowExtent {
    i32 left = INT_MAX, right = INT_MIN;

    void include(i32 x)
    {
        left = std::min(left, x);
        right = std::max(right, x);
    }
};

void add_edge(std::span<sRowExtent> rows, i32 top, sPoint from, sPoint to)
{
    const i32 row_count = std::abs(to.y - from.y) + 1;
    const bool descends = to.y > from.y;
    const i64 step = (to.x - from.x) * ((FIXED_ONE + row_count / 2) / row_count);
    i64 x = from.x * FIXED_ONE + (descends ? FIXED_ONE - 1 : 0);
    for (i32 row = 0; row < row_count; ++row, x += step)
        rows[from.y - top + (descends ? row : -row)].include(static_cast<i32>(x >> FRACTION_BITS));
}

}  // namespace

void px2d_rect_fill(i32 x0, i32 y0, i32 x1, i32 y1, u32 pixel)
{
    if (sSurface* target = render_target(); target && x0 <= x1 && y0 <= y1)
        surface_fill_rect(*target, {x0, y0, x1 - x0 + 1, y1 - y0 + 1}, pixel, render_target_level());
}

void px2d_pixel(i32 x, i32 y, u32 pixel)
{
    px2d_rect_fill(x, y, x, y, pixel);
}

void px2d_pixels(std::span<const sPoint> points, u32 pixel)
{
    for (const sPoint point : points)
        px2d_pixel(point.x, point.y, pixel);
}

void px2d_hspan(i32 x0, i32 x1, i32 y, u32 pixel)
{
    px2d_rect_fill(x0, y, x1, y, pixel);
}

void px2d_vspan(i32 y0, i32 y1, i32 x, u32 pixel)
{
    px2d_rect_fill(x, y0, x, y1, pixel);
}

void px2d_line(i32 x0, i32 y0, i32 x1, i32 y1, u32 pixel)
{
    if (x0 > x1)
        return px2d_line(x1, y1, x0, y0, pixel);
    const i32 width = x1 - x0, height = std::abs(y1 - y0);
    const auto row = [&](i32 step) { return y1 < y0 ? y0 - step : y0 + step; };
    if (width > height) {
        walk_line(width, height,
                  [&](i32 first, i32 last, i32 step) { px2d_hspan(x0 + first, x0 + last, row(step), pixel); });
    } else {
        walk_line(height, width, [&](i32 first, i32 last, i32 step) {
            px2d_vspan(std::min(row(first), row(last)), std::max(row(first), row(last)), x0 + step, pixel);
        });
    }
}

void px2d_polyline(std::span<const sPoint> points, u32 pixel, LineDrawer line)
{
    for (size_t i = 1; i < points.size(); ++i)
        line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, pixel);
}

void px2d_lines(std::span<const sSegment> segments, u32 pixel, LineDrawer line)
{
    for (const sSegment& segment : segments)
        line(segment.x0, segment.y0, segment.x1, segment.y1, pixel);
}

void px2d_polygon_fill(std::span<const sPoint> points, u32 pixel)
{
    if (points.empty())
        return;
    const auto [top, bottom] =
        std::minmax_element(points.begin(), points.end(), [](sPoint a, sPoint b) { return a.y < b.y; });
    if (top->y == bottom->y)
        return px2d_polyline(points, pixel);

    std::vector<sRowExtent> rows(bottom->y - top->y + 1);
    sPoint from = points.back();
    for (const sPoint to : points) {
        if (to.y != from.y)
            add_edge(rows, top->y, from, to);
        from = to;
    }
    i32 y = top->y;
    for (const sRowExtent row : rows)
        px2d_hspan(row.left, row.right, y++, pixel);
}

void px2d_circle(i32 x, i32 y, i32 radius, u32 pixel)
{
    px2d_circle_clipped(x, y, radius, pixel, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
}

void px2d_circle_clipped(i32 x, i32 y, i32 radius, u32 pixel, const sClipRect& clip)
{
    walk_circle(radius, [&](i32 a, i32 b) {
        for (const sPoint offset : {sPoint{a, b}, {-a, b}, {a, -b}, {-a, -b}, {b, a}, {-b, a}, {b, -a}, {-b, -a}}) {
            if (clip.holds({x + offset.x, y + offset.y}))
                px2d_pixel(x + offset.x, y + offset.y, pixel);
        }
    });
}

void px2d_circle_fill(i32 x, i32 y, i32 radius, u32 pixel)
{
    walk_circle(radius, [&](i32 a, i32 b) {
        for (const sPoint reach : {sPoint{a, b}, {a, -b}, {b, a}, {b, -a}})
            px2d_hspan(x - reach.x, x + reach.x, y + reach.y, pixel);
    });
}
