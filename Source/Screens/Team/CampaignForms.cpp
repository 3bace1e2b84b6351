// Two small campaign pages: a plain one with nothing of its own, and a crew member's page, whose person button waits
// for the player to run the crews' rest.
#include "Source/Campaign/CampaignGui.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

constexpr std::string_view PERSON_BUTTON = "ccpersonbut";

bool crew_person_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    team_screens_update_hub();
    if (!campaign_get_team_mode())
        set_region_flags_by_name(PERSON_BUTTON, REGION_DISABLED, true);
    return entered;
}

}  // namespace

bool plain_a_register()
{
    return screen_register() && form_define<sScreen>(form_Screen_Plain_A, "Screen_Plain_A", form_Screen, {});
}

bool crew_person_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Crew_Person, "Screen_Crew_Person", form_Screen,
               {method<crew_person_enter>(MSG_SCREEN_ENTER), method<campaign_screen_update>(MSG_UPDATE)});
}
