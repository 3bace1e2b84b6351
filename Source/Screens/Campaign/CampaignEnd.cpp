// The campaign's end: the text that its final mission chose ("cend<n>.brf"), after the closing movie.
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Core/Folders.h"
#include "Source/Screens/Campaign/CampaignHub.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view END_TEXT = "campendtxt";

bool campaign_end_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    // The campaign is over, so the text is the single-mission briefing.
    load_briefing_text(data_path(hub_state.end_text));
    set_region_flags_by_name(FLY_CAMPAIGN_BUTTON, REGION_DISABLED, true);
    screens_set_text(END_TEXT, briefings.single);
    return entered;
}

}  // namespace

bool campaign_end_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_Campaign_End, "Screen_Campaign_End", form_Screen,
                                   {method<campaign_end_enter>(MSG_SCREEN_ENTER)});
}
