// The person screen, the crew's room of the campaign: its recruiting button is usable only while the team has a free
// place. And the plain screen form, which gives a screen a form of its own and nothing more.
#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Team.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/CrewScreenParts.h"
#include "Source/Screens/Campaign/CrewScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view RECRUIT = "cpersonbut";

// The team at a glance: how many are ready to fly, asleep and missing, and the free places.
std::array<i32, 4> crew_counts()
{
    std::array<i32, 4> counts{};
    for (const sCrewRecord& crew : loaded_team().crews) {
        if (crew_place_vacant(crew))
            ++counts[3];
        else if (crew.missing != 0)
            ++counts[2];
        else if (crew_is_asleep(crew))
            ++counts[1];
        else
            ++counts[0];
    }
    return counts;
}

void show_counts(const std::array<i32, 4>& counts)
{
    for (size_t kind = 0; kind < counts.size(); ++kind)
        screens_set_text(fmt::format("prstate{}", kind), fmt::format("{}", counts[kind]));
}

std::array<i32, 4> shown_counts{};

bool person_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    update_campaign_hub_buttons();
    campaign_update_news_button();
    screens_set_text("prteamname", loaded_team().title.view());
    screens_set_text("prteamunit", loaded_team().unit.view());
    show_counts(shown_counts = crew_counts());
    return entered;
}

void person_update(sScreen& screen)
{
    campaign_hub_refresh();
    const std::array<i32, 4> counts = crew_counts();
    crew_set_disabled(RECRUIT, counts[3] == 0);
    if (counts != std::exchange(shown_counts, counts))
        show_counts(counts);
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
