// Plotting on the render target, without regard to the clip rectangle. Ends and corners are included, and `pixel` is
// in the target's format (surface_pack_colour). All of it is made of fills, which keep their order with 3-D drawing.
#pragma once

#include <span>

#include "Platform/Types.h"

struct sPoint {
    i32 x, y;

    friend constexpr bool operator==(sPoint, sPoint) = default;
};

struct sSegment {
    i32 x0, y0, x1, y1;

    friend constexpr bool operator==(sSegment, sSegment) = default;
};

// All four edges are inside it.
struct sClipRect {
    i32 left, top, right, bottom;

    constexpr bool holds(sPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

void px2d_pixel(i32 x, i32 y, u32 pixel);
void px2d_pixels(std::span<const sPoint> points, u32 pixel);

// These three draw nothing when an end lies before its start.
void px2d_hspan(i32 x0, i32 x1, i32 y, u32 pixel);
void px2d_vspan(i32 y0, i32 y1, i32 x, u32 pixel);
void px2d_rect_fill(i32 x0, i32 y0, i32 x1, i32 y1, u32 pixel);

void px2d_line(i32 x0, i32 y0, i32 x1, i32 y1, u32 pixel);

// How a line is drawn: px2d_line, or draw2d_line, which cuts it to the clip rectangle first.
using LineDrawer = void (*)(i32 x0, i32 y0, i32 x1, i32 y1, u32 pixel);

// The lines between neighbouring points, or the segments, each drawn by `line`.
void px2d_polyline(std::span<const sPoint> points, u32 pixel, LineDrawer line = px2d_line);
void px2d_lines(std::span<const sSegment> segments, u32 pixel, LineDrawer line = px2d_line);

// For polygons that no row crosses more than twice.
void px2d_polygon_fill(std::span<const sPoint> points, u32 pixel);

void px2d_circle(i32 x, i32 y, i32 radius, u32 pixel);
void px2d_circle_clipped(i32 x, i32 y, i32 radius, u32 pixel, const sClipRect& clip);
void px2d_circle_fill(i32 x, i32 y, i32 radius, u32 pixel);
