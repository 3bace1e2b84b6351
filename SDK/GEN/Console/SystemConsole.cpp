// The engine's own console: one file device and the system commands, mapped to each other.
#include "SDK/GEN/Console/SystemConsole.h"

#include <fmt/core.h>

#include "Platform/Text.h"
#include "Platform/Words.h"
#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Console/CommandModule.h"
#include "SDK/GEN/Console/FileDevice.h"

namespace {

constexpr int MAX_BATCH_DEPTH = 8;
// Lines that one batch runs, with those of the files that it runs: files that each run the next a few times would
// otherwise run for hours within the depth.
constexpr int MAX_BATCH_LINES = 1000;

int batch_depth;
int batch_lines_left;
bool batch_cut;  // lines were left unrun

CommandResult reply(const CCMCommandModule& module, std::string_view text)
{
    module.print(text);
    return CommandResult::Handled;
}

CommandResult run_time(CCMCommandModule& module, std::string_view)
{
    const std::time_t now = std::time(nullptr);
    return reply(module, console_time_text(*std::localtime(&now)) + '\n');
}

// MAP and UNMAP differ only in these.
struct sMapping {
    std::string_view command, done, preposition;
    bool (*apply)(sConsole& console, ConsoleChoice module, ConsoleChoice device, u32 directions);
};

constexpr sMapping MAP = {"MAP", "Mapped", "to", console_map};
constexpr sMapping UNMAP = {"UNMAP", "UnMapped", "from", console_unmap};

ConsoleChoice choice_of(std::string_view word)
{
    return equal_nocase(word, "ALL") ? CONSOLE_ALL : word;
}

template <const sMapping& MAPPING>
CommandResult run_mapping(CCMCommandModule& module, std::string_view argument)
{
    const std::string_view device = take_until(argument, WHITE_SPACE);
    const std::string_view direction = take_until(argument, WHITE_SPACE);
    const bool input = starts_with_nocase(direction, "I");
    if (argument.empty() || !(input || starts_with_nocase(direction, "O"))) {
        return reply(module,
                     fmt::format("{} <DEVICE NAME|\"ALL\"> <INPUT|OUTPUT> <MODULE NAME|\"ALL\">\n", MAPPING.command));
    }
    const ConsoleChoice target = choice_of(argument);
    module.print(fmt::format("Device {}: {} {} {}: {} Module\n", device, MAPPING.done, input ? "Input" : "Output",
                             MAPPING.preposition, target.value_or("ALL")));
    MAPPING.apply(*module.console, target, choice_of(device), input ? CONSOLE_INPUT : CONSOLE_OUTPUT);
    return CommandResult::Handled;
}

CommandResult run_clear(CCMCommandModule& module, std::string_view)
{
    console_clear(*module.console, module);
    return CommandResult::Handled;
}

CommandResult run_reset(CCMCommandModule& module, std::string_view)
{
    console_reset(*module.console, module);
    return CommandResult::Handled;
}

CommandResult run_echo(CCMCommandModule& module, std::string_view argument)
{
    return reply(module, argument);
}

void run_batch_lines(sConsole& console, std::string_view text)
{
    for (std::string_view rest = text; !rest.empty();) {
        if (batch_lines_left == 0) {
            batch_cut = true;
            return;
        }
        --batch_lines_left;
        console_execute_line(console, nullptr, take_until(rest, "\n").substr(0, CONSOLE_LINE_LENGTH));
    }
}

CommandResult run_batch(CCMCommandModule& module, std::string_view name)
{
    if (name.empty())
        return reply(module, "BATCH <FILE NAME>\n");
    if (batch_depth == MAX_BATCH_DEPTH)
        return reply(module, fmt::format("Nested too deeply: {}", name));
    const std::optional<std::string> text = files_read_all(name);
    if (!text)
        return reply(module, fmt::format("Cannot find file: {}", name));

    if (batch_depth == 0) {
        batch_lines_left = MAX_BATCH_LINES;
        batch_cut = false;
    }
    module.print(fmt::format("Running: {}\n", name));
    ++batch_depth;
    run_batch_lines(*module.console, *text);
    --batch_depth;
    if (batch_depth == 0 && batch_cut)
        return reply(module, fmt::format("Too many lines run: {}\n", name));
    return CommandResult::Handled;
}

constexpr std::string_view TIME_HELP = "TIME|DATE Help:\n\tDisplays date and time\n";
constexpr std::string_view CLEAR_HELP = "CLEAR|CLS Help:\n\tClears System Output Devices\n";

constexpr ConsoleCommand SYSTEM_COMMANDS[] = {
    {"TIME", run_time, TIME_HELP},
    {"DATE", run_time, TIME_HELP},
    {"MAP", run_mapping<MAP>,
     "MAP Help:\n\tMAP <DEVICE NAME|\"ALL\"> <INPUT|OUTPUT> <MODULE NAME|\"ALL\">\n\tMaps Input or Output between "
     "Device <DEVICE NAME> or all Devices <\"ALL\"> and Module <MODULE NAME> or all Modules <\"ALL\">\n"},
    {"UNMAP", run_mapping<UNMAP>,
     "UNMAP Help:\n\tUNMAP <DEVICE NAME|\"ALL\"> <INPUT|OUTPUT> <MODULE NAME|\"ALL\">\n\tUnMaps Input or Output "
     "between "
     "Device <DEVICE NAME> or all Devices <\"ALL\"> and Module <MODULE NAME> or all Modules <\"ALL\">\n"},
    {"CLEAR", run_clear, CLEAR_HELP},
    {"CLS", run_clear, CLEAR_HELP},
    {"RESET", run_reset, "RESET Help:\n\tClears System Positional Output Devices\n"},
    {"ECHO", run_echo, "ECHO Help:\n\tEchos / Displays following string"},
    {"BATCH", run_batch, "BATCH Help:\n\tBATCH <FILE NAME>\n\tRun commands in <FILE NAME>"},
};

struct sSystemConsole {
    sConsole console;
    CCDFile device{"FileIn.Cns", "FileOut.Cns", "CCDFile"};
    CCMCommandModule commands{"CCMSystem", SYSTEM_COMMANDS, {}};
};

sSystemConsole* instance;

bool create_console()
{
    instance = new sSystemConsole;
    console_add_device(instance->console, instance->device);
    console_add_module(instance->console, instance->commands);
    return console_map(instance->console, "CCMSystem", "CCDFile", CONSOLE_INPUT | CONSOLE_OUTPUT);
}

void destroy_console()
{
    delete instance;
    instance = nullptr;
}

constexpr sModuleStep STEPS[] = {{create_console, destroy_console}};
constinit CountedModule console_module(STEPS, {.tidyup_name = "console_tidyup"});

}  // namespace

bool console_init()
{
    return console_module.init();
}

void console_tidyup()
{
    console_module.tidyup();
}

sConsole& system_console()
{
    return instance->console;
}

std::string console_time_text(std::tm time)
{
    char text[sizeof "Sat Jan  2 01:05:00 PM"];
    return {text, std::strftime(text, sizeof text, "%a %b %e %I:%M:%S %p", &time)};
}
