// The view that rides the player's bombs and missiles.
#include "SDK/GEN/Memman/Records.h"
#include "Source/Core/FormLookup.h"
#include "Source/View/CameraViews.h"
#include "Source/View/Infrared.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"

namespace {

// The view from a bomb dips from the one to the other as it falls.
constexpr float PITCH_AT_RELEASE = radians(10.0f), PITCH_AT_IMPACT = radians(80.0f);

bool is_bomb(const sWorld& weapon)
{
    return weapon.created_as == form_of_token(KR_Bomb);
}

sWeaponView* find_view(const sMobileCamera& camera, Handle weapon)
{
    if (camera.weapon_views) {
        for (sWeaponView& view : *camera.weapon_views) {
            if (view.weapon == weapon)
                return &view;
        }
    }
    return nullptr;
}

sWeaponView view_of(const sWorld& weapon)
{
    if (!is_bomb(weapon))
        return {weapon.handle, 0.0f, 0.0f};
    const float drop = weapon.position.y - ground_height_at_2(weapon.position.x, weapon.position.z);
    return {weapon.handle, 1.0f / fall_time(drop, object_velocity(weapon).y), game_state.sim_time};
}

}  // namespace

void object_link_add(Handle camera_handle, Handle weapon_handle)
{
    sMobileCamera* camera = obj_as<sMobileCamera>(camera_handle, form_Mobile_Camera);
    const sWorld* weapon = world_object(weapon_handle);
    if (camera && weapon && (camera->weapon_views || (camera->weapon_views = mem_new<std::vector<sWeaponView>>())))
        camera->weapon_views->push_back(view_of(*weapon));
}

void object_link_remove(Handle camera_handle, Handle weapon)
{
    sMobileCamera* camera = obj_as<sMobileCamera>(camera_handle, form_Mobile_Camera);
    if (!camera || !camera->weapon_views)
        return;
    std::erase_if(*camera->weapon_views, [&](const sWeaponView& view) { return view.weapon == weapon; });
    if (camera->weapon_views->empty())
        mem_delete(std::exchange(camera->weapon_views, nullptr));
    if (camera->weapon_view != weapon)
        return;
    camera->weapon_view = 0;
    if (camera->view_mode == ViewMode::Weapon)
        obj_send(*camera, Set_Mode, ViewMode::Inside, 0);
}

bool camera_choose_weapon(sMobileCamera& camera)
{
    if (!camera.weapon_views)
        return false;
    const sWeaponView* ridden = camera.view_mode == ViewMode::Weapon ? find_view(camera, camera.weapon_view) : nullptr;
    const bool has_older = ridden && ridden != &camera.weapon_views->front();
    camera.weapon_view = (has_older ? ridden[-1] : camera.weapon_views->back()).weapon;
    return true;
}

void camera_update_weapon_view(sMobileCamera& camera)
{
    const sWeaponView* view = find_view(camera, camera.weapon_view);
    const sWorld* weapon = view ? world_object(view->weapon) : nullptr;
    if (!weapon) {
        obj_send(camera, Set_Mode, ViewMode::Inside, 0);
        return;
    }
    camera.position = weapon->position;
    camera.matrix = {weapon->matrix.rotation, weapon->position};
    if (is_bomb(*weapon)) {
        const float fallen = std::min((game_state.sim_time - view->launch_time) * view->pitch_rate, 1.0f);
        mat3_rotate_x(camera.matrix.rotation, std::lerp(PITCH_AT_RELEASE, PITCH_AT_IMPACT, fallen));
    } else {
        ir_view_set(true);
    }
}
