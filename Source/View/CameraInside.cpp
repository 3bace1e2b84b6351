// The views from the pilot's seat. The cockpit then adds the place and the turn of the head.
#include "Source/Network/Session.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/View/CameraViews.h"
#include "Source/World/Ground.h"

namespace {

constexpr float LOWEST_EYE = 1.0f;  // above the ground

bool has_crashed(const sMobileCamera& camera, const sWorld& heli)
{
    const bool in_the_ground =
        camera.position.y - LOWEST_EYE < ground_height_at_2(camera.position.x, camera.position.z);
    return (in_the_ground || heli.state_of_life == StateOfLife::Dead) && ground_can_harm(heli);
}

// In a network game only the flight model wrecks a helicopter that is flown by hand.
bool is_spared(const sWorld& heli)
{
    const sVorlak* vorlak = vorlak_object(heli.handle);
    return vorlak && net_is_open() && get_autopilot_mode() == AutopilotMode::Off
           && heli.state_of_life != StateOfLife::Dead && !is_destroyed(*vorlak, Component::Rotor1);
}

}  // namespace

void camera_update_inside(sMobileCamera& camera)
{
    if (!handle_send(player_heli, MSG_IS_HELI))
        return;
    sWorld& heli = *world_object(player_heli);
    camera.position = heli.position + view_shake_offset;
    camera.matrix = {heli.matrix.rotation, camera.position};
    if (has_crashed(camera, heli)) {
        obj_send(camera, Set_Mode, ViewMode::Chase, 0);
        if (!is_spared(heli))
            obj_send(heli, MSG_APPLY_FULL_DAMAGE);
    }
}
