// The pointer and the keyboard in the front end. Window events set bits in one mouse state, which the next GUI frame
// turns into region events and clears; key presses go to the controller, typed characters to the focus widget.
#pragma once

#include <vector>

#include "Platform/Events.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// The mouse state's event bits.
constexpr u32 MOUSE_LEFT_UP = 0x1;
constexpr u32 MOUSE_LEFT_DOWN = 0x2;
constexpr u32 MOUSE_LEFT_DOUBLE = 0x4;
constexpr u32 MOUSE_LEFT_HELD = 0x8;  // replaces the down once the button has been held
constexpr u32 MOUSE_MIDDLE_DOUBLE = 0x40;
constexpr u32 MOUSE_RIGHT_UP = 0x100;
constexpr u32 MOUSE_RIGHT_DOWN = 0x200;
constexpr u32 MOUSE_RIGHT_DOUBLE = 0x400;
constexpr u32 MOUSE_RIGHT_HELD = 0x800;
constexpr u32 MOUSE_MOVED = 0x1000 | 0x2000;

constexpr float MOUSE_HOLD_TIME = 0.35f;  // seconds

struct sGuiMouse {
    i32 x, y;  // pixels of the game's picture
    bool left_held, middle_held, right_held;
    u32 events;
    float left_hold_time, right_hold_time;  // seconds since the button went down
};

inline sGuiMouse gui_mouse;

// While a box that locks the focus holds it, key presses do not reach the controller.
inline bool gui_keyboard_routing = true;

// A window event while the front end runs. True when it was the GUI's alone.
bool gui_mouse_message(const sWindowEvent& event);

void gui_mouse_reset();
// The states that came before gui_mouse since the last GUI frame, oldest first, each to be answered in turn where it
// was. A slow frame may hold several clicks: a press or a release of a button that the state already holds one of,
// a press after a release, and a move after either begin a new state, so that no click merges with the next one.
std::vector<sGuiMouse> gui_mouse_take_earlier();
// Forgets the events of gui_mouse and of every state before it.
void gui_mouse_drop_events();
void gui_set_mouse_pos(i32 x, i32 y);
// The pointer in layout units.
struct sGuiPoint {
    i32 x, y;
};
sGuiPoint gui_get_mouse_pos();

// After each GUI frame, with the time that it stood for.
void gui_mouse_hold_step(float elapsed);

// The widget that typed characters go to, with MSG_GUI_KEY.
void gui_set_focus(Handle widget);
void gui_clear_focus();
bool gui_is_focus(Handle widget);
