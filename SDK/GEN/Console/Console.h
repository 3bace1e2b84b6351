// The engine's text command channel. Devices carry text in and out, modules act on command lines and print their
// results, and a map says which devices feed which module and which show its output. Names ignore letter case.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Types.h"

struct sConsole;

constexpr size_t CONSOLE_NAME_LENGTH = 15;   // of devices, modules and command words
constexpr size_t CONSOLE_LINE_LENGTH = 255;  // longer output is cut

// What devices and modules share: a name that no other of the kind has, and the console that they are attached to.
class ConsolePart {
public:
    // The names in use for one kind of part.
    struct sRegistry {
        std::string_view kind;
        std::vector<std::string> names = {};
        int unnamed_count = 0;
    };

    ConsolePart(const ConsolePart&) = delete;
    ConsolePart& operator=(const ConsolePart&) = delete;

    const std::string& name() const { return name_; }

    sConsole* console = nullptr;

protected:
    // A part without a name is given a number. A name that is in use is a fatal error.
    ConsolePart(sRegistry& registry, std::string_view name);
    virtual ~ConsolePart();

private:
    sRegistry& registry_;
    std::string name_;
};

class ConsoleDevice : public ConsolePart {
public:
    explicit ConsoleDevice(std::string_view name = {});
    ~ConsoleDevice() override;

    virtual void print_at(int /*x*/, int /*y*/, std::string_view) {}
    virtual void print(std::string_view) {}
    virtual void clear() {}
    virtual void reset() {}
};

enum class CommandResult {
    NotHandled,
    Handled,
    Final,  // handled, and no other module is to be asked
};

class ConsoleModule : public ConsolePart {
public:
    explicit ConsoleModule(std::string_view name = {});
    ~ConsoleModule() override;

    // `argument` is the rest of the line, and may be empty.
    virtual CommandResult execute(std::string_view /*word*/, std::string_view /*argument*/)
    {
        return CommandResult::NotHandled;
    }
};

// Devices and modules take themselves out when they are destroyed; the console must outlive them.
struct sConsole {
    struct sMapEntry {
        ConsoleModule* module;
        std::vector<ConsoleDevice*> inputs = {}, outputs = {};
    };

    std::vector<ConsoleDevice*> devices;
    std::vector<ConsoleModule*> modules;
    std::vector<sMapEntry> map;
};

constexpr u32 CONSOLE_INPUT = 1;
constexpr u32 CONSOLE_OUTPUT = 2;

// A name, or CONSOLE_ALL for every device or module.
using ConsoleChoice = std::optional<std::string_view>;
constexpr ConsoleChoice CONSOLE_ALL;

void console_add_device(sConsole& console, ConsoleDevice& device);
void console_add_module(sConsole& console, ConsoleModule& module);
ConsoleModule* console_find_module(const sConsole& console, std::string_view name);

// False when a name is not known.
bool console_map(sConsole& console, ConsoleChoice module, ConsoleChoice device, u32 directions);
bool console_unmap(sConsole& console, ConsoleChoice module, ConsoleChoice device, u32 directions);

// Offers the line to the modules that `source` feeds or, without a source, to every mapped module.
void console_execute_line(sConsole& console, ConsoleDevice* source, std::string_view line);

// To every output device of the module.
void console_print(const sConsole& console, const ConsoleModule& module, std::string_view text);
void console_clear(const sConsole& console, const ConsoleModule& module);
void console_reset(const sConsole& console, const ConsoleModule& module);

// A module is active while it has an entry in the map.
void console_for_each_module(const sConsole& console,
                             const std::function<void(std::string_view name, bool active)>& callback);
void console_for_each_device(const sConsole& console, const std::function<void(std::string_view name)>& callback);
