// The pointer and the keyboard in the front end.
#include "Source/Gui/Mouse.h"

#include <cmath>

#include "SDK/Input/Typing.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/GuiScale.h"
#include "Source/View/GameDisplay.h"

namespace {

struct sFocus {
    Handle widget;
    bool hooked;
    CharHook previous;  // put back when the focus goes
};

sFocus focus;

constexpr u32 MOUSE_CLICKS = MOUSE_LEFT_DOWN | MOUSE_LEFT_UP | MOUSE_RIGHT_DOWN | MOUSE_RIGHT_UP;
constexpr size_t MOST_EARLIER = 64;  // states; a frame that long drops the oldest

std::vector<sGuiMouse> earlier;

// The state so far waits for its turn, and a new one begins where it ends.
void begin_state()
{
    if (earlier.size() == MOST_EARLIER)
        earlier.erase(earlier.begin());
    earlier.push_back(gui_mouse);
    gui_mouse.events = 0;
}

// A second press or release of the button, or a press after its release, would merge with the one before.
void begin_state_for(u32 down_bit, u32 up_bit, bool down)
{
    if (gui_mouse.events & (down ? down_bit | up_bit : up_bit))
        begin_state();
}

// A press or a release: its event, and the button held or let go, with its hold timed afresh.
void button_changed(MouseButton button, bool down)
{
    switch (button) {
    case MouseButton::Left:
        begin_state_for(MOUSE_LEFT_DOWN, MOUSE_LEFT_UP, down);
        gui_mouse.events |= down ? MOUSE_LEFT_DOWN : MOUSE_LEFT_UP;
        gui_mouse.left_held = down;
        gui_mouse.left_hold_time = 0.0f;
        break;
    case MouseButton::Right:
        begin_state_for(MOUSE_RIGHT_DOWN, MOUSE_RIGHT_UP, down);
        gui_mouse.events |= down ? MOUSE_RIGHT_DOWN : MOUSE_RIGHT_UP;
        gui_mouse.right_held = down;
        gui_mouse.right_hold_time = 0.0f;
        break;
    case MouseButton::Middle: gui_mouse.middle_held = down; break;
    default: break;
    }
}

void hold_step(bool held, float& time, float elapsed, u32 down_bit, u32 held_bit)
{
    if (!held)
        return;
    time += elapsed;
    if (time >= MOUSE_HOLD_TIME)
        gui_mouse.events = (gui_mouse.events & ~down_bit) | held_bit;
}

void focus_char_hook(u8 character)
{
    handle_send(focus.widget, MSG_GUI_KEY, static_cast<i32>(static_cast<signed char>(character)));
}

}  // namespace

bool gui_mouse_message(const sWindowEvent& event)
{
    switch (event.kind) {
    case EventKind::KeyDown:
        // The question over a flight takes its answer even while its pop-up holds the input.
        return (gui_keyboard_routing || gui_entry_kind() == FlightRequest::Quit) && gui_controller
               && handle_send(gui_controller, MSG_GUI_KEY, static_cast<i32>(event.key));
    case EventKind::Character: kbd_push_char(event.character); return false;
    case EventKind::MouseMove:
        if (gui_mouse.events & MOUSE_CLICKS)
            begin_state();  // the click stays where it was made
        gui_mouse.x = event.x;
        gui_mouse.y = event.y;
        gui_mouse.events |= MOUSE_MOVED;
        return true;
    case EventKind::MouseDown: button_changed(event.button, true); return true;
    case EventKind::MouseUp: button_changed(event.button, false); return true;
    default: return false;
    }
}

void gui_mouse_reset()
{
    gui_mouse.x = gui_mouse.y = 0;
    gui_mouse.left_held = gui_mouse.middle_held = gui_mouse.right_held = false;
    gui_mouse_drop_events();
}

std::vector<sGuiMouse> gui_mouse_take_earlier()
{
    return std::exchange(earlier, {});
}

void gui_mouse_drop_events()
{
    earlier.clear();
    gui_mouse.events = 0;
}

void gui_set_mouse_pos(i32 x, i32 y)
{
    window_move_pointer({x, y});
    gui_mouse.x = x;
    gui_mouse.y = y;
}

sGuiPoint gui_get_mouse_pos()
{
    const sRect screen = display_bounds();
    if (screen.width <= 0 || screen.height <= 0)
        return {gui_mouse.x, gui_mouse.y};
    return {static_cast<i32>(std::nearbyint(static_cast<float>(gui_mouse.x) * GUI_LAYOUT_WIDTH / screen.width)),
            static_cast<i32>(std::nearbyint(static_cast<float>(gui_mouse.y) * GUI_LAYOUT_HEIGHT / screen.height))};
}

void gui_mouse_hold_step(float elapsed)
{
    hold_step(gui_mouse.left_held, gui_mouse.left_hold_time, elapsed, MOUSE_LEFT_DOWN, MOUSE_LEFT_HELD);
    hold_step(gui_mouse.right_held, gui_mouse.right_hold_time, elapsed, MOUSE_RIGHT_DOWN, MOUSE_RIGHT_HELD);
}

void gui_set_focus(Handle widget)
{
    if (sEditbox* box = editbox_get(focus.widget); box && focus.widget != widget)
        editbox_drop_focus(*box);
    focus.widget = widget;
    if (!focus.hooked) {
        focus.previous = kbd_set_char_hook(focus_char_hook);
        focus.hooked = true;
    }
}

void gui_clear_focus()
{
    focus.widget = 0;
    if (focus.hooked)
        kbd_set_char_hook(std::exchange(focus.previous, nullptr));
    focus.hooked = false;
}

bool gui_is_focus(Handle widget)
{
    return widget && focus.widget == widget;
}
