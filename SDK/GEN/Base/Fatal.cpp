// Ending the process early, and the stop functions with which modules give back what they hold when that happens.
#include "SDK/GEN/Base/Fatal.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "Platform/Messages.h"
#include "SDK/GEN/Base/Errors.h"

namespace {

constexpr size_t MAX_MESSAGE_LENGTH = 255;

std::array<StopFunc, 128> stop_table;
bool fatal_running;

}  // namespace

// A gap is not filled until every slot above it is free, so that the table keeps the order of starting.
bool stop_func_add(StopFunc stop)
{
    const auto highest = std::find_if(stop_table.rbegin(), stop_table.rend(), [](StopFunc used) { return used; });
    if (highest == stop_table.rbegin()) {
        fatal_error("Ran out of stop slots");
        return false;
    }
    *highest.base() = stop;
    return true;
}

bool stop_func_remove(StopFunc stop)
{
    const auto slot = std::find(stop_table.begin(), stop_table.end(), stop);
    if (slot == stop_table.end())
        return false;
    *slot = nullptr;
    return true;
}

void fatal_error(std::string_view message)
{
    if (fatal_running)
        return;
    fatal_running = true;
    // The message may lie in a heap that is to go.
    const std::string text = text_naming_failed_file(message.substr(0, MAX_MESSAGE_LENGTH));

    if (hook_pre_exit)
        hook_pre_exit();
    for (auto slot = stop_table.rbegin(); slot != stop_table.rend(); ++slot) {
        if (*slot)
            (*slot)();
    }
    if (hook_message)
        hook_message(text);
    app_exit();
}

// No static destructor runs: what they would free may be gone already.
void app_exit()
{
    message_log(fmt::format("Stopped with error code {:#010x}", engine_last_error));
    std::fflush(nullptr);
    std::_Exit(std::max<u8>(static_cast<u8>(engine_last_error), EXIT_FAILURE));
}

void default_message_box(std::string_view text)
{
    message_show("System Message", text);
}
