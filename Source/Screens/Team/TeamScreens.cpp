// What the team screens share.
#include "Source/Screens/Team/TeamScreens.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignGui.h"
#include "Source/Campaign/CrewCondition.h"
#include "Source/Campaign/Team.h"
#include "Source/Gui/Region.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

// The main menu's ways to the other parts of the game, and the bar's way to the main menu.
constexpr std::array<std::string_view, 8> NAVIGATION = {"gotrain",   "goinstact", "gocombat",  "gocamp",
                                                        "gonetwork", "goteam",    "gooptions", "navimain"};
constexpr size_t BASE_NAME_LONGEST = 19;

}  // namespace

std::string team_screens_upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

std::string team_screens_empty_seat()
{
    constexpr i32 STRING_NONE = 154, STRING_AWAKE = 140;
    std::string text(screens_string(STRING_NONE));
    if (campaign_is_active() && team_seats_wait_for_sleepers())
        text += " " + std::string(screens_string(STRING_AWAKE));
    return text;
}

bool team_screens_same_text(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && team_screens_upper(a) == team_screens_upper(b);
}

bool team_base_name_is_valid(std::string_view name)
{
    return !name.empty() && name.size() <= BASE_NAME_LONGEST && name.find_first_of("./\\:") == std::string_view::npos
           && !std::isspace(static_cast<unsigned char>(name.front()))
           && !std::isspace(static_cast<unsigned char>(name.back())) && !team_screens_same_text(name, TEAM_DEFAULT);
}

bool team_display_name_is_valid(std::string_view name)
{
    return !name.empty() && !team_screens_same_text(name, TEAM_DEFAULT);
}

std::string team_file_path(std::string_view name)
{
    return std::string(TEAM_FOLDER) + std::string(name) + std::string(TEAM_EXTENSION);
}

namespace {

void grey_navigation(bool grey)
{
    for (const std::string_view name : NAVIGATION)
        set_region_flags_by_name(name, REGION_DISABLED, grey);
}

// The new campaign screen sent the player here to choose a team.
bool reached_from_new_campaign()
{
    return !team_screens_return_to_new_campaign;
}

}  // namespace

void team_screens_grey_navigation()
{
    grey_navigation(reached_from_new_campaign());
    main_menu_grey_buttons();
}

void campaign_screen_update(sScreen& screen)
{
    if (campaign_is_active())
        campaign_shared_update(screen);
    else
        form_send(screen, form_Screen, MSG_UPDATE);
}

void team_screens_update_hub()
{
    if (campaign_is_active())
        update_campaign_hub_buttons();
}

Handle team_screens_last_screen(sScreen& screen, i32)
{
    if (reached_from_new_campaign()) {
        team_screens_return_to_new_campaign = true;
        grey_navigation(false);  // the bar is the other screens' too
        return find_region_handle(NEW_CAMPAIGN_SCREEN);
    }
    return screen.parent_screen;
}
