#include "Source/Gui/GuiStrings.h"

#include <array>

#include "Shared/Token/Values.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/GuiText.h"

namespace {

constexpr std::string_view STRINGS_FILE = "gui_strs.dat";

struct sGuiStrings {
    std::array<char*, GUI_STRING_COUNT> texts;
    bool complete;  // every entry was read
};

sGuiStrings strings;

bool read_entry(sTokenFile& file, char*& slot)
{
    i32 number;  // as the file numbers it; not checked
    std::string text;
    if (slot || !file.read_int(number) || !file.read_string8(text))
        return false;
    slot = gui_text_copy(std::string_view(text).substr(0, GUI_STRING_LENGTH));
    return slot != nullptr;
}

}  // namespace

bool load_gui_strings()
{
    if (strings.complete)  // the flight's start asks again
        return true;
    const TokenFilePtr file = stoken_open(game_folders.gui + std::string(STRINGS_FILE), SFT_READ | SFT_TEXT);
    if (!file)
        return report_failure("Unable to open file {}", STRINGS_FILE);
    for (char*& slot : strings.texts) {
        if (!read_entry(*file, slot))
            return report_failure("Error in file {}", STRINGS_FILE);
    }
    strings.complete = true;
    return true;
}

const char* get_gui_string(i32 number)
{
    return number >= 0 && number < GUI_STRING_COUNT ? strings.texts[static_cast<size_t>(number)] : nullptr;
}

void free_gui_strings()
{
    for (char*& text : strings.texts)
        gui_text_free(text);
    strings.complete = false;
}
