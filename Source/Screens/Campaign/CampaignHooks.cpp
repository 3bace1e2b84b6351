// What the campaign's state asks of its screens: the regions that it greys, the news that a mission publishes, and
// the end that a final mission brings.
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Team.h"
#include "Source/Screens/Campaign/CampaignHub.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr i32 NEWS_ARRIVED_STRING = 68;

void grey_region(std::string_view region, bool disabled)
{
    set_region_flags_by_name(region, REGION_DISABLED, disabled);
}

bool team_is_loaded()
{
    return team_state.loaded;
}

void news_arrived()
{
    enable_news_button(!news_text().empty());
    campaign_update_news_button();
    campaign_show_popup(screens_string(NEWS_ARRIVED_STRING));
}

}  // namespace

bool campaign_screens_connect()
{
    campaign_gui_hooks = {grey_region, team_is_loaded};
    camp_hooks.news_publish = [](std::string_view text) { set_news_text(text); };
    camp_hooks.news_arrived = news_arrived;
    return true;
}
