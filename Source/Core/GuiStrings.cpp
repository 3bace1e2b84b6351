// The game's texts by number, from "gui_strs.dat": the screens show them, and the campaign and the missions name things
// by them.
#include "Source/Core/GuiStrings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Shared/Token/Values.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"

namespace {

constexpr std::string_view STRINGS_FILE = "gui_strs.dat";

struct sGuiStrings {
    std::vector<std::string> texts;  // in the file's order, as far as it was read
    bool complete;                   // every entry was read
};

sGuiStrings strings;

bool read_entry(sTokenFile& file)
{
    i32 number;  // as the file numbers it; not checked
    std::string text;
    if (!file.read_int(number) || !file.read_string8(text))
        return false;
    text.resize(std::min(text.size(), GUI_STRING_LENGTH));
    strings.texts.push_back(std::move(text));
    return true;
}

}  // namespace

bool load_gui_strings()
{
    if (strings.complete)  // the flight's start asks again
        return true;
    free_gui_strings();
    const TokenFilePtr file = stoken_open(game_folders.gui + std::string(STRINGS_FILE), SFT_READ | SFT_TEXT);
    if (!file)
        return report_failure("Unable to open file {}", STRINGS_FILE);
    strings.texts.reserve(GUI_STRING_COUNT);
    for (i32 entry = 0; entry < GUI_STRING_COUNT; ++entry) {
        if (!read_entry(*file))
            return report_failure("Error in file {}", STRINGS_FILE);
    }
    strings.complete = true;
    return true;
}

const char* get_gui_string(i32 number)
{
    return number >= 0 && static_cast<size_t>(number) < strings.texts.size()
               ? strings.texts[static_cast<size_t>(number)].c_str()
               : nullptr;
}

void free_gui_strings()
{
    strings = {};
}
