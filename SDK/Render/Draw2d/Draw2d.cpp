// Lines, fills and pictures on the render target, cut to the clip rectangle.
#include "SDK/Render/Draw2d/Draw2d.h"

#include "SDK/Render/Display/Frame.h"

namespace {

sClipRect clip_rect = {};

// The clip rectangle may be larger than the target.
sClipRect visible_rect()
{
    const sSurface* target = render_target();
    const sRect bounds = target ? target->bounds(render_target_level()) : sRect{};
    return {std::max(clip_rect.left, 0), std::max(clip_rect.top, 0), std::min(clip_rect.right, bounds.width - 1),
            std::min(clip_rect.bottom, bounds.height - 1)};
}

// The two edges of a rectangle that bound one coordinate.
struct sBand {
    i32 sPoint::*bounded;
    i32 sPoint::*other;
    i32 low, high;
};

std::array<sBand, 2> bands_of(const sClipRect& rect)
{
    return {{{&sPoint::x, &sPoint::y, rect.left, rect.right}, {&sPoint::y, &sPoint::x, rect.top, rect.bottom}}};
}

// Moves `end` along the line until it is inside. In doubles, as a projected point can lie very far off.
sPoint brought_inside(sPoint end, sPoint towards, const sBand& band)
{
    const i32 edge = std::clamp(end.*band.bounded, band.low, band.high);
    if (edge != end.*band.bounded) {
        const double from = end.*band.bounded, other = end.*band.other;
        const auto shift =
            static_cast<i64>((edge - from) * (towards.*band.other - other) / (towards.*band.bounded - from));
        end.*band.other = static_cast<i32>(end.*band.other + shift);
        end.*band.bounded = edge;
    }
    return end;
}

bool clip_edge(sPoint& a, sPoint& b, const sBand& band)
{
    const auto [least, most] = std::minmax(a.*band.bounded, b.*band.bounded);
    if (most < band.low || least > band.high || band.low > band.high)
        return false;
    a = brought_inside(a, b, band);
    b = brought_inside(b, a, band);
    return true;
}

std::vector<sPoint> clip_polygon(const std::vector<sPoint>& points, const sBand& band)
{
    std::vector<sPoint> clipped;
    for (size_t i = 0; i < points.size(); ++i) {
        sPoint from = points[(i + points.size() - 1) % points.size()], to = points[i];
        if (!clip_edge(from, to, band))
            continue;
        clipped.push_back(from);
        if (to != points[i])
            clipped.push_back(to);
    }
    return clipped;
}

// One direction of a copy.
struct sBlitSpan {
    i32 &to, &to_length, &from, &from_length;
};

bool clip_blit(sBlitSpan span, i32 low, i32 high, bool mirrored)
{
    const i64 before = std::max<i64>(0, i64{low} - span.to);
    const i64 after = std::max<i64>(0, i64{span.to} + span.to_length - 1 - high);
    if (before + after >= span.to_length)
        return false;
    const auto in_source = [&](i64 overhang) { return static_cast<i32>(overhang * span.from_length / span.to_length); };
    span.from += in_source(mirrored ? after : before);
    span.from_length -= in_source(before) + in_source(after);
    span.to += static_cast<i32>(before);
    span.to_length -= static_cast<i32>(before + after);
    return true;
}

}  // namespace

void draw2d_set_clip(const sClipRect& clip)
{
    clip_rect = clip;
}

sClipRect draw2d_get_clip()
{
    return clip_rect;
}

bool draw2d_clip_line(sSegment& line)
{
    sPoint a = {line.x0, line.y0}, b = {line.x1, line.y1};
    for (const sBand& band : bands_of(visible_rect())) {
        if (!clip_edge(a, b, band))
            return false;
    }
    line = {a.x, a.y, b.x, b.y};
    return true;
}

void draw2d_line(i32 x0, i32 y0, i32 x1, i32 y1, u32 pixel)
{
    if (y0 == y1)
        return draw2d_hline(x0, x1, y0, pixel);
    if (x0 == x1)
        return draw2d_vline(y0, y1, x0, pixel);
    if (sSegment line = {x0, y0, x1, y1}; draw2d_clip_line(line))
        px2d_line(line.x0, line.y0, line.x1, line.y1, pixel);
}

void draw2d_hline(i32 x0, i32 x1, i32 y, u32 pixel)
{
    draw2d_fill_rect(x0, y, x1, y, pixel);
}

void draw2d_vline(i32 y0, i32 y1, i32 x, u32 pixel)
{
    draw2d_fill_rect(x, y0, x, y1, pixel);
}

void draw2d_polyline(std::span<const sPoint> points, u32 pixel)
{
    px2d_polyline(points, pixel, draw2d_line);
}

void draw2d_lines(std::span<const sSegment> segments, u32 pixel)
{
    px2d_lines(segments, pixel, draw2d_line);
}

void draw2d_fill_rect(i32 x0, i32 y0, i32 x1, i32 y1, u32 pixel)
{
    const sClipRect visible = visible_rect();
    px2d_rect_fill(std::max(std::min(x0, x1), visible.left), std::max(std::min(y0, y1), visible.top),
                   std::min(std::max(x0, x1), visible.right), std::min(std::max(y0, y1), visible.bottom), pixel);
}

void draw2d_polygon(std::span<const sPoint> points, u32 pixel)
{
    constexpr size_t TRIANGLE = 3;
    std::vector<sPoint> polygon(points.begin(), points.end());
    for (const sBand& band : bands_of(visible_rect()))
        polygon = clip_polygon(polygon, band);
    if (polygon.size() >= TRIANGLE)
        px2d_polygon_fill(polygon, pixel);
}

void draw2d_blit(i32 x, i32 y, sSurface& image)
{
    draw2d_blit_part(x, y, image, 0);
}

void draw2d_blit_part(i32 x, i32 y, sSurface& image, u32 flags, std::optional<sRect> from)
{
    draw2d_blit_rect({x, y, 0, 0}, image, from, flags & ~BLIT_STRETCH);
}

void draw2d_blit_rect(const sRect& to, sSurface& image, std::optional<sRect> from, u32 flags)
{
    sRect source = from.value_or(image.bounds());
    sRect place = {to.x, to.y, flags & BLIT_STRETCH_X ? to.width : source.width,
                   flags & BLIT_STRETCH_Y ? to.height : source.height};
    const sClipRect visible = visible_rect();
    if (clip_blit({place.x, place.width, source.x, source.width}, visible.left, visible.right, flags & BLIT_MIRROR_X)
        && clip_blit({place.y, place.height, source.y, source.height}, visible.top, visible.bottom,
                     flags & BLIT_MIRROR_Y))
        surface_blit(*render_target(), render_target_level(), place, image, 0, source, flags);
}
