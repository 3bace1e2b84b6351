// `Mobile_Camera`, the object that carries the game's eye.
#include "Source/View/Camera.h"

#include "SDK/GEN/Memman/Records.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "Source/Core/Reports.h"
#include "Source/View/CameraViews.h"

namespace {

void mobile_camera_construct(sMobileCamera& camera)
{
    form_send(camera, form_Mobile, MSG_CONSTRUCT);
    camera.flags |= OBJECT_NEVER_SAVED;
    camera.world_flags |= WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;
}

void mobile_camera_destroy(sMobileCamera& camera)
{
    if (camera.camera)
        vtbl_release(std::exchange(camera.camera, nullptr));
    mem_delete(std::exchange(camera.weapon_views, nullptr));
    form_send(camera, form_Mobile, MSG_DESTROY);
}

void set_projection(sCamera& camera, const sCameraSetUp& set_up)
{
    const sRect& area = *set_up.clip_rect;
    const Vec2 centre = {static_cast<float>(area.x) + static_cast<float>(area.width) * 0.5f,
                         static_cast<float>(area.y) + static_cast<float>(area.height) * 0.5f};
    camera_set_params(camera, {.focal = camera_fov_scale(area, centre.x, set_up.field_of_view),
                               .viewport = area,
                               .centre = centre,
                               .near = set_up.near,
                               .far = set_up.far,
                               .aspect = 1.0f});
}

void mobile_camera_create(sMobileCamera& camera, const sCameraSetUp& set_up)
{
    if (!set_up.clip_rect) {
        app_error_box("Need to set clip_rect part of setup camera params");
        return;
    }
    if (!camera.camera && !(camera.camera = camera_create().detach())) {
        app_error_box("Unable to create camera");
        return;
    }
    set_projection(*camera.camera, set_up);
    obj_send(camera, MSG_SET_MATRIX, set_up.matrix ? *set_up.matrix : MAT34_IDENTITY);
    camera.view_mode = set_up.mode;
}

bool mobile_camera_make_current(const sMobileCamera& camera)
{
    if (camera.camera)
        render_set_view(camera.camera);
    return camera.camera != nullptr;
}

void mobile_camera_set_matrix(sMobileCamera& camera, const Mat34& matrix)
{
    form_send(camera, form_Mobile, MSG_SET_MATRIX, matrix);
    if (camera.camera)
        camera.camera->placement = camera.matrix;
}

}  // namespace

bool mobile_camera_register()
{
    return mobile_register()
           && form_define<sMobileCamera>(form_Mobile_Camera, "Mobile_Camera", form_Mobile,
                                         {
                                             method<mobile_camera_construct>(MSG_CONSTRUCT),
                                             method<mobile_camera_destroy>(MSG_DESTROY),
                                             no_method(MSG_LOAD),
                                             method<camera_update>(MSG_UPDATE),
                                             method<camera_update>(MSG_AI_STEP),
                                             method<mobile_camera_create>(MSG_CAMERA_CREATE),
                                             method<mobile_camera_make_current>(MSG_MOBILE_CAMERA_53),
                                             method<camera_set_mode>(Set_Mode),
                                             method<camera_view_move>(View_Move),
                                             method<mobile_camera_set_matrix>(MSG_SET_MATRIX),
                                         });
}
