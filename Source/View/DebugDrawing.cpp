// Lines and outlines in the world, for the editor and for debugging.
#include "Source/View/DebugDrawing.h"

#include <numeric>

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Shapes/Shape.h"
#include "Source/View/GameDisplay.h"

namespace {

// The triangles of a polygon, by halving its outline again and again.
void bisect(std::vector<u16>& indices, u16 first, u16 last)
{
    if (last - first < 2)
        return;
    const u16 middle = std::midpoint(first, last);
    indices.insert(indices.end(), {first, middle, last});
    bisect(indices, first, middle);
    bisect(indices, middle, last);
}

}  // namespace

void debug_draw_lines(std::span<const Vec3> points, Colour colour)
{
    std::vector<sMeshVertex> vertices;
    for (const Vec3& point : points)
        vertices.push_back({point, AXIS_Y, colour, colour, {}});
    std::vector<u16> indices(points.size());
    std::iota(indices.begin(), indices.end(), u16{0});

    sVertexSource source;
    source.vertices = vertices;
    shader_apply(shader_diffuse);
    prim3d_draw_line_list(source, indices, prim3d_view(), VIEW_CLIP_ALL);
}

bool debug_draw_object_frame(const sCamera& camera, std::span<const Vec3> points, Colour colour)
{
    std::vector<sScreenVertex> vertices;
    for (const Vec3& point : points) {
        if (mat34_to_local(camera.placement, point).z < camera.near)
            return false;
        const Vec2 at = camera_project(camera, point);
        if (at.x < camera.left || at.x > camera.right || at.y < camera.top || at.y > camera.bottom)
            return false;
        vertices.push_back({at.x, at.y, 0.0f, 1.0f, colour, SPECULAR_NONE, {}});
    }
    std::vector<u16> indices;
    if (!points.empty())
        bisect(indices, 0, static_cast<u16>(points.size() - 1));
    shader_apply(shader_diffuse);
    drawprim_draw_indexed(Primitive::LineStrip, vertices, indices);
    return true;
}

void bounds_scale_radius(sBoundingSphere& bounds, float factor)
{
    bounds.radius *= factor;
}

void bounds_scale_radius_by_vector(sBoundingSphere& bounds, const Vec3& scale)
{
    bounds_scale_radius(bounds, std::max({scale.x, scale.y, scale.z}));
}
