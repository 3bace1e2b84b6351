// What the team screens share.
#include "Source/Screens/Team/TeamScreens.h"

#include <array>

#include "Source/Campaign/Team.h"
#include "Source/Gui/Region.h"

namespace {

constexpr std::array<std::string_view, 8> NAVIGATION = {"gotrain", "goinstact", "gocom",     "gocamp",
                                                        "gonet",   "goteam",    "gooptions", "gomain"};
constexpr std::string_view NEW_CAMPAIGN_SCREEN = "newcamp";

}  // namespace

std::string team_file_path(std::string_view name)
{
    return std::string(TEAM_FOLDER) + std::string(name) + std::string(TEAM_EXTENSION);
}

void main_menu_grey_buttons()
{
    for (const std::string_view name : {"gotrain", "goinstact", "gocamp", "gonet"})
        set_region_flags_by_name(name, REGION_DISABLED, true);
}

void team_screens_grey_navigation()
{
    for (const std::string_view name : NAVIGATION)
        set_region_flags_by_name(name, REGION_DISABLED, team_screens.return_to_new_campaign);
    main_menu_grey_buttons();
}

Handle team_screens_last_screen(sScreen& screen, i32)
{
    if (team_screens.return_to_new_campaign) {
        team_screens.return_to_new_campaign = false;
        return find_region_handle(NEW_CAMPAIGN_SCREEN);
    }
    return screen.parent_screen;
}
