// A pointer on the screen with a short queue of what it did, and the controls that drive one from the mouse.
#include "SDK/Input/Pointer.h"

#include <algorithm>

namespace {

constexpr size_t MAX_QUEUED = 16;

i32 moved(i32 position, i32 movement, i32 scale, i32 least, i32 most)
{
    return static_cast<i32>(std::max<i64>(least, std::min<i64>(most, position + i64{movement} * scale)));
}

PointerAction with_other_button(PointerAction kind)
{
    switch (kind) {
    case PointerAction::LeftUp: return PointerAction::RightUp;
    case PointerAction::LeftDown: return PointerAction::RightDown;
    case PointerAction::LeftDoubleClick: return PointerAction::RightDoubleClick;
    case PointerAction::RightUp: return PointerAction::LeftUp;
    case PointerAction::RightDown: return PointerAction::LeftDown;
    case PointerAction::RightDoubleClick: return PointerAction::LeftDoubleClick;
    default: return kind;
    }
}

}  // namespace

bool sPointer::push_event(PointerAction kind, i32 dx, i32 dy)
{
    if (kind == PointerAction::Move) {
        x = moved(x, dx, x_scale, bounds.min_x, bounds.max_x);
        y = moved(y, dy, y_scale, bounds.min_y, bounds.max_y);
        if (!queue_.empty() && queue_.back().kind == PointerAction::Move)
            queue_.pop_back();
    }
    const sPointerEvent event = {swap_buttons ? with_other_button(kind) : kind, x, y};
    const bool has_room = queue_.size() < MAX_QUEUED;
    if (has_room)
        queue_.push_back(event);
    if (notify)
        notify(event);
    return has_room || fail(ERR_NO_RESULT);
}

bool sPointer::move_to(i32 to_x, i32 to_y)
{
    if (to_x < bounds.min_x || to_x > bounds.max_x || to_y < bounds.min_y || to_y > bounds.max_y)
        return fail(ERR_NO_RESULT);
    x = to_x;
    y = to_y;
    return push_event(PointerAction::Move);
}

std::optional<sPointerEvent> sPointer::peek_event() const
{
    if (queue_.empty())
        return fail(ERR_NO_RESULT);
    return queue_.front();
}

std::optional<sPointerEvent> sPointer::pop_event()
{
    const std::optional<sPointerEvent> event = peek_event();
    if (event)
        queue_.pop_front();
    return event;
}

Ref<sPointer> ptr_create()
{
    return make_ref<sPointer>();
}
