// One GUI frame: the pointer, the hit test, mouse events into the regions' callbacks, and the drawing.
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "Source/Gui/ControllerParts.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/FrameTime.h"
#include "Source/Gui/GuiSounds.h"
#include "Source/Gui/Highlight.h"
#include "Source/Gui/HintBox.h"
#include "Source/View/GameDisplay.h"

namespace {

bool pointer_in_window()
{
    const sPointerPosition pointer = window_pointer_position();
    const sRect screen = display_bounds();
    return pointer.x >= 0 && pointer.y >= 0 && pointer.x < screen.width && pointer.y < screen.height;
}

void track_pointer(sGuiController& controller)
{
    if (pointer_in_window()) {
        controller_state.pointer_inside = true;
        return;
    }
    gui_mouse_drop_events();
    if (std::exchange(controller_state.pointer_inside, false)) {
        handle_send(controller.hover, MSG_MOUSE_LEAVE);
        controller.hover = 0;
    }
}

void send_event(Handle region, GuiEvent event)
{
    handle_send(region, MSG_MOUSE_EVENT, event);
}

// A double click outranks a press, and a hold outranks both.
void deliver_events(Handle region, u32 bits, bool changed)
{
    if (changed)
        send_event(region, GuiEvent::Focus);
    if (bits & MOUSE_LEFT_HELD)
        send_event(region, GuiEvent::LeftHeld);
    else if (bits & MOUSE_LEFT_DOUBLE)
        send_event(region, GuiEvent::LeftDouble);
    else if (bits & MOUSE_LEFT_DOWN)
        send_event(region, GuiEvent::LeftDown);
    if (bits & MOUSE_LEFT_UP)
        send_event(region, GuiEvent::LeftUp);
    if (bits & MOUSE_MIDDLE_DOUBLE)
        send_event(region, GuiEvent::MiddleDouble);
    if (bits & MOUSE_RIGHT_HELD)
        send_event(region, GuiEvent::RightHeld);
    else if (bits & MOUSE_RIGHT_DOUBLE)
        send_event(region, GuiEvent::RightDouble);
    else if (bits & MOUSE_RIGHT_DOWN)
        send_event(region, GuiEvent::RightDown);
    if (bits & MOUSE_RIGHT_UP)
        send_event(region, GuiEvent::RightUp);
    if (bits & MOUSE_MOVED)
        send_event(region, GuiEvent::Moved);
}

// A click outside a box that held the pointer ends its entry, which lets the pointer go: the click is then also the
// player's click on what lies under it, on the same screen.
void pass_on_click(const sGuiController& controller, Handle box, Handle screen, Handle clicked, u32 bits)
{
    if (editbox_get(box) && controller.input_root != box && controller.current_screen == screen && controller.hover
        && controller.hover != clicked)
        deliver_events(controller.hover, bits & ~MOUSE_MOVED, true);
}

void handle_mouse_state(sGuiController& controller)
{
    if (!gui_mouse.events)
        return;
    const u32 bits = gui_mouse.events;
    const Handle root = controller.input_root, screen = controller.current_screen;
    const bool changed = handle_send(controller.handle, MSG_HIT_TEST, gui_mouse) != 0;
    const Handle clicked = controller.hover;
    if (clicked)
        deliver_events(clicked, bits, changed);
    pass_on_click(controller, root, screen, clicked, bits);
    gui_overlay_reset(false);  // a move within the region waits anew only while no hint shows
}

// Each state of the mouse since the last frame in turn, where it was. A screen that comes drops the clicks that were
// made before it showed; the pointer is then where it is now.
void handle_mouse(sGuiController& controller)
{
    const Handle screen = controller.current_screen;
    const sGuiMouse latest = gui_mouse;
    for (const sGuiMouse& state : gui_mouse_take_earlier()) {
        gui_mouse = state;
        handle_mouse_state(controller);
        if (controller.current_screen != screen) {
            gui_mouse = latest;
            gui_mouse.events = 0;
            handle_send(controller.handle, MSG_HIT_TEST, gui_mouse);
            return;
        }
    }
    gui_mouse = latest;
    handle_mouse_state(controller);
}

Handle hover_cursor(const sGuiController& controller)
{
    const sRegion* hover = obj_as<sRegion>(controller.hover, form_Region);
    return hover ? hover->cursor : 0;
}

void draw_screens(sGuiController& controller)
{
    if (gui_network_launch) {  // the screen still runs the connection's steps
        handle_send(controller.current_screen, MSG_UPDATE);
        render_present();
        return;
    }
    render_clear_rect(std::nullopt, COLOUR_BLACK);
    render_begin_scene();
    handle_send(controller.current_screen, MSG_UPDATE);
    if (controller.navigation) {
        for (const Handle widget : *controller.navigation)
            handle_send(widget, MSG_UPDATE);
    }
    handle_send(hover_cursor(controller), MSG_UPDATE);
    render_end_scene();
    gui_draw_overlay();
    render_present();
}

// Over the flight's last picture.
void draw_quit_question(sGuiController& controller)
{
    if (controller.request == GuiRequest::Stay) {
        if (controller_state.snapshot) {
            render_begin_2d();
            draw2d_blit(0, 0, *controller_state.snapshot);
            render_end_2d();
        }
        render_begin_scene();
        handle_send(controller.input_root, MSG_UPDATE);
        if (gui_flight_action != FlightAction::Abandon)
            handle_send(hover_cursor(controller), MSG_UPDATE);
        render_end_scene();
    }
    render_present();
    if (gui_flight_action == FlightAction::Abandon)
        controller.request = GuiRequest::Flight;
}

}  // namespace

Word controller_hit_test(sGuiController& controller, const sGuiMouse& mouse)
{
    controller.previous_hover = controller.hover;
    Handle hover = 0;
    if (controller.navigation_enabled && controller.navigation) {
        for (const Handle widget : *controller.navigation) {
            if ((hover = static_cast<Handle>(handle_send(widget, MSG_HIT_TEST, mouse))))
                break;
        }
    }
    if (!hover) {
        hover = static_cast<Handle>(handle_send(controller.input_root, MSG_HIT_TEST, mouse));
        hover = hover ? hover : controller.input_root;
    }
    controller.hover = hover;
    if (hover == controller.previous_hover)
        return 0;
    handle_send(controller.previous_hover, MSG_MOUSE_LEAVE);
    gui_overlay_reset(true);  // a new region waits anew
    return 1;
}

void controller_update(sGuiController& controller)
{
    controller_state.frame_clock += frame_clock.frame_time;
    if (controller_state.frame_clock < GUI_FRAME_TIME)
        return;
    gui_frame_elapsed = controller_state.frame_clock;
    if (gui_network_launch)
        gui_mouse_drop_events();
    track_pointer(controller);
    handle_mouse(controller);
    if (controller.request == GuiRequest::Stay)
        highlight_pulse_step(gui_frame_elapsed);
    if (gui_entry_kind() == FlightRequest::Quit)
        draw_quit_question(controller);
    else
        draw_screens(controller);
    gui_ambient_update();
    gui_mouse_drop_events();
    gui_mouse_hold_step(controller_state.frame_clock);
    controller_state.frame_clock = 0.0f;
}
