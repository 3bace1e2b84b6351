// The crew score list: the team's 16 places by name, in place order, and the kills of the one chosen by unit class.
#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Team.h"
#include "Source/Mission/Objectives.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/CrewScreenParts.h"
#include "Source/Screens/Campaign/CrewScreens.h"

namespace {

constexpr std::string_view NAMES = "cscrewlist", KILLS = "cskillslist";
constexpr std::string_view EMPTY_PLACE = "-";

bool crew_list_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    update_campaign_hub_buttons();
    const Handle names = find_region_handle(NAMES);
    crew_list_clear(names);
    crew_list_clear(find_region_handle(KILLS));
    // An empty place's record holds no name but the marker that says so.
    for (const sCrewRecord& crew : loaded_team().crews)
        crew_list_add(names, crew_is_empty_place(crew) ? EMPTY_PLACE : crew.name.view());
    crew_list_init(names);
    return entered;
}

void show_kills(const sCrewRecord& crew)
{
    const Handle kills = find_region_handle(KILLS);
    crew_list_clear(kills);
    for (size_t unit_class = 0; unit_class < CREW_KILL_CLASSES; ++unit_class)
        crew_list_add(kills, fmt::format("{} : {}", score_text_by_index(unit_class), crew.kills[unit_class]));
    crew_list_init(kills);
}

void crew_list_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice != GuiNotice::SelectionChanged || region != find_region_handle(NAMES))
        return;
    const i32 place = crew_list_selected(region);
    if (place >= 0 && place < i32{TEAM_CREW_PLACES})
        show_kills(loaded_team().crews[static_cast<size_t>(place)]);
}

}  // namespace

bool crew_list_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Crew_List, "Screen_Crew_List", form_Screen,
               {method<crew_list_enter>(MSG_SCREEN_ENTER), method<campaign_shared_update>(MSG_UPDATE),
                method<crew_list_inform>(CB_INFORM_SCREEN)});
}
