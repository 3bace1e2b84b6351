// The mission's own camera, `main_camera`.
#include "Source/View/MainCamera.h"

#include "SDK/GEN/Memman/Records.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Core/Settings.h"
#include "Source/View/Camera.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/Infrared.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr float EFFECT_REACH = 1000.0f;

void look_at_scenery(sMobileCamera& camera)
{
    constexpr float DISTANCE = 150.0f;
    if (world_db->statics.empty())
        return;
    obj_send(camera, Set_Mode, ViewMode::Object, *world_db->statics.begin());
    camera.orbit_distance += DISTANCE;
    obj_send(camera, MSG_AI_STEP);
}

// The camera outlasts a restart of the mission, and none of what it looked at or stepped through is to be kept.
void forget_earlier_views(sMobileCamera& camera)
{
    view_shake_offset = {};
    drop_view = {};
    flyby_preset = FIRST_FLYBY_PRESET;
    mem_delete(std::exchange(camera.weapon_views, nullptr));
    camera.weapon_view = camera.follow = camera.orbit_target = camera.heli_cursor = 0;
    camera.side_cursors = {};
    camera.chase_snap = false;
}

void jump_to_chase_view(sMobileCamera& camera)
{
    obj_send(camera, Set_Mode, ViewMode::Chase, 0);
    camera.chase_snap = true;
    obj_send(camera, MSG_AI_STEP);
    camera.chase_snap = false;
}

}  // namespace

bool main_camera_create()
{
    main_camera = handle_send(form_Mobile_Camera, MSG_CREATE_INSTANCE);
    if (!handle_send(main_camera, MSG_SET_SYMBOL, "MainCam"))
        return false;
    main_camera_fit_display();
    return main_camera_object()->camera != nullptr;
}

void main_camera_destroy()
{
    ir_view_set(false);
    obj_delete(std::exchange(main_camera, 0));
}

void main_camera_fit_display()
{
    sMobileCamera* camera = main_camera_object();
    if (!camera)
        return;
    const sRect area = display_bounds();
    const Mat34 matrix = camera->matrix;
    obj_send(
        *camera, MSG_CAMERA_CREATE,
        {game_settings.field_of_view, &area, game_settings.near_clip, settings_far_clip(), &matrix, camera->view_mode});
    obj_send(*camera, MSG_MOBILE_CAMERA_53);
}

void main_camera_choose_first_view()
{
    sMobileCamera* camera = main_camera_object();
    if (!camera)
        return;
    ir_view_set(ir_view_wanted = game_settings.infrared);
    forget_earlier_views(*camera);
    camera->view_mode = ViewMode::Inside;
    if (!player_heli)
        look_at_scenery(*camera);
    else if (!cockpit_object)
        jump_to_chase_view(*camera);
}

void draw_player_heli()
{
    const sWorld* heli = world_object(player_heli);
    const sMobileCamera* camera = main_camera_object();
    if (heli && heli->shape && camera && camera->camera == render_camera() && !camera->is_inside())
        heli->shape->draw(prim3d_view().to_view);
}

bool effect_visible_from_camera(const Vec3& point)
{
    const sMobileCamera* camera = main_camera_object();
    if (!camera)
        return false;
    const Vec3 seen = mat34_to_local(camera->matrix, point);
    return seen.z > 0.0f && vec3_length_squared(seen) < EFFECT_REACH * EFFECT_REACH;
}
