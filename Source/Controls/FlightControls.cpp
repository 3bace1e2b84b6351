// Flying the helicopter, and its switches.
#include "Source/Controls/ControlTable.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Options.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"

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

void control_keyboard_flight(const sInputEvent&, Word key)
{
    flight_key_press(from_word<FlightKey>(key));
}

void control_spotlight(const sInputEvent&, Word)
{
    vorlak_toggle_spotlight();
}

void control_nav_lights(const sInputEvent&, Word)
{
    vorlak_toggle_nav_lights();
}

void control_eject(const sInputEvent&, Word)
{
    handle_send(player_heli, MSG_VORLAK_244);
}

constexpr sControl CONTROLS[] = {
    {"xaxis", ON_MOVE, control_roll_axis},
    {"yaxis", ON_MOVE, control_pitch_axis},
    {"rzaxis", ON_MOVE, control_yaw_axis},
    {"keybd_cyclic_forward", WHILE_HELD, control_keyboard_flight, FlightKey::Forward},
    {"keybd_cyclic_back", WHILE_HELD, control_keyboard_flight, FlightKey::Back},
    {"keybd_cyclic_left", WHILE_HELD, control_keyboard_flight, FlightKey::Left},
    {"keybd_cyclic_right", WHILE_HELD, control_keyboard_flight, FlightKey::Right},
    {"keybd_throttle_up", WHILE_HELD, control_keyboard_flight, FlightKey::ThrottleUp},
    {"keybd_throttle_down", WHILE_HELD, control_keyboard_flight, FlightKey::ThrottleDown},
    {"keybd_yaw_left", WHILE_HELD, control_keyboard_flight, FlightKey::YawLeft},
    {"keybd_yaw_right", WHILE_HELD, control_keyboard_flight, FlightKey::YawRight},
    {"toggle_engines", ON_PRESS, control_engines},
    {"toggle_autopilot", ON_PRESS, control_autopilot, AutopilotMode::Autopilot},
    {"toggle_autohover", ON_PRESS, control_autopilot, AutopilotMode::Autohover},
    {"lgear", ON_PRESS, clicks<control_landing_gear>},
    {"toggle_spotlight", ON_PRESS, clicks<control_spotlight>},
    {"toggle_nav_lights", ON_PRESS, clicks<control_nav_lights>},
    {"eject", ON_PRESS, control_eject},
};

}  // namespace

constinit const ControlTable flight_controls = CONTROLS;

void control_collective_axis(const sInputEvent& event, Word)
{
    input_collective = game_options.reverse_collective ? -axis_position(event) : axis_position(event);
}
