// The weapons, the countermeasures and the gunner.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Controls/ControlTable.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/GameState.h"
#include "Source/Network/Session.h"
#include "Source/Object/Heli/Defences.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Weapons/WeaponMethods.h"

namespace {

std::optional<u32> last_fire_frame;
bool trigger_spent = false;  // on bringing the helicopter back: it fires again only after the trigger is let go

// In a head-to-head game the trigger also brings a dead player back; that press fires nothing.
void control_fire_weapon(const sInputEvent&, Word)
{
    const u32 frame = frame_clock.frame_number;
    const bool new_press = last_fire_frame != frame - 1 && last_fire_frame != frame;  // key and button may both be held
    last_fire_frame = frame;
    if (new_press)
        trigger_spent = false;
    if (net_is_open() && revive_player_heli())
        trigger_spent = true;
    if (trigger_spent)
        return;
    fire_request = true;
    if (new_press)
        fire_new_press = true;
}

void control_master_arm(const sInputEvent&, Word)
{
    handle_send(player_heli, Master_Arm, MASTER_ARM_TOGGLE);
}

void control_cycle_weapon(const sInputEvent&, Word)
{
    handle_send(player_heli, MSG_HELIS_106);
}

void control_weapon_auto(const sInputEvent&, Word)
{
    handle_send(player_heli, MSG_VORLAK_249, WeaponSwitch::ManualAim);
}

void control_burst_limit(const sInputEvent&, Word)
{
    handle_send(player_heli, MSG_VORLAK_249, WeaponSwitch::BurstLimit);
}

// Whether the weapons officer fires by himself.
void control_wo_mode(const sInputEvent&, Word)
{
    handle_send(player_heli, MSG_VORLAK_249, WeaponSwitch::OfficerFires);
}

void control_fire_flare(const sInputEvent&, Word)
{
    player_fire_flare();
}

void control_fire_chaff(const sInputEvent&, Word)
{
    player_fire_chaff();
}

constexpr sControl CONTROLS[] = {
    {"fire_weapon", WHILE_HELD, control_fire_weapon},
    {"jfire_weapon", WHILE_HELD, control_fire_weapon},
    {"master_arm", ON_PRESS, clicks<control_master_arm>},
    {"cycle_weapon", ON_PRESS, clicks<control_cycle_weapon>},
    {"jcycle_weapon", ON_PRESS, control_cycle_weapon},
    {"wpn_auto", ON_PRESS, clicks<control_weapon_auto>},
    {"wpn_burst_limit", ON_PRESS, clicks<control_burst_limit>},
    {"wo_mode", ON_PRESS, clicks<control_wo_mode>},
    {"fire_flare", ON_PRESS, control_fire_flare},
    {"fire_chaff", ON_PRESS, control_fire_chaff},
};

}  // namespace

constinit const ControlTable weapon_controls = CONTROLS;
