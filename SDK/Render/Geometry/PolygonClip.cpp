// Cuts a convex polygon to a slab of space; first on x and then on z, to a rectangle.
#include "SDK/Render/Geometry/PolygonClip.h"

#include "SDK/Render/Geometry/Interpolate.h"

namespace {

struct sSlab {
    int axis;
    float min, max;
};

// Always from the corner within the bound, so that neighbouring polygons are cut at the very same point.
void add_cut(sClipPolygon& polygon, u16 within, u16 beyond, int axis, float bound)
{
    const sClipVertex a = polygon.vertices[within];
    const sClipVertex b = polygon.vertices[beyond];
    const float t = (bound - a.position[axis]) / (b.position[axis] - a.position[axis]);
    polygon.indices.push_back(static_cast<u16>(polygon.vertices.size()));
    polygon.vertices.push_back({
        .position = vec3_lerp(a.position, b.position, t),
        .normal = vec3_normalize_fast(vec3_lerp(a.normal, b.normal, t)),
        .diffuse = clip_colour_lerp(a.diffuse, b.diffuse, t),
        .specular = clip_colour_lerp(a.specular, b.specular, t),
        .uv = uv_lerp(a.uv, b.uv, t),
    });
}

// Appends what the edge adds to the outline: its cuts, then its end if that is inside.
void clip_edge(sClipPolygon& polygon, u16 from, u16 to, const sSlab& slab)
{
    const float start = polygon.vertices[from].position[slab.axis];
    const float end = polygon.vertices[to].position[slab.axis];
    if (start < slab.min && end >= slab.min)
        add_cut(polygon, to, from, slab.axis, slab.min);
    else if (start > slab.max && end <= slab.max)
        add_cut(polygon, to, from, slab.axis, slab.max);

    if (end < slab.min && start >= slab.min)
        add_cut(polygon, from, to, slab.axis, slab.min);
    else if (end > slab.max && start <= slab.max)
        add_cut(polygon, from, to, slab.axis, slab.max);
    else if (end >= slab.min && end <= slab.max)
        polygon.indices.push_back(to);
}

// The new outline is built behind the old one, which then goes.
void clip_to_slab(sClipPolygon& polygon, const sSlab& slab)
{
    const size_t corners = polygon.indices.size();
    for (size_t i = 0; i < corners; ++i)
        clip_edge(polygon, polygon.indices[(i + corners - 1) % corners], polygon.indices[i], slab);
    polygon.indices.erase(polygon.indices.begin(), polygon.indices.begin() + static_cast<std::ptrdiff_t>(corners));
}

}  // namespace

void clip_poly_x_range(sClipPolygon& polygon, float min, float max)
{
    clip_to_slab(polygon, {0, min, max});
}

void clip_poly_z_range(sClipPolygon& polygon, float min, float max)
{
    clip_to_slab(polygon, {2, min, max});
}
