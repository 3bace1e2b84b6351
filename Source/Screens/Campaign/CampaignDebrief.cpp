// The campaign's half of the debriefing: the mission marked done, the hub brought up to date, and the state of every
// helicopter and crew member that flew.
#include <cmath>

#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/CrewScreens.h"
#include "Source/Screens/Debrief.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view HELI_NAMES = "cdbhelilb", HELI_STATES = "cdbhstatlb";
constexpr std::string_view CREW_NAMES = "cdbcrewlb", CREW_STATES = "cdbcstatlb";
constexpr i32 MISSING_STRING = 322, KILLED_STRING = 323;

// At the base, its damage; else recovering or lost.
std::string heli_state_text(size_t index)
{
    switch (flight_roster.stable[index].state) {
    case StableState::Available: return std::string(maintenance_state_text(index, 0));
    case StableState::Recovering: return std::string(screens_string(HELI_RECOVERING_STRING));
    case StableState::Lost: return std::string(screens_string(HELI_LOST_STRING));
    }
    return {};
}

std::string crew_state_text(const sCrewRecord& crew)
{
    if (crew.killed != 0)
        return fmt::format("[ {} ]", screens_string(KILLED_STRING));
    if (crew.missing != 0)
        return fmt::format("[ {} ]", screens_string(MISSING_STRING));
    return fmt::format("{:02}", static_cast<i32>(std::lround(crew.spirit)));
}

void mark_mission_done()
{
    const sCampMission* mission = campaign_get_current_mission_record();
    if (!mission)
        return;
    const CombatArea area = campaign_get_area() == static_cast<u32>(Area::Bel) ? CombatArea::Bel : CombatArea::Taj;
    if (combat_missions_mark_done(std::string(mission->name.view()) + ".mis", area))
        combat_missions_save(area);
}

void fill_lists()
{
    for (const std::string_view list : {HELI_NAMES, HELI_STATES, CREW_NAMES, CREW_STATES})
        handle_send(find_region_handle(list), MSG_LIST_CLEAR);
    for (const size_t index : debrief_record.helis) {
        const sFlightMember& heli = flight_roster.stable[index];
        screens_add_row(HELI_NAMES, heli.name.view());
        screens_add_row(HELI_STATES, heli_state_text(index));
    }
    for (const size_t place : debrief_record.crews) {
        const sCrewRecord& crew = loaded_team().crews[place];
        screens_add_row(CREW_NAMES, crew.name.view());
        screens_add_row(CREW_STATES, crew_state_text(crew));
    }
    for (const std::string_view list : {HELI_NAMES, HELI_STATES, CREW_NAMES, CREW_STATES})
        handle_send(find_region_handle(list), MSG_WIDGET_INIT);
}

}  // namespace

void campaign_debrief_fill()
{
    campaign_debriefing_reached();
    mark_mission_done();
    update_campaign_hub_buttons();
    campaign_hub_refresh();
    fill_lists();
    kia_list_add_dead();
}
