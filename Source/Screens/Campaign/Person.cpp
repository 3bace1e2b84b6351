// The person screen, the crew's room of the campaign: its recruiting button is usable only while the team has a free
// place. And the plain screen form, which gives a screen a form of its own and nothing more.
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Team.h"
#include "Source/Screens/Campaign/CrewScreenParts.h"
#include "Source/Screens/Campaign/CrewScreens.h"

namespace {

constexpr std::string_view RECRUIT = "cpersonbut";

bool person_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    update_campaign_hub_buttons();
    campaign_update_news_button();
    return entered;
}

void person_update(sScreen& screen)
{
    const auto& crews = loaded_team().crews;
    const bool free_place = std::ranges::any_of(crews, crew_place_vacant);
    crew_set_disabled(RECRUIT, !free_place);
    form_send(screen, form_Screen, MSG_UPDATE);
}

bool plain_enter(sScreen& screen)
{
    return screen_enter(screen);
}

}  // namespace

bool person_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_Person, "Screen_Person", form_Screen,
                                   {method<person_enter>(MSG_SCREEN_ENTER), method<person_update>(MSG_UPDATE)});
}

bool plain_c_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_Plain_C, "Screen_Plain_C", form_Screen,
                                   {method<plain_enter>(MSG_SCREEN_ENTER)});
}
