// Runs a mesh's records: to the device, or into a capture.
#include "SDK/Render/Display/FrameStats.h"
#include "SDK/Render/Geometry/FaceCulling.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Geometry/Primitives.h"
#include "SDK/Render/Geometry/Skinning.h"
#include "SDK/Render/Geometry/VertexBatch.h"
#include "SDK/Render/Lights/VertexLighting.h"

namespace {

using Indices = std::span<const u16>;

// Kept from mesh to mesh, so that drawing does not allocate.
struct {
    FaceCuller culler;
    std::vector<sMeshVertex> bent_vertices;
    std::vector<u16> fan;
    std::vector<u32> chosen;  // the vertices that a projection record works on
} scratch;

Prim3dCapture* capture = nullptr;

struct sOutcodes {
    void add(Outcode outcode)
    {
        of_any |= outcode;
        of_all &= outcode;
    }

    u32 of_any = 0;
    u32 of_all = ~0u;
};

u32 prim3d_clip_status(const sOutcodes& outcodes, u32 clip)
{
    return !outcodes.of_any ? 0 : outcodes.of_all ? VIEW_OUTSIDE : clip;
}

// Calls work(index) for each vertex that the record asks for.
template <class Work>
void for_each_vertex(const sProjectRec& record, Work work)
{
    for (u32 i = record.vertices.first; i < record.vertices.first + record.vertices.count; ++i)
        if (!record.needed_only || scratch.culler.take_needed(i))
            work(i);
}

// Each step in a loop of its own, so that the processor overlaps the vertices' long chains of arithmetic.
void project_and_light(const sVertexSource& source, const sProjectRec& record, const sPrim3dNode& node, u32 clip,
                       sOutcodes& outcodes)
{
    sVertexBatch& batch = vertex_batch;
    std::vector<u32>& chosen = scratch.chosen;
    chosen.clear();
    for_each_vertex(record, [&](u32 i) { chosen.push_back(i); });
    VertexLighter lighter(source, node, record.primitives);
    lighter.prepare(chosen);
    for (const u32 i : chosen) {
        if (clip)
            outcodes.add(batch.project_tested(i, node.to_view, source.vertices[i].position));
        else
            batch.project(i, node.to_view, source.vertices[i].position);
    }
    for (const u32 i : chosen) {
        const sLitColours colours = lighter.light(i, batch.view[i].position.z, batch.uvs(i));
        batch.screen(i).diffuse = colours.diffuse;
        batch.screen(i).specular = colours.specular;
    }
    if (!chosen.empty())
        stats_count_lighting(static_cast<u32>(chosen.size()), lighter.lights_per_vertex());
}

bool begin_batch(const sVertexSource& source)
{
    light_enable_per_object();
    return prim3d_open_vertbuf(source.output_sets) && prim3d_add_vertices(source.vertices.size());
}

// What drawing and capturing have in common.
struct sMeshWalk {
    sMeshWalk(const sMesh& walked, std::span<const sPrim3dNode> its_nodes)
        : mesh(walked), nodes(its_nodes), node(&nodes.front()), source(mesh.source())
    {
        scratch.culler.reset(mesh);
    }

    void run(const sSelectNodeRec& record)
    {
        node = &nodes[record.node];
        light_enable_per_object();
    }

    void run(const sBlendRec& record)
    {
        if (source.vertices.data() == mesh.vertices.data()) {
            scratch.bent_vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
            source.vertices = scratch.bent_vertices;
        }
        blend_vertices(record, mesh.skin, nodes, scratch.bent_vertices);
    }

    const sMesh& mesh;
    std::span<const sPrim3dNode> nodes;
    const sPrim3dNode* node;
    sVertexSource source;
};

struct sDrawWalk : sMeshWalk {
    using sMeshWalk::run;
    using sMeshWalk::sMeshWalk;

    void run(const sCullFacesRec&) { scratch.culler.cull(mesh, nodes, FaceCuller::Viewer::AtTheEye); }
    void run(const sProjectRec& record) { project_and_light(source, record, *node, clip, outcodes); }
    void run(const sClipStatusRec&) { clip = prim3d_clip_status(outcodes, clip); }
    void run(const sFaceGroupRec& record) { draw(prim3d_draw_tris, scratch.culler.survivors(record.group)); }
    void run(const sTrianglesRec& record) { draw(prim3d_draw_tris_culled, record.indices); }
    void run(const sRedrawRec&) { draw(last_routine, last_triangles); }
    void run(const sLinesRec& record) { prim3d_draw_lines(record.indices, clip); }
    void run(const sPointsRec& record) { prim3d_draw_points(record.vertices, clip); }

    void draw(void (*routine)(Indices, u32), Indices triangles)
    {
        last_routine = routine;
        last_triangles = triangles;
        routine(triangles, clip);
    }

    u32 clip = 0;
    sOutcodes outcodes;
    void (*last_routine)(Indices, u32) = prim3d_draw_tris;
    Indices last_triangles;
};

struct sCaptureWalk : sMeshWalk {
    using sMeshWalk::run;
    using sMeshWalk::sMeshWalk;

    void run(const sCullFacesRec&) { scratch.culler.cull(mesh, nodes, FaceCuller::Viewer::AlongViewZ); }

    void run(const sProjectRec& record)
    {
        for_each_vertex(record,
                        [&](u32 i) { vertex_batch.view[i].position = source.vertices[i].position * node->to_view; });
    }

    void run(const sFaceGroupRec& record) { hand_over(scratch.culler.survivors(record.group), false); }
    void run(const sTrianglesRec& record) { hand_over(record.indices, true); }

    static void hand_over(Indices indices, bool clockwise_only)
    {
        for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return vertex_batch.view[indices[i + n]].position; };
            if (!clockwise_only || vec3_cross(corner(1) - corner(0), corner(2) - corner(0)).z <= 0.0f)
                capture->triangle(corner(0), corner(1), corner(2));
        }
    }
};

// False for a record that the walk has no use for.
template <class Walk>
bool run_record(Walk& walk, const StateRecord& record)
{
    const auto run = [&](const auto& typed) {
        constexpr bool known = requires
        {
            walk.run(typed);
        };
        if constexpr (known)
            walk.run(typed);
        return known;
    };
    return std::visit(run, record);
}

void draw_records(const sMesh& mesh, std::span<const sPrim3dNode> nodes, u32 clip)
{
    sDrawWalk walk(mesh, nodes);
    walk.clip = clip;
    for (const StateRecord& record : mesh.records) {
        if (walk.clip & VIEW_OUTSIDE)
            return;
        if (!run_record(walk, record))
            state_record_apply(record);
    }
}

void capture_records(const sMesh& mesh, std::span<const sPrim3dNode> nodes)
{
    sCaptureWalk walk(mesh, nodes);
    for (const StateRecord& record : mesh.records)
        run_record(walk, record);
}

// Answers the planes that still cut the vertices, or VIEW_OUTSIDE.
u32 project_loose(const sVertexSource& source, const sPrim3dNode& node, PrimitiveClass primitives, u32 clip)
{
    if ((clip & VIEW_OUTSIDE) || !begin_batch(source))
        return VIEW_OUTSIDE;
    sOutcodes outcodes;
    project_and_light(source, {{0, vertex_batch.count}, primitives, false}, node, clip, outcodes);
    return prim3d_clip_status(outcodes, clip);
}

}  // namespace

void prim3d_draw(const sMesh& mesh, std::span<const sPrim3dNode> nodes, u32 clip)
{
    if (!begin_batch(mesh.source()))
        return;
    if (capture)
        capture_records(mesh, nodes);
    else
        draw_records(mesh, nodes, clip);
}

void prim3d_draw_triangle_list(const sVertexSource& source, Indices indices, const sPrim3dNode& node, u32 clip)
{
    clip = project_loose(source, node, PrimitiveClass::Triangles, clip);
    if (clip != VIEW_OUTSIDE)
        prim3d_draw_tris(indices, clip);
}

void prim3d_draw_line_list(const sVertexSource& source, Indices indices, const sPrim3dNode& node, u32 clip)
{
    clip = project_loose(source, node, PrimitiveClass::Lines, clip);
    if (clip != VIEW_OUTSIDE)
        prim3d_draw_lines(indices, clip);
}

void prim3d_draw_polygon(const sVertexSource& source, Indices corners, const sPrim3dNode& node, u32 clip)
{
    scratch.fan.clear();
    for (size_t i = 2; i < corners.size(); ++i)
        scratch.fan.insert(scratch.fan.end(), {corners[0], corners[i - 1], corners[i]});
    prim3d_draw_triangle_list(source, scratch.fan, node, clip);
}

Prim3dCapture::Prim3dCapture()
{
    capture = this;
}

Prim3dCapture::~Prim3dCapture()
{
    capture = nullptr;
}
