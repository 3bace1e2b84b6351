// Lines, fills and pictures on the render target, cut to the clip rectangle. Ends and corners are included, and `pixel`
// is in the target's format (surface_pack_colour).
#pragma once

#include "SDK/Render/Display/Surface.h"
#include "SDK/Render/Draw2d/Pixels.h"

void draw2d_set_clip(const sClipRect& clip);
sClipRect draw2d_get_clip();

// Moves the ends into the clip rectangle. False when no part of the line lies in it.
bool draw2d_clip_line(sSegment& line);

void draw2d_line(i32 x0, i32 y0, i32 x1, i32 y1, u32 pixel);
void draw2d_hline(i32 x0, i32 x1, i32 y, u32 pixel);
void draw2d_vline(i32 y0, i32 y1, i32 x, u32 pixel);
void draw2d_polyline(std::span<const sPoint> points, u32 pixel);
void draw2d_lines(std::span<const sSegment> segments, u32 pixel);
void draw2d_fill_rect(i32 x0, i32 y0, i32 x1, i32 y1, u32 pixel);
void draw2d_polygon(std::span<const sPoint> points, u32 pixel);

// The flags are BLIT_ ones. Without `from`, the whole image.
void draw2d_blit(i32 x, i32 y, sSurface& image);
void draw2d_blit_part(i32 x, i32 y, sSurface& image, u32 flags, std::optional<sRect> from = {});
void draw2d_blit_rect(const sRect& to, sSurface& image, std::optional<sRect> from = {}, u32 flags = BLIT_STRETCH);
