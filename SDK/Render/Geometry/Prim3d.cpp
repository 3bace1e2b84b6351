// The geometry pipeline in front of the device: it culls, transforms, lights and clips, a batch of vertices at a time.
#include "SDK/Render/Geometry/Prim3d.h"

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/VertexBatch.h"
#include "SDK/Render/Lights/ActiveLights.h"

namespace {

constexpr sPrim3dNode VIEW_FROM_ORIGIN = {MAT34_IDENTITY, {}};

sPrim3dNode view = VIEW_FROM_ORIGIN;

}  // namespace

bool prim3d_init()
{
    hook_scene_ended = prim3d_close_vertbuf;
    return true;
}

void prim3d_tidyup()
{
    hook_scene_ended = nullptr;
    prim3d_release_vertbufs();
    view = VIEW_FROM_ORIGIN;
}

void prim3d_set_view_matrix()
{
    if (const sCamera* camera = render_camera())
        view = {mat34_inverse(camera->placement), camera->placement.position};
    light_update_all();
}

const sPrim3dNode& prim3d_view()
{
    return view;
}
