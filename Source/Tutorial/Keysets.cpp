// Keysets: named groups of input actions that a lesson's script switches on and off together ("ENABLE Cyclic").
#include "Source/Tutorial/Keysets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "SDK/GEN/Streams/Stream.h"
#include "Source/Core/Reports.h"
#include "Source/Core/TextLines.h"

namespace {

constexpr size_t LINE_BUFFER = 512;
constexpr size_t PATH_MOST = 260;

std::vector<sTutKeyset> keysets;

bool is_blank(char character)
{
    return character == ' ' || (character >= 0x09 && character <= 0x0D);
}

bool same_letters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

enum class KeysetState { ExpectKeyset, InName, ExpectEntry, InEntry };

// The state carries over from line to line.
struct sKeysetReader {
    KeysetState state = KeysetState::ExpectKeyset;
    std::string name, entry;
    std::vector<std::string> pending;

    // Null when the character is taken; else the problem. `comment` is set when the rest of the line is one.
    const char* feed(char character, bool& comment)
    {
        switch (state) {
        case KeysetState::ExpectKeyset:
            if (is_blank(character))
                return nullptr;
            if (character == '#')
                return comment = true, nullptr;
            if (character != '[')
                return "Expecting '[' or '#'";
            name.clear();
            state = KeysetState::InName;
            return nullptr;
        case KeysetState::InName:
            return in_word(character, ']', name, "Zero length name not allowed", "Space in name", "Name too long",
                           KeysetState::ExpectEntry);
        case KeysetState::ExpectEntry: return expect_entry(character, comment);
        case KeysetState::InEntry:
            return in_word(character, '"', entry, "Zero length entry not allowed", "Space in entry", "Entry too long",
                           KeysetState::ExpectEntry);
        }
        return nullptr;
    }

    const char* in_word(char character, char end, std::string& word, const char* empty, const char* blank,
                        const char* too_long, KeysetState next)
    {
        if (character == end) {
            if (word.empty())
                return empty;
            if (state == KeysetState::InEntry)
                pending.push_back(word);
            state = next;
            return nullptr;
        }
        if (is_blank(character))
            return blank;
        if (word.size() >= KEYSET_NAME_MOST)
            return too_long;
        word += character;
        return nullptr;
    }

    const char* expect_entry(char character, bool& comment)
    {
        if (is_blank(character))
            return nullptr;
        if (character == '"') {
            entry.clear();
            state = KeysetState::InEntry;
            return nullptr;
        }
        if (character == '#')
            return comment = true, nullptr;
        if (character == '[') {
            if (pending.empty())
                return "No entries for last keyset";
            const bool defined = keyset_define(name, pending);
            pending.clear();
            if (!defined)
                return "Could not create keyset";
            name.clear();
            state = KeysetState::InName;
            return nullptr;
        }
        return pending.empty() ? "Expecting '\"' or '#'" : "Expecting '\"', '[' or '#'";
    }

    // At the end of the file.
    const char* finish()
    {
        if (state == KeysetState::InName || state == KeysetState::InEntry)
            return "Unexpected end of file";
        const bool defined = pending.empty() || keyset_define(name, pending);
        pending.clear();
        return defined ? nullptr : "Could not create last keyset";
    }
};

bool report_keyset_error(std::string_view file_name, u32 line, u32 column, char character, std::string_view problem)
{
    const std::string shown = character ? std::string(1, character) : std::string();
    return report_failure("Keyset read error\nFile {}, L {}, C {}: At character '{}': {}\n", file_name, line, column,
                          shown, problem);
}

// The characters of a line, up to its comment. False when one is wrong, which is reported.
bool feed_line(sKeysetReader& reader, std::string_view file_name, u32 line, std::span<const char> text)
{
    for (u32 column = 0; column < text.size(); ++column) {
        bool comment = false;
        if (const char* problem = reader.feed(text[column], comment))
            return report_keyset_error(file_name, line, column + 1, text[column], problem);
        if (comment)
            break;
    }
    return true;
}

}  // namespace

bool keyset_define(std::string_view name, const std::vector<std::string>& entries)
{
    if (name.empty() || entries.empty() || keyset_is_all(name) || keyset_find(name))
        return false;
    keysets.push_back({std::string(name), entries});
    return true;
}

bool keyset_is_all(std::string_view name)
{
    return same_letters(name, KEYSET_ALL);
}

void keyset_list_free()
{
    keysets.clear();
    keysets.shrink_to_fit();
}

const sTutKeyset* keyset_find(std::string_view name)
{
    const auto found = std::ranges::find(keysets, name, &sTutKeyset::name);
    return found == keysets.end() ? nullptr : &*found;
}

const std::vector<sTutKeyset>& keyset_list()
{
    return keysets;
}

bool keyset_file_read(std::string_view folder, std::string_view file_name, bool replace)
{
    if (replace)
        keyset_list_free();
    const std::string path = (std::string(folder) + std::string(file_name)).substr(0, PATH_MOST);
    const Ref<sStream> stream = stream_open(path, STREAM_READ);
    if (!stream)
        return false;
    sKeysetReader reader;
    std::array<char, LINE_BUFFER> buffer{};
    u32 line = 0;
    for (;;) {
        const int length = stream_read_line(*stream, buffer);
        if (length == LINE_READ_FAILED)
            return report_keyset_error(file_name, line + 1, 1, 0, "File error while reading keyset");
        if (length == LINE_END_OF_STREAM)
            break;
        if (!feed_line(reader, file_name, ++line, std::span(buffer.data(), static_cast<size_t>(length))))
            return false;
    }
    if (const char* problem = reader.finish())
        return report_keyset_error(file_name, line + 1, 1, 0, problem);
    return true;
}
