// Whether the application is active. Frames run only while it is, and the frame clock stands still while it is not.
#pragma once

// For engine modules; the application has its own callbacks in sAppDescriptor.
inline void (*hook_idle)() = nullptr;                     // every pass of the loop, active or not
inline void (*hook_suspend)() = nullptr;                  // the application has become inactive
inline void (*hook_activity)(bool active) = nullptr;      // it has become active or inactive
inline void (*hook_cursor_shown)(bool active) = nullptr;  // the cursor has followed such a change

struct sActivityOptions {
    bool show_cursor;   // also while the application is active and has the focus
    bool run_inactive;  // losing the focus alone does not stop the frames
};

// Starts active and focused: a window without a display is never told that it has the focus.
void app_activity_start(sActivityOptions options);
bool app_is_active();

// Removes a reason to be inactive, or adds one.
void app_activity_change(bool resume);

// Each of these is one such reason.
void app_set_focused(bool focused);
void app_set_minimised(bool minimised);
void app_set_cursor_mode(bool system_cursor);  // the display cannot draw, and has given the screen back
