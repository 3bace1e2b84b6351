// Flying the helicopter, and its switches.
#include "Source/App/GameState.h"
#include "Source/App/Options.h"
#include "Source/Controls/ControlTable.h"
#include "Source/Controls/ControlWords.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"

namespace {

void control_pitch_axis(const sInputEvent& event, Word)
{
    input_pitch = axis_position(event);
}

void control_roll_axis(const sInputEvent& event, Word)
{
    input_roll = axis_position(event);
}

void control_yaw_axis(const sInputEvent& event, Word)
{
    input_yaw = axis_position(event);
}

void control_engines(const sInputEvent&, Word)
{
    heli_toggle_engines();
}

void control_autopilot(const sInputEvent&, Word mode)
{
    toggle_autopilot_mode(from_word<AutopilotMode>(mode));
}

void control_landing_gear(const sInputEvent&, Word)
{
    if (sHelis* heli = player_heli_object())
        obj_send(*heli, Landing_Gear, !heli->gear_up);
}

constexpr sControl CONTROLS[] = {
    {"xaxis", ON_MOVE, control_roll_axis},
    {"yaxis", ON_MOVE, control_pitch_axis},
    {"rzaxis", ON_MOVE, control_yaw_axis},
    {"toggle_engines", ON_PRESS, control_engines},
    {"toggle_autopilot", ON_PRESS, control_autopilot, AutopilotMode::Autopilot},
    {"toggle_autohover", ON_PRESS, control_autopilot, AutopilotMode::Autohover},
    {"lgear", ON_PRESS, control_landing_gear},
};

}  // namespace

constinit const ControlTable flight_controls = CONTROLS;

void control_collective_axis(const sInputEvent& event, Word)
{
    input_collective = opt_reverse_collective ? -axis_position(event) : axis_position(event);
}
