// The user's hands: events as the window would send them. They arrive with the next pump or frame.
#pragma once

#include <string_view>

#include "Platform/Events.h"

inline void press(Key key)
{
    window_inject_event({.kind = EventKind::KeyDown, .key = key});
}

inline void release(Key key)
{
    window_inject_event({.kind = EventKind::KeyUp, .key = key});
}

inline void press(MouseButton button)
{
    window_inject_event({.kind = EventKind::MouseDown, .button = button});
}

inline void release(MouseButton button)
{
    window_inject_event({.kind = EventKind::MouseUp, .button = button});
}

inline void tap(auto key_or_button)
{
    press(key_or_button);
    release(key_or_button);
}

inline void type_text(std::string_view text)
{
    for (const u8 character : text)
        window_inject_event({.kind = EventKind::Character, .character = character});
}

// To a pixel of the game's picture.
inline void point_at(int x, int y)
{
    window_inject_event({.kind = EventKind::MouseMove, .x = x, .y = y});
}

inline void move_mouse(int dx, int dy)
{
    const sPointerPosition at = window_pointer_position();
    window_inject_event({.kind = EventKind::MouseMove, .x = at.x + dx, .y = at.y + dy, .dx = dx, .dy = dy});
}
