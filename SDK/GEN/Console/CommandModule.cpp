// A console module made of a table of commands and a table of variables.
#include "SDK/GEN/Console/CommandModule.h"

#include <fmt/core.h>

#include "Platform/Text.h"
#include "Platform/Words.h"

namespace {

struct sBuiltIn {
    std::string_view name;
    CommandResult (CCMCommandModule::*run)(std::string_view argument);
};

constexpr sBuiltIn BUILT_INS[] = {{"LIST", &CCMCommandModule::list},
                                  {"HELP", &CCMCommandModule::list},
                                  {"?", &CCMCommandModule::list},
                                  {"GET", &CCMCommandModule::get},
                                  {"SET", &CCMCommandModule::set}};

template <class Named>
const Named* find_named(std::span<const Named> table, std::string_view name)
{
    const auto row = std::find_if(table.begin(), table.end(), [&](auto& at) { return equal_nocase(at.name, name); });
    return row != table.end() ? &*row : nullptr;
}

bool has_storage(std::span<char> text)
{
    return text.data() != nullptr;
}

bool has_storage(const void* number)
{
    return number != nullptr;
}

std::string value_text(std::span<char> text)
{
    return {text.begin(), std::find(text.begin(), text.end(), '\0')};
}

std::string value_text(const std::integral auto* number)
{
    return std::to_string(static_cast<i32>(*number));
}

std::string value_text(const float* number)
{
    return fmt::format("{:f}", *number);
}

void assign(std::span<char> text, std::string_view value)
{
    std::fill(text.begin(), text.end(), '\0');
    value.copy(text.data(), text.size());
}

template <std::integral Integer>
void assign(Integer* number, std::string_view value)
{
    *number = static_cast<Integer>(leading_number<i64>(value));
}

void assign(float* number, std::string_view value)
{
    *number = leading_number<float>(value);
}

std::string describe(const ConsoleVariable& variable)
{
    const auto tail = [](auto value) { return has_storage(value) ? "= " + value_text(value) : "has Invalid Data"; };
    return fmt::format("{} {}", variable.name, std::visit(tail, variable.value));
}

void store(const ConsoleVariable& variable, std::string_view text)
{
    const auto store_in = [&](auto value) {
        if (has_storage(value))
            assign(value, text);
    };
    std::visit(store_in, variable.value);
}

}  // namespace

CCMCommandModule::CCMCommandModule(std::string_view name, std::span<const ConsoleCommand> commands,
                                   std::span<const ConsoleVariable> variables)
    : ConsoleModule(name), commands_(commands), variables_(variables)
{
}

CommandResult CCMCommandModule::execute(std::string_view word, std::string_view argument)
{
    if (const sBuiltIn* built_in = find_named<sBuiltIn>(BUILT_INS, word))
        return (this->*built_in->run)(argument);
    const ConsoleCommand* command = find_named(commands_, word);
    if (!command)
        return CommandResult::NotHandled;
    if (command->help.empty() || !is_help_request(argument))
        return command->handler(*this, argument);
    print(command->help);
    return CommandResult::Handled;
}

CommandResult CCMCommandModule::list(std::string_view argument)
{
    if (is_help_request(argument)) {
        return explain("LIST|HELP|? Help:\n\tLIST|HELP|? <MODULES|DEVICES|COMMANDS|VARIABLES>\n"
                       "\tLists: Attached and Active Module; Attached Devices; Module Commands and Module Variables\n");
    }
    switch (argument.empty() ? '\0' : fold_case(argument.front())) {
    case 'm': return list_modules();
    case 'd': return list_devices();
    case 'c': return list_commands();
    case 'v': return list_variables();
    default: return explain("LIST|HELP|? <MODULES|DEVICES|COMMANDS|VARIABLES>\n");
    }
}

CommandResult CCMCommandModule::get(std::string_view argument)
{
    if (is_help_request(argument))
        return explain("GET Help:\n\tGET <VARIABLE>\n\tDisplays value of <VARIABLE>\n");
    if (argument.empty())
        return explain("GET <VARIABLE>\n");
    return show(find_named(variables_, argument));
}

CommandResult CCMCommandModule::set(std::string_view argument)
{
    if (is_help_request(argument))
        return explain("SET Help:\n\tSET <VARIABLE> <VALUE>\n\tSets value of <VARIABLE> to <VALUE>\n");
    const ConsoleVariable* variable = find_named(variables_, take_until(argument, WHITE_SPACE));
    if (argument.empty())
        return explain("SET <VARIABLE> <VALUE>\n");
    if (variable)
        store(*variable, argument);
    return show(variable);
}

void CCMCommandModule::print(std::string_view text) const
{
    if (console)
        console_print(*console, *this, text);
}

// Every module would say the same, so no other is asked.
CommandResult CCMCommandModule::explain(std::string_view text) const
{
    print(text);
    return CommandResult::Final;
}

CommandResult CCMCommandModule::list_modules() const
{
    print("Modules:");
    console_for_each_module(*console, [&](std::string_view module, bool active) {
        print(fmt::format("\t{}: {}", module, active ? "ACTIVE" : "NOT ACTIVE"));
    });
    return CommandResult::Final;
}

CommandResult CCMCommandModule::list_devices() const
{
    print("Devices:");
    console_for_each_device(*console, [&](std::string_view device) { print(fmt::format("\t{}", device)); });
    return CommandResult::Final;
}

CommandResult CCMCommandModule::list_commands() const
{
    for (const sBuiltIn& built_in : BUILT_INS)
        print(fmt::format("\tSYSTEM: {}", built_in.name));
    print(fmt::format("MODULE: {} Commands:", name()));
    for (const ConsoleCommand& command : commands_)
        print(fmt::format("\t{}", command.name));
    print("\n");
    return CommandResult::Handled;
}

CommandResult CCMCommandModule::list_variables() const
{
    print(fmt::format("MODULE: {} Variables:", name()));
    for (const ConsoleVariable& variable : variables_)
        print("\t" + describe(variable));
    print("\n");
    return CommandResult::Handled;
}

CommandResult CCMCommandModule::show(const ConsoleVariable* variable) const
{
    print(variable ? fmt::format("MODULE: {}, Variable: {}", name(), describe(*variable)) : "\n");
    return CommandResult::Handled;
}
