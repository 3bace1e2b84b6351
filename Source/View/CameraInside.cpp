// The views from the pilot's seat. The cockpit then adds the place and the turn of the head.
#include "Source/View/CameraViews.h"
#include "Source/World/Ground.h"

namespace {

constexpr float LOWEST_EYE = 1.0f;  // above the ground

bool eye_in_ground(const sMobileCamera& camera)
{
    return camera.position.y - LOWEST_EYE < ground_height_at_2(camera.position.x, camera.position.z);
}

}  // namespace

void camera_update_inside(sMobileCamera& camera)
{
    if (!handle_send(player_heli, MSG_IS_HELI))
        return;
    sWorld& heli = *world_object(player_heli);
    camera.position = heli.position + view_shake_offset;
    camera.matrix = {heli.matrix.rotation, camera.position};
    const bool in_ground = eye_in_ground(camera);
    const InsideCrash crash = inside_crash_hook ? inside_crash_hook(heli, in_ground) : InsideCrash::None;
    if (crash != InsideCrash::None) {
        obj_send(camera, Set_Mode, ViewMode::Chase, 0);
        if (crash == InsideCrash::Wrecked)
            obj_send(heli, MSG_APPLY_FULL_DAMAGE);
    }
}
