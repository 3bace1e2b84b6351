// Cuts lines and triangles of the vertex batch to the view volume: by near and far, left and right, then top and
// bottom.
#include "SDK/Render/Geometry/Clip.h"

#include "SDK/Render/Geometry/Interpolate.h"
#include "SDK/Render/Geometry/VertexBatch.h"

namespace {

// A vertex names only the first limit that it breaks. That is enough, as the pairs are taken in the order of the tests.
constexpr u32 PLANE_PAIRS[] = {OUTCODE_NEAR | OUTCODE_FAR, OUTCODE_LEFT | OUTCODE_RIGHT, OUTCODE_TOP | OUTCODE_BOTTOM};

using IndexList = std::vector<u16>;

// What is left of one line or triangle, in order.
struct sOutline {
    void add(u16 index) { corners[count++] = index; }

    std::array<u16, 5> corners;
    size_t count = 0;
};

// Rounding may put an end a hair on the wrong side, or both ends on the plane.
float fraction_of(float part, float whole)
{
    const float fraction = part / whole;
    return fraction > 0.0f ? std::min(fraction, 1.0f) : 0.0f;
}

// Where the edge meets the plane on which the axis is slope * z.
float side_fraction(const Vec3& a, const Vec3& b, int axis, float slope)
{
    return fraction_of(a[axis] - slope * a.z, slope * (b.z - a.z) - (b[axis] - a[axis]));
}

struct sCut {
    float fraction;
    sViewVertex view;
    sScreenPoint screen;
};

sCut cut_at_depth(const sCamera& camera, const Vec3& a, const Vec3& b, float depth, float screen_z)
{
    const float fraction = fraction_of(depth - a.z, b.z - a.z);
    Vec3 position = vec3_lerp(a, b, fraction);
    position.z = depth;
    sScreenPoint screen = project_view_point(camera, position);
    screen.z = screen_z;
    return {fraction, {position, outcode_on_screen(camera, screen)}, screen};
}

sCut cut_at_x(const sCamera& camera, const Vec3& a, const Vec3& b, float slope, float limit)
{
    const float fraction = side_fraction(a, b, 0, slope);
    Vec3 position = vec3_lerp(a, b, fraction);
    position.x = slope * position.z;
    sScreenPoint screen = project_view_point(camera, position);
    screen.x = limit;
    return {fraction, {position, outcode_of_y(camera, screen.y)}, screen};
}

sCut cut_at_y(const sCamera& camera, const Vec3& a, const Vec3& b, float slope, float limit)
{
    const float fraction = side_fraction(a, b, 1, slope);
    Vec3 position = vec3_lerp(a, b, fraction);
    position.y = slope * position.z;
    sScreenPoint screen = project_view_point(camera, position);
    screen.y = limit;
    return {fraction, {position, OUTCODE_INSIDE}, screen};
}

sCut cut_at(const sCamera& camera, const Vec3& a, const Vec3& b, u32 plane)
{
    switch (plane) {
    case OUTCODE_NEAR: return cut_at_depth(camera, a, b, camera.near, 0.0f);
    case OUTCODE_FAR: return cut_at_depth(camera, a, b, camera.far, 1.0f);
    case OUTCODE_LEFT: return cut_at_x(camera, a, b, camera.left_slope, camera.left);
    case OUTCODE_RIGHT: return cut_at_x(camera, a, b, camera.right_slope, camera.right);
    case OUTCODE_TOP: return cut_at_y(camera, a, b, camera.top_slope, camera.top);
    default: return cut_at_y(camera, a, b, camera.bottom_slope, camera.bottom);
    }
}

// Always from the end within the plane, so that two triangles cut their shared edge at the very same point.
u16 clip_edge(u16 within, u16 beyond, u32 plane)
{
    sVertexBatch& batch = vertex_batch;
    const sCut cut = cut_at(*batch.camera, batch.view[within].position, batch.view[beyond].position, plane);
    const u16 index = static_cast<u16>(batch.count++);
    batch.view[index] = cut.view;
    batch.place(index, cut.screen);

    const sScreenVertex& a = batch.screen(within);
    const sScreenVertex& b = batch.screen(beyond);
    batch.screen(index).diffuse = clip_colour_lerp(a.diffuse, b.diffuse, cut.fraction);
    batch.screen(index).specular = clip_colour_lerp(a.specular, b.specular, cut.fraction);
    for (u32 set = 0; set < batch.uv_sets; ++set)
        batch.uvs(index)[set] = uv_lerp(batch.uvs(within)[set], batch.uvs(beyond)[set], cut.fraction);
    return index;
}

u32 side_of(u16 index, u32 planes)
{
    return vertex_batch.view[index].outcode & planes;
}

// The edge's start if that is inside, then the points where it comes in and goes out.
void trace_edge(sOutline& outline, u16 from, u16 to, u32 planes)
{
    const u32 from_side = side_of(from, planes);
    const u32 to_side = side_of(to, planes);
    if (!from_side)
        outline.add(from);
    if (from_side == to_side)
        return;
    if (from_side)
        outline.add(clip_edge(to, from, from_side));
    if (to_side)
        outline.add(clip_edge(from, to, to_side));
}

void clip_triangle(const u16* corners, u32 planes, IndexList& out)
{
    sOutline outline;
    trace_edge(outline, corners[0], corners[1], planes);
    trace_edge(outline, corners[1], corners[2], planes);
    trace_edge(outline, corners[2], corners[0], planes);
    for (size_t i = 2; i < outline.count; ++i) {
        out.push_back(outline.corners[0]);
        out.push_back(outline.corners[i - 1]);
        out.push_back(outline.corners[i]);
    }
}

void clip_line(const u16* ends, u32 planes, IndexList& out)
{
    sOutline outline;
    trace_edge(outline, ends[0], ends[1], planes);
    if (!side_of(ends[1], planes))
        outline.add(ends[1]);
    for (size_t i = 0; i < outline.count; ++i)
        out.push_back(outline.corners[i]);
}

u32 planes_broken(std::span<const u16> indices)
{
    u32 planes = 0;
    for (const u16 index : indices)
        planes |= vertex_batch.view[index].outcode;
    return planes;
}

template <size_t CORNERS, void clip_one(const u16*, u32, IndexList&)>
std::span<const u16> clip_list(std::span<const u16> indices)
{
    static std::array<IndexList, std::size(PLANE_PAIRS)> results;
    for (size_t stage = 0; stage < results.size(); ++stage) {
        if (!(planes_broken(indices) & PLANE_PAIRS[stage]))
            continue;
        results[stage].clear();
        for (size_t i = 0; i + CORNERS <= indices.size(); i += CORNERS)
            clip_one(&indices[i], PLANE_PAIRS[stage], results[stage]);
        indices = results[stage];
    }
    return indices;
}

}  // namespace

std::span<const u16> clip_triangles(std::span<const u16> indices)
{
    return clip_list<3, clip_triangle>(indices);
}

std::span<const u16> clip_lines(std::span<const u16> indices)
{
    return clip_list<2, clip_line>(indices);
}
