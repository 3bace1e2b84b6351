// The application's main window: making it, sizing it, and handing out its events.
#pragma once

#include <string_view>

#include "Platform/Events.h"

// Sees an event; true means that nobody after it is to.
using WindowHook = bool (*)(const sWindowEvent& event);

inline WindowHook hook_char = nullptr;
inline WindowHook hook_window_pos_changed = nullptr;

struct sWindowSetup {
    int x, y, width, height;  // the client area
    bool full_screen;
    bool show_cursor;   // also while the application is active and has the focus
    bool run_inactive;  // losing the focus alone does not stop the frames
    std::string_view title;
};

// `on_window_setup`, if there is one, may change the defaults or refuse.
bool app_window_create(std::string_view name, bool (*on_window_setup)(sWindowSetup& setup));
void app_window_destroy();

// For the display, when it sets a mode. The size is that of the game's picture and, in a window, of the client area.
// Both work without a window too.
void app_window_set_full_screen(bool full_screen, int width, int height);
void app_window_set_client_size(int width, int height);

// True when the program is running already; that instance then brings its window forward.
bool app_single_instance(std::string_view name);

void app_window_proc(const sWindowEvent& event);
// Hands out every event that is waiting.
void app_pump_messages();
