// Ending the process early, and the stop functions with which modules give back what they hold when that happens.
#pragma once

#include <string_view>

using StopFunc = void (*)();

bool stop_func_add(StopFunc stop);
bool stop_func_remove(StopFunc stop);

// Runs the stop functions, the last added first, shows the message and ends the process. Returns only when it is
// called by one of those stop functions.
void fatal_error(std::string_view message = "No Message");

// Ends the process at once. Its exit code is the low byte of `engine_last_error`, and never 0.
[[noreturn]] void app_exit();

void default_message_box(std::string_view text);

inline void (*hook_message)(std::string_view text) = default_message_box;  // shows the fatal message
inline void (*hook_pre_exit)() = nullptr;                                  // runs before the stop functions
