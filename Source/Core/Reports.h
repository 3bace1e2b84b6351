// How the game reports a problem and goes on, and how it traces what it does.
#pragma once

#include <fmt/core.h>

#include "Source/Core/Settings.h"

bool app_error_text(std::string_view text);
void world_log_text(std::string_view text);

// Always a line on standard error and in the trace. Under -appstop it also asks whether to go on, and ends the process
// unless the answer is Yes; only then does it answer true.
template <class... Args>
bool app_error_box(fmt::format_string<Args...> format, Args&&... args)
{
    return app_error_text(fmt::format(format, std::forward<Args>(args)...));
}

// Reports, for a function that fails with it: `return report_failure("Cannot read {}", name);`
template <class... Args>
bool report_failure(fmt::format_string<Args...> format, Args&&... args)
{
    app_error_box(format, std::forward<Args>(args)...);
    return false;
}

// A line of "world.log", under -worldlog.
template <class... Args>
void world_log(fmt::format_string<Args...> format, Args&&... args)
{
    if (game_settings.world_log)
        world_log_text(fmt::format(format, std::forward<Args>(args)...));
}

// Starts the trace with an empty file.
void world_log_open();
void world_log_close();

// How many reports there have been. Shipped content raises none.
u32 app_error_count();
