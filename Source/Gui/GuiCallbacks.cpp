// The names of the callbacks that descriptions give for mouse events, and the text callbacks that fill a region's text
// from the game's state.
#include "Source/Gui/GuiCallbacks.h"

#include <algorithm>
#include <cstring>

#include "Platform/Files.h"
#include "SDK/GEN/Base/Fatal.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Gui/GuiMethods.h"
#include "Source/Gui/GuiText.h"

namespace {

struct sCallbackName {
    std::string_view name;
    MethodId method;
};

// In the order in which names are looked up.
constexpr sCallbackName CALLBACKS[] = {
    {"CB_ON_OK", CB_ON_OK},
    {"CB_ON_ABORT", CB_ON_ABORT},
    {"CB_SCREEN_SHOW", CB_SCREEN_SHOW},
    {"CB_SHOW_LAST_SCREEN", CB_SHOW_LAST_SCREEN},
    {"CB_SHOW_OLD_SCREEN", CB_SHOW_OLD_SCREEN},
    {"CB_POPUP_SHOW", CB_POPUP_SHOW},
    {"CB_POPUP_EXIT", CB_POPUP_EXIT},
    {"CB_LIST_DN", CB_LIST_DN},
    {"CB_LIST_UP", CB_LIST_UP},
    {"CB_LIST_SCROLL_DN", CB_LIST_SCROLL_DN},
    {"CB_LIST_SCROLL_UP", CB_LIST_SCROLL_UP},
    {"CB_FLY_MISSION", CB_FLY_MISSION},
    {"CB_REPLAY", CB_REPLAY},
    {"CB_SLOW_TIME", CB_SLOW_TIME},
    {"CB_FAST_TIME", CB_FAST_TIME},
    {"CB_QUIT_GAME", CB_QUIT_GAME},
    {"CB_SELECT_AREA", CB_SELECT_AREA},
    {"CB_INFORM_SCREEN", CB_INFORM_SCREEN},
    {"CB_SETTING_CHANGE", CB_SETTING_CHANGE},
    {"CB_LOAD_CAMPAIGN", CB_LOAD_CAMPAIGN},
    {"CB_SAVE_CAMPAIGN", CB_SAVE_CAMPAIGN},
    {"CB_QUIT_CAMPAIGN", CB_QUIT_CAMPAIGN},
    {"CB_SCREEN_SPECIFIC", CB_SCREEN_SPECIFIC},
};

constexpr i32 NO_TEAMS_STRING = 11;
constexpr size_t TEXT_CALLBACK_NAME_LENGTH = 25;  // names are told apart by this much

using TextBuffer = char[TEXT_CALLBACK_LENGTH + 1];

struct sTextCallback {
    std::string_view name;
    bool (*fill)(TextBuffer& buffer);
};

constexpr sTextCallback TEXT_CALLBACKS[] = {
    {"AvailableTeams", text_available_teams},
};

}  // namespace

MethodId gui_callback_number(std::string_view name)
{
    const auto found = std::ranges::find(CALLBACKS, name, &sCallbackName::name);
    return found == std::end(CALLBACKS) ? 0 : found->method;
}

bool find_text_callback(char*& text, std::string_view name)
{
    const std::string_view key = name.substr(0, TEXT_CALLBACK_NAME_LENGTH);
    const auto found = std::ranges::find_if(
        TEXT_CALLBACKS, [&](const sTextCallback& callback) { return callback.name.substr(0, key.size()) == key; });
    if (found == std::end(TEXT_CALLBACKS))
        fatal_error("no name " + std::string(name) + " known as text callback function");
    TextBuffer buffer{};
    if (!found->fill(buffer))
        return false;
    gui_text_replace(text, buffer);
    return true;
}

bool text_available_teams(TextBuffer& buffer)
{
    if (!files_list("", ".tea").empty())
        return false;
    const char* none = get_gui_string(NO_TEAMS_STRING);
    std::strncpy(buffer, none ? none : "", TEXT_CALLBACK_LENGTH);
    return true;
}
