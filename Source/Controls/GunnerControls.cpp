// What the player tells his weapons officer.
#include "SDK/GEN/Objects/Send.h"
#include "Source/Controls/ControlTable.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Gunnery/WeaponsOfficer.h"

namespace {

void control_gunner(const sInputEvent&, Word command)
{
    handle_send(player_heli, MSG_VORLAK_250, from_word<GunnerCommand>(command));
}

constexpr sControl CONTROLS[] = {
    {"gunner_next_target", ON_PRESS, control_gunner, GunnerCommand::NextTarget},
    {"gunner_prev_target", ON_PRESS, control_gunner, GunnerCommand::PreviousTarget},
    {"gunner_boresight_tgt", ON_PRESS, control_gunner, GunnerCommand::BoresightTarget},
    {"gunner_track_target", ON_PRESS, control_gunner, GunnerCommand::HoldTarget},
    {"gunner_toggle_friendlies", ON_PRESS, control_gunner, GunnerCommand::OfferFriendlies},
    {"gunner_priority_prim", ON_PRESS, control_gunner, GunnerCommand::PreferPrimary, Key::J},
    {"gunner_priority_air", ON_PRESS, control_gunner, GunnerCommand::PreferAircraft, Key::K},
    {"gunner_priority_aaa", ON_PRESS, control_gunner, GunnerCommand::PreferAirDefence},
    {"gunner_dependent_mode", ON_PRESS, control_gunner, GunnerCommand::WaitForOrders},
};

}  // namespace

constinit const ControlTable gunner_controls = CONTROLS;
