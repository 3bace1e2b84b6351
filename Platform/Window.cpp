// The one window and its OpenGL context.
#include "Platform/Window.h"

#include <algorithm>
#include <climits>
#include <string>

#include <fmt/core.h>
#include <malloc.h>

#include "Platform/Messages.h"
#include "Platform/SdlWindow.h"

#ifdef __SANITIZE_ADDRESS__
// A driver that is unloaded takes the pointers to its own memory with it, and the leak checker would report that
// memory.
extern "C" int dlclose(void*)
{
    return 0;
}

// The leak checker's record of a driver thread's dynamic thread-local blocks can name a block that has gone, and
// reading it ends the check with a crash at exit. Our own thread-local data is static, and still searched.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace {

constexpr sSize DEFAULT_SIZE = {640, 480};
constexpr sSize SMALLEST_SIZE = {160, 120};
constexpr int GL_MAJOR_VERSION = 3, GL_MINOR_VERSION = 3;
constexpr int HEAP_TRIM_THRESHOLD = 256 << 20;

struct {
    SDL_Window* handle;
    SDL_GLContext context;
    sSize picture = DEFAULT_SIZE;
    SDL_Rect windowed;  // the place to come back to from full screen
    int swap_interval = -1;
} window;

bool report_failure(std::string_view what)
{
    message_log(fmt::format("Cannot {}: {}", what, SDL_GetError()));
    return false;
}

SDL_Window* create_hidden(u32 flags)
{
    return SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window.picture.width,
                            window.picture.height,
                            flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// A machine without OpenGL still gets a window, which serves the device that draws nothing.
bool make_window()
{
    if (window.handle)
        return true;
    if (!sdl_start_video())
        return report_failure("reach a display");
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        message_log("There is no display, so the game runs unseen. Ctrl+C ends it.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GL_MAJOR_VERSION);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GL_MINOR_VERSION);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the game's depth buffer belongs to its off-screen target
    window.handle = create_hidden(SDL_WINDOW_OPENGL);
    if (!window.handle)
        window.handle = create_hidden(0);
    if (!window.handle)
        return report_failure("make a window");
    SDL_SetWindowMinimumSize(window.handle, SMALLEST_SIZE.width, SMALLEST_SIZE.height);
    return true;
}

void place_window(const SDL_Rect& place)
{
    SDL_SetWindowSize(window.handle, place.w, place.h);
    SDL_SetWindowPosition(window.handle, place.x, place.y);
}

// The window is first made to cover its screen: without a window manager nobody else would do that.
void enter_full_screen()
{
    SDL_GetWindowPosition(window.handle, &window.windowed.x, &window.windowed.y);
    SDL_GetWindowSize(window.handle, &window.windowed.w, &window.windowed.h);
    if (SDL_Rect screen; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.handle), &screen) == 0)
        place_window(screen);
    SDL_SetWindowFullscreen(window.handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void leave_full_screen()
{
    SDL_SetWindowFullscreen(window.handle, 0);
    place_window(window.windowed);
}

}  // namespace

bool sdl_start_video()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // A software renderer takes and frees large blocks every frame. Handing them back to the system each time would
    // cost several times as much as the drawing.
    mallopt(M_TRIM_THRESHOLD, HEAP_TRIM_THRESHOLD);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SDL_Window* sdl_window()
{
    return window.handle;
}

sScreenMode window_screen_mode()
{
    SDL_DisplayMode mode;
    if (!sdl_start_video() || SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return {};
    return {mode.w, mode.h, static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * CHAR_BIT};
}

bool window_open(std::string_view title, sArea client, bool full_screen)
{
    window_set_picture_size({client.width, client.height});
    if (!make_window())
        return false;
    SDL_SetWindowTitle(window.handle, std::string(title).c_str());
    window_set_full_screen(false);
    place_window({client.x, client.y, client.width, client.height});
    window_set_full_screen(full_screen);
    SDL_ShowWindow(window.handle);
    return true;
}

void window_close()
{
    if (!window.handle)
        return;
    window_grab_mouse(false);
    window_show_cursor(true);
    SDL_HideWindow(window.handle);
}

void window_raise()
{
    if (!window.handle)
        return;
    if (SDL_GetWindowFlags(window.handle) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window.handle);
    SDL_RaiseWindow(window.handle);
}

void window_set_full_screen(bool full_screen)
{
    if (window.handle && full_screen != window_is_full_screen())
        full_screen ? enter_full_screen() : leave_full_screen();
}

// A window that changes size keeps its centre and stays on its screen, shrunk with its shape kept when it would not
// fit.
void window_set_size(sSize client)
{
    if (!window.handle)
        return;
    SDL_Rect place;
    SDL_GetWindowPosition(window.handle, &place.x, &place.y);
    SDL_GetWindowSize(window.handle, &place.w, &place.h);
    const int centre_x = place.x + place.w / 2, centre_y = place.y + place.h / 2;
    place.w = client.width, place.h = client.height;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.handle), &screen) == 0) {
        if (place.w > screen.w || place.h > screen.h) {
            const sArea fitted = fit_picture(client, {screen.w, screen.h});
            place.w = fitted.width, place.h = fitted.height;
        }
        place.x = std::clamp(centre_x - place.w / 2, screen.x, screen.x + screen.w - place.w);
        place.y = std::clamp(centre_y - place.h / 2, screen.y, screen.y + screen.h - place.h);
    }
    place_window(place);
}

sSize window_size()
{
    sSize size = {};
    if (window.handle)
        SDL_GetWindowSize(window.handle, &size.width, &size.height);
    return size;
}

bool window_is_full_screen()
{
    return window.handle && (SDL_GetWindowFlags(window.handle) & SDL_WINDOW_FULLSCREEN);
}

void window_set_picture_size(sSize picture)
{
    if (picture.width > 0 && picture.height > 0)
        window.picture = picture;
}

sSize window_picture_size()
{
    return window.picture;
}

sArea fit_picture(sSize picture, sSize space)
{
    sSize fitted = space;
    if (i64{space.width} * picture.height > i64{space.height} * picture.width)
        fitted.width = static_cast<int>(i64{space.height} * picture.width / picture.height);
    else if (picture.width > 0)
        fitted.height = static_cast<int>(i64{space.width} * picture.height / picture.width);
    return {(space.width - fitted.width) / 2, (space.height - fitted.height) / 2, fitted.width, fitted.height};
}

bool window_use_gl()
{
    if (!make_window())
        return false;
    if (!window.context)
        window.context = SDL_GL_CreateContext(window.handle);
    if (!window.context || SDL_GL_MakeCurrent(window.handle, window.context) != 0)
        return report_failure("use OpenGL 3.3");
    return true;
}

sSize window_drawable_size()
{
    sSize size = {};
    if (window.handle)
        SDL_GL_GetDrawableSize(window.handle, &size.width, &size.height);
    return size;
}

void window_swap(bool wait_for_refresh)
{
    if (!window.context)
        return;
    if (const int interval = wait_for_refresh ? 1 : 0; interval != window.swap_interval) {
        SDL_GL_SetSwapInterval(interval);
        window.swap_interval = interval;
    }
    SDL_GL_SwapWindow(window.handle);
}

bool window_position(int& x, int& y)
{
    if (!window.handle || window_is_full_screen())
        return false;
    SDL_GetWindowPosition(window.handle, &x, &y);
    return true;
}

void window_move(int x, int y)
{
    if (window.handle && !window_is_full_screen())
        SDL_SetWindowPosition(window.handle, x, y);
}

void window_show_cursor(bool shown)
{
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void window_grab_mouse(bool grabbed)
{
    if (window.handle)
        SDL_SetRelativeMouseMode(grabbed ? SDL_TRUE : SDL_FALSE);
}
