// The engine's own command-line options, and the help text.
#include <cstdlib>

#include <fmt/core.h>

#include "Platform/Text.h"
#include "Platform/Words.h"
#include "SDK/GEN/Base/Fatal.h"
#include "SDK/GEN/Shell/App.h"
#include "SDK/GEN/Shell/CommandLine.h"
#include "SDK/GEN/Shell/DisplayOptions.h"

namespace {

using Arguments = std::span<const std::string_view>;

constexpr size_t MAX_APPLICATION_HELP = 2047;
constexpr std::string_view ENGINE_HELP =
    "\n*** Orrindel engine ***\n\n"
    "========================================\nDefault command-line options:\n\n"
    "Graph/Device Configuration:\n"
    "\t<option string>\t= 'dev'\n"
    "\t[:arg1,argN]\t= 'hal2', 'hal', 'hel', 'ref' or 'nul' to try specified devices\n\n"
    "Graph/Vid-mode Configuration:\n"
    "\t<option string>\t= 'vm'\n"
    "\t[:arg1/2]\t\t= 'w' run windowed (skip for fullscreen)\n"
    "\t\t\t= 's' for system memory surfaces (video memory default)\n"
    "\t[arg1/2/3-arg3/4/5]\t= <width,height,bpp>\n";

[[noreturn]] void show_help()
{
    std::string help(ENGINE_HELP);
    if (!app.options_help.empty()) {
        help += fmt::format("\n========================================\n{} command-line options:\n{}",
                            app.name.empty() ? "Custom" : app.name, app.options_help)
                    .substr(0, MAX_APPLICATION_HELP);
    }
    default_message_box(help);
    std::exit(EXIT_FAILURE);
}

u32 device_flag(std::string_view word)
{
    constexpr std::pair<std::string_view, u32> DEVICES[] = {
        {"hal2", DEVICE_HAL2}, {"hal", DEVICE_HAL}, {"hel", DEVICE_HEL}, {"ref", DEVICE_REF}, {"nul", DEVICE_NUL}};
    for (const auto& [name, flag] : DEVICES) {
        if (starts_with_nocase(word, name))
            return flag;
    }
    return 0;
}

void choose_devices(Arguments arguments)
{
    if (!arguments.empty())
        display_options.device_flags = 0;
    for (const std::string_view word : arguments)
        display_options.device_flags |= device_flag(word);
}

void take_mode_letter(Arguments& arguments, std::string_view letter, u32 lost, u32 gained)
{
    if (arguments.empty() || !starts_with_nocase(arguments.front(), letter))
        return;
    display_options.mode_flags = (display_options.mode_flags & ~lost) | gained;
    arguments = arguments.subspan(1);
}

void choose_video_mode(Arguments arguments)
{
    take_mode_letter(arguments, "w", MODE_FULL_SCREEN, MODE_WINDOWED);
    take_mode_letter(arguments, "s", MODE_VIDEO_MEMORY, MODE_SYSTEM_MEMORY);
    int* const numbers[] = {&display_options.width, &display_options.height, &display_options.bits_per_pixel};
    for (size_t i = 0; i < std::min(arguments.size(), std::size(numbers)); ++i)
        *numbers[i] = leading_number<int>(arguments[i]);
}

void choose_textures(Arguments arguments)
{
    for (const std::string_view word : arguments) {
        if (starts_with_nocase(word, "32bit"))
            display_options.allow_32bit_textures = true;
    }
}

}  // namespace

bool app_cmdline_option(const sOption& option)
{
    const auto is = [&](std::string_view name) { return option.is_switch() && equal_nocase(option.name, name); };
    if (is("h") || is("?") || is("help"))
        show_help();
    else if (is("dev"))
        choose_devices(option.arguments);
    else if (is("vm"))
        choose_video_mode(option.arguments);
    else if (is("tex"))
        choose_textures(option.arguments);
    return true;
}
