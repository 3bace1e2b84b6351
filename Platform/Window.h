// The one window and its OpenGL context. Once made, both last as long as the process, and so does whatever the context
// holds. The game's picture has a size of its own and is shown as large as the window allows, with its aspect kept.
// For the main thread only. What happens to the window is in Events.h.
#pragma once

#include <string_view>

struct sSize {
    int width, height;

    bool operator==(const sSize&) const = default;
};

// From the top left.
struct sArea {
    int x, y, width, height;

    bool operator==(const sArea&) const = default;
};

struct sScreenMode {
    int width, height, bits_per_pixel;
};

// The desktop's; all zero when there is no way to show a window.
sScreenMode window_screen_mode();

// Shows the window. `client` is also the picture's size, until that is set.
bool window_open(std::string_view title, sArea client, bool full_screen);
void window_close();
void window_raise();

// Its top left on the desktop, in pixels. False in full screen or without a window, when a move is passed over too.
bool window_position(int& x, int& y);
void window_move(int x, int y);

void window_set_full_screen(bool full_screen);  // borderless, at the desktop's resolution
void window_set_size(sSize client);
sSize window_size();  // of the client area, however it came to it; zero without a window
bool window_is_full_screen();

// The resolution of the game's picture: pointer positions are given in its pixels.
void window_set_picture_size(sSize picture);
sSize window_picture_size();

// The largest centred area of `space` that has the shape of `picture`.
sArea fit_picture(sSize picture, sSize space);

// Makes the OpenGL 3.3 core context on first use, in a hidden window if none is open, and makes it current.
bool window_use_gl();
sSize window_drawable_size();  // in the pixels of OpenGL's default framebuffer
void window_swap(bool wait_for_refresh);

void window_show_cursor(bool shown);
// Keeps the mouse in the window, for as long as that has the focus, so that its movement has no limit.
void window_grab_mouse(bool grabbed);
