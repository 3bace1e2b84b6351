// The flight group roster: before a mission, each flight with its helicopters, their pilots, gunners and loadouts,
// in lines of 17 centred on the page; the fly button waits until every helicopter has both seats filled.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/Team.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

constexpr size_t ROSTER_PLACES = 6;  // flights, and helicopters counted across them
constexpr i32 LINE_HEIGHT = 17;
constexpr i32 PAGE_HEIGHT = 332, PAGE_TOP = 61, LONG_PAGE_TOP = 71, FIRST_FLIGHT_BELOW = 34;
constexpr i32 STRING_NONE = 154;
constexpr std::string_view FAMILIES[] = {"flight", "flempty", "heli", "pilot", "gunner", "weapon"};
constexpr std::string_view HEADINGS[] = {"helilab", "pilotlab", "gunnerlab", "weaponlab"};

// Without a prefix in a campaign, "o" otherwise.
std::string prefixed(std::string_view name)
{
    return (campaign_is_active() ? "" : "o") + std::string("gr") + std::string(name);
}

std::string indexed(std::string_view family, size_t index)
{
    return fmt::format("{}{:02}", prefixed(family), index);
}

// Moved down to the line, at its own x, and shown.
void place(const std::string& name, i32 y)
{
    const sRegion* region = find_region(name);
    if (!region)
        return;
    handle_send(region->handle, MSG_SET_REGION_POS, region->area.x, y);
    set_region_flags(region->handle, REGION_SHOWN, true);
}

i32 roster_top(const std::vector<sFlight>& flights)
{
    i32 lines = 2;
    for (const sFlight& flight : flights)
        lines += 1 + std::max<i32>(static_cast<i32>(flight.members.size()), 1);
    if (lines >= 4)
        lines -= 2;
    const i32 height = lines * LINE_HEIGHT;
    return height <= PAGE_HEIGHT ? (PAGE_HEIGHT - height) / 2 + PAGE_TOP : LONG_PAGE_TOP;
}

std::string crew_name(const sCrewRecord* crew)
{
    return crew ? std::string(crew->name.view()) : team_screens_empty_seat();
}

std::string loadout_name(const sFlightMember& member)
{
    const sLoadout* loadout = member.loadout.empty() ? nullptr : find_heli_loadout(member.loadout.view());
    return loadout ? loadout->display_name : std::string(screens_string(STRING_NONE));
}

void show_member(const sFlightMember& member, size_t index, i32 y)
{
    const std::string texts[] = {std::string(member.name.view()), crew_name(member.pilot), crew_name(member.gunner),
                                 loadout_name(member)};
    for (size_t column = 0; column < std::size(texts); ++column) {
        const std::string name = indexed(FAMILIES[2 + column], index);
        screens_set_text(name, texts[column]);
        place(name, y);
    }
}

void show_flights(const std::vector<sFlight>& flights)
{
    const i32 top = roster_top(flights);
    for (const std::string_view heading : HEADINGS)
        place(prefixed(heading), top);
    i32 y = top + FIRST_FLIGHT_BELOW;
    size_t member_index = 0;
    for (size_t flight_index = 0; flight_index < std::min(flights.size(), ROSTER_PLACES); ++flight_index) {
        const sFlight& flight = flights[flight_index];
        screens_set_text(indexed("flight", flight_index), flight.label);
        place(indexed("flight", flight_index), y);
        y += LINE_HEIGHT;
        if (flight.members.empty()) {
            place(indexed("flempty", flight_index), y);
            y += LINE_HEIGHT;
        }
        for (const sFlightMember* member : flight.members) {
            if (member_index < ROSTER_PLACES)
                show_member(*member, member_index++, y);
            y += LINE_HEIGHT;
        }
    }
}

bool groups_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    team_screens_update_hub();
    for (size_t index = 0; index < ROSTER_PLACES; ++index) {
        for (const std::string_view family : FAMILIES)
            set_region_flags_by_name(indexed(family, index), REGION_SHOWN, false);
    }
    set_region_flags_by_name(prefixed("flybutton"), REGION_DISABLED, !flight_roster_set_player());
    if (flight_roster.flights)
        show_flights(*flight_roster.flights);
    return entered;
}

}  // namespace

bool groups_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Groups, "Screen_Groups", form_Screen,
               {method<groups_enter>(MSG_SCREEN_ENTER), method<campaign_screen_update>(MSG_UPDATE)});
}
