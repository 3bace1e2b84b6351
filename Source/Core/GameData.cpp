// "QUELM.GD": numbers and texts for designers to tune, by section and name (docs/formats/game-data.md).
#include "Source/Core/GameData.h"

#include <map>

#include "Platform/Messages.h"
#include "Platform/Words.h"
#include "SDK/GEN/Streams/Stream.h"
#include "Source/Core/Reports.h"
#include "Source/Core/TextLines.h"

namespace {

constexpr size_t MAX_SECTION_LENGTH = 8, MAX_NAME_LENGTH = 10, MAX_TEXT_LENGTH = 4096;
constexpr size_t LINE_BUFFER_SIZE = 1024;
constexpr size_t MIN_CAPACITY = 300;

struct sTable {
    size_t limit;
    std::map<std::string, sGameDataValue, std::less<>> values;
};
std::optional<sTable> table;

std::string make_key(std::string_view section, std::string_view name)
{
    return fmt::format("{}{}{}", section.substr(0, MAX_SECTION_LENGTH), section.empty() ? "" : ":",
                       name.substr(0, MAX_NAME_LENGTH));
}

template <class Number>
std::optional<sGameDataValue> parse_number(std::string_view word)
{
    Number number;
    if (std::from_chars(word.data(), word.data() + word.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

class Parser {
public:
    explicit Parser(sStream& stream) : stream_(stream) {}

    // Answers the mistake, or null.
    const char* parse()
    {
        while (next_line()) {
            rest_ = trim_front(rest_);
            if (rest_.empty() || rest_.starts_with('#'))
                continue;
            if (const char* mistake = rest_.starts_with('[') ? parse_section() : parse_assignment())
                return mistake;
        }
        return read_failed_ ? "Error while accessing file" : nullptr;
    }

    int line_number() const { return line_number_; }

private:
    bool next_line()
    {
        const int length = stream_read_line(stream_, buffer_);
        read_failed_ = length == LINE_READ_FAILED;
        if (length < 0)
            return false;
        rest_ = {buffer_, static_cast<size_t>(length)};
        ++line_number_;
        return true;
    }

    const char* parse_section()
    {
        rest_.remove_prefix(1);
        const size_t length = rest_.find(']');
        if (length > MAX_SECTION_LENGTH)
            return "Error while reading Token";
        section_ = rest_.substr(0, length);
        return nullptr;
    }

    const char* parse_assignment()
    {
        const std::string name(rest_.substr(0, rest_.find_first_of("= \t")));
        rest_ = trim_front(rest_.substr(name.size()));
        if (name.size() > MAX_NAME_LENGTH || !rest_.starts_with('='))
            return "Error while reading ID";
        rest_ = trim_front(rest_.substr(1));
        std::optional<sGameDataValue> value = parse_value();
        if (!value)
            return "Error while reading ID data";
        return gamedata_add(make_key(section_, name), std::move(*value))
                   ? nullptr
                   : "Error while adding ID data (duplicate entry?)";
    }

    std::optional<sGameDataValue> parse_value()
    {
        if (rest_.starts_with('{'))
            return parse_braced_text();
        if (rest_.find_first_of("0123456789.-") != 0)
            return std::string(rest_);
        const std::string_view word = take_until(rest_, WHITE_SPACE);
        return word.find('.') == word.npos ? parse_number<i32>(word) : parse_number<float>(word);
    }

    std::optional<sGameDataValue> parse_braced_text()
    {
        rest_.remove_prefix(1);
        std::string text;
        do {
            const size_t end = rest_.find('}');
            text += rest_.substr(0, end);
            if (text.size() > MAX_TEXT_LENGTH)
                break;
            if (end != rest_.npos)
                return text;
        } while (next_line());
        return std::nullopt;
    }

    sStream& stream_;
    char buffer_[LINE_BUFFER_SIZE];
    std::string_view rest_;  // of the line
    std::string section_;
    int line_number_ = 0;
    bool read_failed_ = false;
};

}  // namespace

bool gamedata_parse_file(std::string_view path, size_t capacity)
{
    if (table)
        return false;
    const Ref<sStream> stream = stream_open(path, STREAM_READ);
    if (!stream)
        return report_failure("Cannot read <{}>", path);
    if (stream->length() == 0)
        app_error_box("<{}> is empty: every value takes its default", path);

    table = sTable{2 * std::max(capacity, MIN_CAPACITY), {}};
    Parser parser(*stream);
    if (const char* mistake = parser.parse()) {
        message_show("Game data parse error...", fmt::format("{}: Line {}: {}", path, parser.line_number(), mistake));
        gamedata_tidyup();
    }
    return table.has_value();
}

void gamedata_tidyup()
{
    table.reset();
}

bool gamedata_add(std::string_view key, sGameDataValue value)
{
    return table && table->values.size() < table->limit && table->values.emplace(key, std::move(value)).second;
}

const sGameDataValue* gamedata_lookup(std::string_view section, std::string_view name)
{
    if (!table)
        return nullptr;
    const auto found = table->values.find(make_key(section, name));
    return found == table->values.end() ? nullptr : &found->second;
}

float gamedata_number(std::string_view section, std::string_view name, float fallback)
{
    const sGameDataValue* value = gamedata_lookup(section, name);
    if (const i32* whole = std::get_if<i32>(value))
        return static_cast<float>(*whole);
    const float* number = std::get_if<float>(value);
    return number ? *number : fallback;
}

std::string_view gamedata_text(std::string_view section, std::string_view name, std::string_view fallback)
{
    const std::string* text = std::get_if<std::string>(gamedata_lookup(section, name));
    return text ? *text : fallback;
}
