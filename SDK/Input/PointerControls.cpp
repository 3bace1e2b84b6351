// The five actions with which the mouse drives a pointer.
#include <algorithm>

#include "Platform/Window.h"
#include "SDK/Input/InputMap.h"
#include "SDK/Input/Pointer.h"

namespace {

struct sButtonActions {
    PointerAction up, down, double_click;
};

// In the order of MouseButton.
constexpr sButtonActions BUTTONS[] = {
    {PointerAction::LeftUp, PointerAction::LeftDown, PointerAction::LeftDoubleClick},
    {PointerAction::RightUp, PointerAction::RightDown, PointerAction::RightDoubleClick},
    {PointerAction::MiddleUp, PointerAction::MiddleDown, PointerAction::MiddleDoubleClick},
};

struct {
    sPointer* pointer;  // holds a reference
    u32 double_click_interval;
    std::optional<u32> first_click_time[std::size(BUTTONS)];  // of a press that may become a double click
} controls;

void on_x(const sInputEvent& event, Word)
{
    controls.pointer->push_event(PointerAction::Move, event.value, 0);
}

void on_y(const sInputEvent& event, Word)
{
    controls.pointer->push_event(PointerAction::Move, 0, event.value);
}

PointerAction press_action(size_t button, u32 time)
{
    std::optional<u32>& first_click = controls.first_click_time[button];
    const bool second = first_click && time - *first_click < controls.double_click_interval;
    first_click = second ? std::nullopt : std::optional(time);
    return second ? BUTTONS[button].double_click : BUTTONS[button].down;
}

template <MouseButton BUTTON>
void on_button(const sInputEvent& event, Word)
{
    constexpr size_t INDEX = static_cast<size_t>(BUTTON);
    controls.pointer->push_event(event.value ? press_action(INDEX, event.time_stamp) : BUTTONS[INDEX].up);
}

struct sControl {
    std::string_view action;
    InputCode code;
    InputHandler handler;
};

constexpr sControl CONTROLS[] = {
    {"PtrMouseX", INPUT_AXIS_X, on_x},
    {"PtrMouseY", INPUT_AXIS_Y, on_y},
    {"PtrMouseLBtn", input_code(MouseButton::Left), on_button<MouseButton::Left>},
    {"PtrMouseRBtn", input_code(MouseButton::Right), on_button<MouseButton::Right>},
    {"PtrMouseMBtn", input_code(MouseButton::Middle), on_button<MouseButton::Middle>},
};

bool add_control(const sControl& control)
{
    return iom_add_mouse_action(0, control.code, control.action, ON_CHANGE, control.handler)
           || engine_last_error == IOM_ERR_REFUSED;
}

bool remove_control(const sControl& control)
{
    return (iom_remove_action_handler(control.action, control.handler) || engine_last_error == IOM_ERR_NOT_FOUND)
           && (iom_unbind(FIRST_MOUSE, control.code, control.action) || engine_last_error == IOM_ERR_NOT_FOUND);
}

}  // namespace

bool ptr_controls_register(sPointer& pointer, u32 double_click_milliseconds)
{
    if (controls.pointer)
        return fail(ERR_NO_RESULT);
    vtbl_addref(&pointer);
    controls = {&pointer, double_click_milliseconds};
    if (!std::all_of(std::begin(CONTROLS), std::end(CONTROLS), add_control)) {
        const ErrorCode reason = engine_last_error;
        ptr_controls_unregister();
        return fail(reason);
    }
    window_grab_mouse(true);
    return true;
}

// While the map is busy the handlers stay, and so must their pointer.
bool ptr_controls_unregister()
{
    if (!controls.pointer)
        return fail(ERR_NOT_STARTED);
    window_grab_mouse(false);
    if (!std::all_of(std::begin(CONTROLS), std::end(CONTROLS), remove_control))
        return false;
    vtbl_release(std::exchange(controls.pointer, nullptr));
    return true;
}
