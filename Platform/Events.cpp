// What happens to the window, and what the user does in it.
#include "Platform/Events.h"

#include <cmath>
#include <deque>
#include <string_view>

#include "Platform/Gpu/Gpu.h"
#include "Platform/Input/Sources.h"
#include "Platform/SdlWindow.h"
#include "Platform/Window.h"

namespace {

constexpr int LONGEST_WAIT_MS = 100;
constexpr sPointerPosition POINTER_AWAY = {-1, -1};

std::deque<sWindowEvent> queue;
sPointerPosition pointer = POINTER_AWAY;
void (*event_source)() = nullptr;

sArea picture_area()
{
    sSize client = window_picture_size();
    if (sdl_window())
        SDL_GetWindowSize(sdl_window(), &client.width, &client.height);
    return fit_picture(window_picture_size(), client);
}

// The pixel, of `to` in a row, that holds the centre of pixel `position` of `from`.
int rescale(int position, int from, int to)
{
    return from > 0 ? static_cast<int>(std::floor((position + 0.5) * to / from)) : 0;
}

sWindowEvent pointer_event(EventKind kind, int window_x, int window_y)
{
    const sArea area = picture_area();
    const sSize picture = window_picture_size();
    return {.kind = kind,
            .x = rescale(window_x - area.x, area.width, picture.width),
            .y = rescale(window_y - area.y, area.height, picture.height)};
}

void translate_window(const SDL_WindowEvent& event)
{
    if (SDL_GetWindowFromID(event.windowID) != sdl_window())
        return;
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return queue.push_back({EventKind::FocusGained});
    case SDL_WINDOWEVENT_FOCUS_LOST: return queue.push_back({EventKind::FocusLost});
    case SDL_WINDOWEVENT_MINIMIZED: return queue.push_back({EventKind::Minimised});
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return queue.push_back({EventKind::Restored});
    case SDL_WINDOWEVENT_MOVED: return queue.push_back({EventKind::Moved});
    case SDL_WINDOWEVENT_SIZE_CHANGED: return queue.push_back({EventKind::Resized});
    case SDL_WINDOWEVENT_EXPOSED: gpu_show_again(); return queue.push_back({EventKind::Exposed});
    case SDL_WINDOWEVENT_LEAVE: pointer = POINTER_AWAY; return;
    }
}

bool types_control_character(SDL_Keycode symbol)
{
    return symbol == CHAR_BACKSPACE || symbol == CHAR_TAB || symbol == CHAR_ENTER || symbol == CHAR_ESCAPE;
}

void translate_key(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode symbol = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
    const u8 character = symbol <= UINT8_MAX ? static_cast<u8>(symbol) : 0;
    const bool pressed = event.state == SDL_PRESSED;
    queue.push_back({.kind = pressed ? EventKind::KeyDown : EventKind::KeyUp,
                     .key = key_from_scancode(event.keysym.scancode),
                     .repeat = event.repeat != 0,
                     .character = character});
    if (pressed && types_control_character(symbol))  // SDL's text leaves these out
        queue.push_back({.kind = EventKind::Character, .character = character});
}

// The game's fonts are Latin-1, so other characters are dropped.
void translate_text(std::string_view utf8)
{
    constexpr u8 ASCII_END = 0x80, LATIN1_LOW_LEAD = 0xC2, LATIN1_HIGH_LEAD = 0xC3, LATIN1_HIGH_OFFSET = 0x40;
    u8 previous = 0;
    for (const u8 byte : utf8) {
        if (byte < ASCII_END || previous == LATIN1_LOW_LEAD)
            queue.push_back({.kind = EventKind::Character, .character = byte});
        else if (previous == LATIN1_HIGH_LEAD)
            queue.push_back({.kind = EventKind::Character, .character = static_cast<u8>(byte + LATIN1_HIGH_OFFSET)});
        previous = byte;
    }
}

void translate_motion(const SDL_MouseMotionEvent& motion)
{
    sWindowEvent event = pointer_event(EventKind::MouseMove, motion.x, motion.y);
    event.dx = motion.xrel;
    event.dy = motion.yrel;
    queue.push_back(event);
}

void translate_button(const SDL_MouseButtonEvent& click)
{
    const bool pressed = click.state == SDL_PRESSED;
    sWindowEvent event = pointer_event(pressed ? EventKind::MouseDown : EventKind::MouseUp, click.x, click.y);
    event.double_click = pressed && click.clicks % 2 == 0;
    switch (click.button) {
    case SDL_BUTTON_LEFT: event.button = MouseButton::Left; break;
    case SDL_BUTTON_RIGHT: event.button = MouseButton::Right; break;
    case SDL_BUTTON_MIDDLE: event.button = MouseButton::Middle; break;
    case SDL_BUTTON_X1: event.button = MouseButton::Side; break;
    default: return;
    }
    queue.push_back(event);
}

void translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return queue.push_back({EventKind::Close});
    case SDL_DISPLAYEVENT: return queue.push_back({EventKind::DisplayChanged});
    case SDL_WINDOWEVENT: return translate_window(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translate_key(event.key);
    case SDL_TEXTINPUT: return translate_text(event.text.text);
    case SDL_MOUSEMOTION: return translate_motion(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return translate_button(event.button);
    case SDL_MOUSEWHEEL: return queue.push_back({.kind = EventKind::MouseWheel, .dy = event.wheel.y});
    case SDL_JOYAXISMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED: return joysticks_follow_event(event);
    }
}

}  // namespace

std::optional<sWindowEvent> window_poll_event()
{
    for (SDL_Event event; queue.empty() && SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event);)
        translate(event);
    if (queue.empty() && event_source)
        event_source();
    if (queue.empty())
        return std::nullopt;

    const sWindowEvent event = queue.front();
    queue.pop_front();
    if (event.kind == EventKind::MouseMove)
        pointer = {event.x, event.y};
    desk_follow_event(event);
    return event;
}

void window_wait_event()
{
    if (queue.empty())
        SDL_WaitEventTimeout(nullptr, LONGEST_WAIT_MS);
}

bool window_wait_event_for(double seconds)
{
    if (!queue.empty())
        return true;
    const auto milliseconds = static_cast<int>(std::floor(seconds * 1000.0));
    return milliseconds > 0 && SDL_WasInit(SDL_INIT_EVENTS) && SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

void window_inject_event(const sWindowEvent& event)
{
    queue.push_back(event);
}

void window_set_event_source(void (*source)())
{
    event_source = source;
}

sPointerPosition window_pointer_position()
{
    return pointer;
}

// The pointer of a user who is working in another window is left alone.
void window_move_pointer(sPointerPosition position)
{
    pointer = position;
    if (!sdl_window() || SDL_GetKeyboardFocus() != sdl_window())
        return;
    const sArea area = picture_area();
    const sSize picture = window_picture_size();
    SDL_WarpMouseInWindow(sdl_window(), area.x + rescale(position.x, picture.width, area.width),
                          area.y + rescale(position.y, picture.height, area.height));
}
