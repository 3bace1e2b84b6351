// A console module made of a table of commands and a table of variables. It answers LIST, HELP, ?, GET and SET itself.
#pragma once

#include <span>
#include <variant>

#include "SDK/GEN/Console/Console.h"

class CCMCommandModule;

struct ConsoleCommand {
    std::string_view name;
    CommandResult (*handler)(CCMCommandModule& module, std::string_view argument);
    std::string_view help = {};  // if there is one, a help request prints it and does not reach the handler
};

struct ConsoleVariable {
    std::string_view name;
    std::variant<std::span<char>, i32*, u32*, float*> value;  // a text that fills its buffer has no terminator
};

// Such as "-?" and "/?".
constexpr bool is_help_request(std::string_view argument)
{
    return argument.size() > 1 && argument[1] == '?';
}

class CCMCommandModule : public ConsoleModule {
public:
    // The tables are not copied.
    CCMCommandModule(std::string_view name, std::span<const ConsoleCommand> commands,
                     std::span<const ConsoleVariable> variables);

    CommandResult execute(std::string_view word, std::string_view argument) override;
    virtual CommandResult list(std::string_view argument);
    virtual CommandResult get(std::string_view argument);
    virtual CommandResult set(std::string_view argument);

    void print(std::string_view text) const;

private:
    CommandResult explain(std::string_view text) const;
    CommandResult list_modules() const;
    CommandResult list_devices() const;
    CommandResult list_commands() const;
    CommandResult list_variables() const;
    CommandResult show(const ConsoleVariable* variable) const;

    std::span<const ConsoleCommand> commands_;
    std::span<const ConsoleVariable> variables_;
};
