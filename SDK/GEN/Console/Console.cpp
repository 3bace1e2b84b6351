// The engine's text command channel.
#include "SDK/GEN/Console/Console.h"

#include <algorithm>

#include <fmt/core.h>

#include "Platform/Text.h"
#include "Platform/Words.h"
#include "SDK/GEN/Base/Fatal.h"

namespace {

using sMapEntry = sConsole::sMapEntry;

// Never destroyed, so that they outlive a part that is still there when the process ends.
auto& device_names = *new ConsolePart::sRegistry{"Device"};
auto& module_names = *new ConsolePart::sRegistry{"Module"};

template <class Part>
bool holds(const std::vector<Part*>& parts, const Part* part)
{
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

template <class Part>
void add_once(std::vector<Part*>& parts, Part* part)
{
    if (!holds(parts, part))
        parts.push_back(part);
}

template <class Part>
std::vector<Part*> choose(std::vector<Part*> parts, ConsoleChoice name)
{
    std::erase_if(parts, [&](const Part* part) { return name && !equal_nocase(part->name(), *name); });
    return parts;
}

// Null when the module has none.
auto* find_entry(auto& console, const ConsoleModule* module)
{
    const auto entry = std::find_if(console.map.begin(), console.map.end(),
                                    [&](const sMapEntry& candidate) { return candidate.module == module; });
    return entry != console.map.end() ? &*entry : nullptr;
}

std::vector<ConsoleDevice*> outputs_of(const sConsole& console, const ConsoleModule& module)
{
    const sMapEntry* entry = find_entry(console, &module);
    return entry ? entry->outputs : std::vector<ConsoleDevice*>();
}

void disconnect(sMapEntry& entry, ConsoleDevice* device, u32 directions)
{
    if (directions & CONSOLE_INPUT)
        std::erase(entry.inputs, device);
    if (directions & CONSOLE_OUTPUT)
        std::erase(entry.outputs, device);
}

// A list of its own, as a command may change the map.
std::vector<ConsoleModule*> modules_fed_by(const sConsole& console, const ConsoleDevice* source)
{
    std::vector<ConsoleModule*> modules;
    for (const sMapEntry& entry : console.map) {
        if (!source || holds(entry.inputs, source))
            modules.push_back(entry.module);
    }
    return modules;
}

CommandResult pass_line(ConsoleModule& module, std::string_view line)
{
    line = trim(line);
    const std::string_view word = take_until(line, WHITE_SPACE).substr(0, CONSOLE_NAME_LENGTH);
    return word.empty() ? CommandResult::NotHandled : module.execute(word, trim_front(line));
}

}  // namespace

ConsolePart::ConsolePart(sRegistry& registry, std::string_view name)
    : registry_(registry), name_(name.substr(0, CONSOLE_NAME_LENGTH))
{
    if (name_.empty())
        name_ = fmt::format("{}: {}", registry.kind, registry.unnamed_count++);
    for (const std::string& used : registry.names) {
        if (equal_nocase(used, name_))
            fatal_error(fmt::format("Console {}: {} already exists", registry.kind, name_));
    }
    registry.names.push_back(name_);
}

ConsolePart::~ConsolePart()
{
    std::erase(registry_.names, name_);
}

ConsoleDevice::ConsoleDevice(std::string_view name) : ConsolePart(device_names, name) {}

ConsoleDevice::~ConsoleDevice()
{
    if (!console)
        return;
    std::erase(console->devices, this);
    for (sMapEntry& entry : console->map)
        disconnect(entry, this, CONSOLE_INPUT | CONSOLE_OUTPUT);
}

ConsoleModule::ConsoleModule(std::string_view name) : ConsolePart(module_names, name) {}

ConsoleModule::~ConsoleModule()
{
    if (!console)
        return;
    std::erase(console->modules, this);
    std::erase_if(console->map, [&](const sMapEntry& entry) { return entry.module == this; });
}

void console_add_device(sConsole& console, ConsoleDevice& device)
{
    add_once(console.devices, &device);
    device.console = &console;
}

void console_add_module(sConsole& console, ConsoleModule& module)
{
    add_once(console.modules, &module);
    module.console = &console;
}

ConsoleModule* console_find_module(const sConsole& console, std::string_view name)
{
    const std::vector<ConsoleModule*> named = choose(console.modules, name);
    return named.empty() ? nullptr : named.front();
}

bool console_map(sConsole& console, ConsoleChoice module_name, ConsoleChoice device_name, u32 directions)
{
    const auto modules = choose(console.modules, module_name);
    const auto devices = choose(console.devices, device_name);
    if ((module_name && modules.empty()) || (device_name && devices.empty()))
        return false;
    for (ConsoleModule* module : modules) {
        sMapEntry* entry = find_entry(console, module);
        if (!entry)
            entry = &console.map.emplace_back(sMapEntry{module});
        for (ConsoleDevice* device : devices) {
            if (directions & CONSOLE_INPUT)
                add_once(entry->inputs, device);
            if (directions & CONSOLE_OUTPUT)
                add_once(entry->outputs, device);
        }
    }
    return true;
}

bool console_unmap(sConsole& console, ConsoleChoice module_name, ConsoleChoice device_name, u32 directions)
{
    const auto devices = choose(console.devices, device_name);
    if ((module_name && !find_entry(console, console_find_module(console, *module_name)))
        || (device_name && devices.empty()))
        return false;
    for (sMapEntry& entry : console.map) {
        if (module_name && !equal_nocase(entry.module->name(), *module_name))
            continue;
        for (ConsoleDevice* device : devices)
            disconnect(entry, device, directions);
    }
    return true;
}

void console_execute_line(sConsole& console, ConsoleDevice* source, std::string_view line)
{
    bool handled = false;
    for (ConsoleModule* module : modules_fed_by(console, source)) {
        const CommandResult result = pass_line(*module, line);
        handled |= result != CommandResult::NotHandled;
        if (result == CommandResult::Final)
            break;
    }
    if (!handled && source)
        source->print("Command unrecognised");
    std::erase_if(console.map, [](const sMapEntry& entry) { return entry.inputs.empty() && entry.outputs.empty(); });
}

void console_print(const sConsole& console, const ConsoleModule& module, std::string_view text)
{
    for (ConsoleDevice* device : outputs_of(console, module))
        device->print(text.substr(0, CONSOLE_LINE_LENGTH));
}

void console_clear(const sConsole& console, const ConsoleModule& module)
{
    for (ConsoleDevice* device : outputs_of(console, module))
        device->clear();
}

void console_reset(const sConsole& console, const ConsoleModule& module)
{
    for (ConsoleDevice* device : outputs_of(console, module))
        device->reset();
}

void console_for_each_module(const sConsole& console,
                             const std::function<void(std::string_view name, bool active)>& callback)
{
    for (const ConsoleModule* module : console.modules)
        callback(module->name(), find_entry(console, module) != nullptr);
}

void console_for_each_device(const sConsole& console, const std::function<void(std::string_view name)>& callback)
{
    for (const ConsoleDevice* device : console.devices)
        callback(device->name());
}
