// A pointer on the screen with a short queue of what it did, and the controls that drive one from the mouse.
#pragma once

#include <deque>
#include <optional>

#include "Platform/Types.h"
#include "SDK/GEN/Memman/RefCounted.h"

enum class PointerAction {
    Move,
    LeftUp,
    LeftDown,
    LeftDoubleClick,
    RightUp,
    RightDown,
    RightDoubleClick,
    MiddleUp,
    MiddleDown,
    MiddleDoubleClick,
};

struct sPointerEvent {
    PointerAction kind;
    i32 x, y;  // after it

    bool operator==(const sPointerEvent&) const = default;
};

// Inclusive.
struct sPointerBounds {
    i32 min_x, min_y, max_x, max_y;
};

struct sPointer : sRefCounted {
    // A move joins one that is last in the queue. False when the queue is full; the pointer has moved all the same.
    bool push_event(PointerAction kind, i32 dx = 0, i32 dy = 0);
    // False outside the bounds.
    bool move_to(i32 to_x, i32 to_y);

    std::optional<sPointerEvent> peek_event() const;
    std::optional<sPointerEvent> pop_event();
    void clear() { queue_.clear(); }

    i32 x = 0, y = 0;
    sPointerBounds bounds = {};
    i32 x_scale = 1, y_scale = 1;
    bool swap_buttons = false;                             // on top of the desktop's own setting
    void (*notify)(const sPointerEvent& event) = nullptr;  // told of every event, queued or not

private:
    std::deque<sPointerEvent> queue_;
};

Ref<sPointer> ptr_create();

// While the controls are registered the mouse is kept in the window.
bool ptr_controls_register(sPointer& pointer, u32 double_click_milliseconds);
bool ptr_controls_unregister();
