// The six screen vertices (two triangles) of an upright rectangle, placed so that texels fall on pixels.
#include "SDK/Render/Draw2d/ScreenQuad.h"

#include <algorithm>

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"

namespace {

void clip_span(float& start, float& length, float& first, float& last, float low, float high)
{
    const float from = std::min(std::max(start, low), high);
    const float to = std::min(std::max(start + length, low), high);
    if (from == start && to == start + length)
        return;
    const float slope = length != 0 ? (last - first) / length : 0;
    last = first + (to - start) * slope;
    first += (from - start) * slope;
    start = from;
    length = to - from;
}

}  // namespace

bool screen_box_clip(sScreenBox& box, sUvBox& uv, sScreenBox limits)
{
    clip_span(box.x, box.width, uv.s0, uv.s1, limits.x, limits.x + limits.width);
    clip_span(box.y, box.height, uv.t0, uv.t1, limits.y, limits.y + limits.height);
    return box.width > 0 && box.height > 0;
}

void screen_quad_textured(QuadVertices vertices, Colour colour, sScreenBox box, sUvBox uv, float z, float rhw)
{
    const float left = box.x + PIXEL_CORNER_OFFSET, right = left + box.width;
    const float top = box.y + PIXEL_CORNER_OFFSET, bottom = top + box.height;
    const auto corner = [&](float x, float y, Vec2 st) {
        return sScreenVertex{x, y, z, rhw, colour, SPECULAR_NONE, st};
    };
    vertices[0] = vertices[5] = corner(left, top, {uv.s0, uv.t0});
    vertices[1] = corner(right, top, {uv.s1, uv.t0});
    vertices[2] = vertices[3] = corner(right, bottom, {uv.s1, uv.t1});
    vertices[4] = corner(left, bottom, {uv.s0, uv.t1});
}

void screen_quad_plain(QuadVertices vertices, Colour colour, sScreenBox box, float z, float rhw)
{
    screen_quad_textured(vertices, colour, box, {}, z, rhw);
}

void screen_quad_clipped(QuadVertices vertices, Colour colour, sScreenBox box, sUvBox uv, float z, float rhw)
{
    if (const sCamera* camera = render_camera())
        screen_box_clip(box, uv, {-PIXEL_CORNER_OFFSET, -PIXEL_CORNER_OFFSET, camera->right, camera->bottom});
    screen_quad_textured(vertices, colour, box, uv, z, rhw);
}
