// What happens to the window, and what the user does in it.
#pragma once

#include <optional>

#include "Platform/Keys.h"

enum class EventKind {
    Close,  // the window's close button, SIGINT or SIGTERM
    FocusGained,
    FocusLost,
    Minimised,
    Restored,
    Moved,
    Resized,
    Exposed,         // the picture must be shown again
    DisplayChanged,  // a screen came, went or turned
    KeyDown,
    KeyUp,
    Character,  // typed text, and Backspace, Tab, Enter and Escape
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
};

enum class MouseButton : u8 { Left, Right, Middle, Side };

// The characters that control keys type.
constexpr u8 CHAR_BACKSPACE = 8;
constexpr u8 CHAR_TAB = 9;
constexpr u8 CHAR_ENTER = 13;
constexpr u8 CHAR_ESCAPE = 27;

struct sWindowEvent {
    EventKind kind;
    Key key = Key::None;
    bool repeat = false;  // a KeyDown of a key that is being held
    u8 character = 0;     // Latin-1. With KeyDown and KeyUp, the key's unshifted one in the user's layout, or 0.
    MouseButton button = MouseButton::Left;
    bool double_click = false;  // a MouseDown that is the second of a pair
    int x = 0, y = 0;           // the pointer, in pixels of the game's picture
    int dx = 0, dy = 0;         // the mouse's own movement; the wheel's notches are in dy, positive away from the user
};

// The next event, or nothing when none is waiting.
std::optional<sWindowEvent> window_poll_event();

// Sleeps until an event is waiting, or for a tenth of a second.
void window_wait_event();
// Sleeps until an event is waiting, or for at most `seconds`, and answers whether one is.
bool window_wait_event_for(double seconds);

// Queues an event as if the system had sent it.
void window_inject_event(const sWindowEvent& event);
// Made-up input for a window that no one sits at: a poll that finds no event waiting asks the source once, and the
// source may queue some. A player of recorded or random input reaches even the loops that poll on their own, such as
// a blocking dialog's. Null: none.
void window_set_event_source(void (*source)());

// In pixels of the game's picture; outside it when the pointer has left it.
struct sPointerPosition {
    int x, y;
};
sPointerPosition window_pointer_position();
void window_move_pointer(sPointerPosition position);
