#include "SDK/Render/Geometry/Prim3d.h"

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/VertexBatch.h"
#include "SDK/Render/Lights/ActiveLights.h"

namespace {

constexpr size_t USUAL_NODES = 64;

struct sPrim3dState {
    sPrim3dNode view = {MAT34_IDENTITY, {}};
    std::vector<sPrim3dNode> nodes;
} prim3d;

}  // namespace

bool prim3d_init()
{
    prim3d.nodes.resize(USUAL_NODES);
    hook_scene_ended = prim3d_close_vertbuf;
    return true;
}

void prim3d_tidyup()
{
    hook_scene_ended = nullptr;
    prim3d_release_vertbufs();
    prim3d = {};
}

void prim3d_set_view_matrix()
{
    if (const sCamera* camera = render_camera())
        prim3d.view = {mat34_inverse(camera->placement), camera->placement.position};
    light_update_all();
}

const sPrim3dNode& prim3d_view()
{
    return prim3d.view;
}

std::span<sPrim3dNode> prim3d_nodes(size_t count)
{
    if (prim3d.nodes.size() < count)
        prim3d.nodes.resize(count);
    return std::span(prim3d.nodes).first(count);
}
