// The command line, as one text, and its options: -name:argument,argument.
#include "SDK/GEN/Shell/CommandLine.h"

#include <string>
#include <vector>

#include "Platform/Words.h"

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view PREFIXES = "+-/@";  // in the order of OptionPrefix
constexpr size_t MAX_ARGUMENTS = 16;

std::string command_line;

std::string_view take_word(std::string_view& text)
{
    if (!text.starts_with('"'))
        return take_until(text, BLANKS);
    text.remove_prefix(1);
    return take_until(text, "\"");
}

OptionPrefix take_prefix(std::string_view& word)
{
    const size_t place = word.empty() ? PREFIXES.npos : PREFIXES.find(word.front());
    if (place == PREFIXES.npos)
        return OptionPrefix::None;
    word.remove_prefix(1);
    return static_cast<OptionPrefix>(place + 1);
}

// Leaves the name in `word`. A colon or a comma is always followed by an argument, if only an empty one.
std::vector<std::string_view> take_arguments(std::string_view& word)
{
    std::vector<std::string_view> arguments;
    for (size_t mark = word.find(':'); mark != word.npos && arguments.size() < MAX_ARGUMENTS;) {
        const size_t start = mark + 1;
        mark = word.find(',', start);
        arguments.push_back(word.substr(start, mark - start));
    }
    word = word.substr(0, word.find(':'));
    return arguments;
}

// The reader ends a quoted word at the next quote, and takes a word that starts with one as quoted, so a quote
// can stand only inside a bare word. Any other quote is dropped, so that no argument runs on into the next.
std::string carried_argument(std::string_view argument)
{
    const bool has_blanks = argument.find_first_of(BLANKS) != argument.npos;
    std::string word;
    for (const char c : argument)
        if (c != '"' || (!has_blanks && !word.empty()))
            word += c;
    return word.empty() || has_blanks ? "\"" + word + "\"" : word;
}

}  // namespace

std::string cmdline_join(std::span<const char* const> arguments)
{
    std::string text;
    for (const std::string_view argument : arguments)
        text.append(text.empty() ? "" : " ").append(carried_argument(argument));
    return text;
}

void cmdline_set(std::string text)
{
    command_line = std::move(text);
}

u32 cmdline_parse(const std::function<bool(const sOption&)>& callback)
{
    u32 calls = 0;
    for (std::string_view rest = command_line; !(rest = trim_front(rest)).empty();) {
        std::string_view name = take_word(rest);
        // The program's own path comes first, and its leading slash makes no option of it.
        const OptionPrefix prefix = calls++ == 0 ? OptionPrefix::Program : take_prefix(name);
        const bool is_plain_word = prefix == OptionPrefix::None || prefix == OptionPrefix::Program;
        const auto arguments = is_plain_word ? std::vector<std::string_view>() : take_arguments(name);
        const auto text = std::string_view(command_line).substr(name.data() - command_line.data());
        if (!callback({prefix, name, arguments, text}))
            break;
    }
    return calls;
}
