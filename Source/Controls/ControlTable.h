// The tables that give actions their handlers. Each stands at the end of the file that has its handlers, so a new
// control is a function and a row there, and a key in content/iom.
#pragma once

#include <span>

#include "SDK/Input/InputMap.h"
#include "SDK/Input/Pointer.h"

// For an axis or a hat, whose every value calls the handler.
constexpr u32 ON_MOVE = 0;

struct sControl {
    template <class Data = Word>
    constexpr sControl(std::string_view name, u32 calls, InputHandler function, Data word = {}, Key fixed = Key::None)
        : action(name), when(calls), handler(function), data(static_cast<Word>(word)), key(fixed)
    {
    }

    std::string_view action;
    u32 when;
    InputHandler handler;
    Word data;  // for the handler
    Key key;    // bound whatever the input map's file says
};

using ControlTable = std::span<const sControl>;

extern const ControlTable flight_controls, weapon_controls, view_controls, session_controls, debug_controls;
extern const ControlTable gunner_controls, cockpit_controls, demo_controls, replay_controls, order_controls;

// -0.5 to 0.5.
inline float axis_position(const sInputEvent& event)
{
    return static_cast<float>(event.value) / 65535.0f;
}

// Far enough from the centre that somebody must be holding the stick.
inline bool axis_is_pushed(const sInputEvent& event)
{
    return std::abs(axis_position(event)) > 0.2f;
}

// The click of a switch in the cockpit, heard while the view is there.
void control_click_switch();

// A switch or a display's button that is heard to click from the cockpit.
template <void (*Control)(const sInputEvent&, Word)>
void clicks(const sInputEvent& event, Word word)
{
    Control(event, word);
    control_click_switch();
}

// The handlers that are wanted outside their own table.
void control_collective_axis(const sInputEvent& event, Word);
void control_camera_mode(const sInputEvent&, Word view_mode);
void control_view_move(const sInputEvent&, Word view_command);
void control_left_shift(const sInputEvent& event, Word);
void control_right_shift(const sInputEvent& event, Word);
void control_quit(const sInputEvent&, Word);
void control_view_group(const sInputEvent&, Word channel);
void control_pointer_event(const sPointerEvent& event);

inline bool left_shift_held = false, right_shift_held = false;
inline i32 pointer_last_x = 0, pointer_last_y = 0;
