// The command line, as one text, and its options: -name:argument,argument.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Types.h"

enum class OptionPrefix { None, Plus, Minus, Slash, At, Program };

// Everything points into the command line.
struct sOption {
    OptionPrefix prefix;
    std::string_view name;
    std::span<const std::string_view> arguments;  // the first 16
    std::string_view text;                        // from the name to the end of the whole command line

    bool is_switch() const { return prefix == OptionPrefix::Minus || prefix == OptionPrefix::Slash; }
};

// Joins the arguments of main, with quotes around those that hold blanks. A quote that the reader would take
// for the start or end of a quoted word is dropped.
std::string cmdline_join(std::span<const char* const> arguments);
void cmdline_set(std::string text);

// Hands over each option until the callback answers false. Answers the number of calls.
u32 cmdline_parse(const std::function<bool(const sOption&)>& callback);

// The engine's own options. Those that ask for help end the process.
bool app_cmdline_option(const sOption& option);
