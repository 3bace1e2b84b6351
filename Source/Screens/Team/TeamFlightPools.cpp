// The flight assignment screen's pools: the stable's helicopters in service that no flight holds, and the team's free
// crew members, by their call signs.
#include <algorithm>
#include <utility>

#include "Source/Campaign/Team.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamFlights.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

// Set when a helicopter of the campaign comes back from its repairs, so that an open screen offers it.
bool heli_pool_changed = false;

bool in_a_flight(const sFlightMember& member)
{
    return std::ranges::any_of(teamflights_flights(), [&](const sFlight& flight) {
        return std::ranges::find(flight.members, &member) != flight.members.end();
    });
}

}  // namespace

bool teamflights_in_pool(const sFlightMember& member)
{
    return !member.name.empty() && member.state == StableState::Available
           && member.damage_score != HeliFitness::NotCapable && !in_a_flight(member);
}

sFlightMember* teamflights_stable_member(std::string_view name)
{
    const auto found = std::ranges::find_if(
        flight_roster.stable, [&](const sFlightMember& one) { return team_screens_same_text(one.name.view(), name); });
    return found == flight_roster.stable.end() ? nullptr : &*found;
}

sCrewRecord* teamflights_crew_with_call_sign(std::string_view call_sign)
{
    if (call_sign.empty())
        return nullptr;
    for (sCrewRecord& crew : loaded_team().crews) {
        if (!crew_is_empty_place(crew) && team_screens_same_text(crew.call_sign.view(), call_sign))
            return &crew;
    }
    return nullptr;
}

void teamflights_fill_list(i32 row, const std::vector<std::string>& texts)
{
    const Handle list = find_mode_region_handle(row);
    handle_send(list, MSG_LIST_CLEAR);
    for (const std::string& text : texts)
        screens_add_item(list, text);
    handle_send(list, MSG_WIDGET_INIT);
}

void teamflights_fill_heli_pool()
{
    heli_pool_changed = false;
    std::vector<std::string> names;
    for (const sFlightMember& member : flight_roster.stable) {
        if (teamflights_in_pool(member))
            names.emplace_back(member.name.view());
    }
    teamflights_fill_list(HELI_POOL, names);
}

void teamflights_fill_crew_pool()
{
    std::vector<std::string> call_signs;
    for (const sCrewRecord& crew : loaded_team().crews) {
        if (crew_is_free(crew))
            call_signs.emplace_back(crew.call_sign.view());
    }
    teamflights_fill_list(CREW_POOL, call_signs);
}

void teamflights_refill_changed_pool()
{
    if (std::exchange(heli_pool_changed, false))
        teamflights_fill_heli_pool();
}

void teamflights_add_to_pool(i32 row, std::string_view text)
{
    const Handle pool = find_mode_region_handle(row);
    screens_add_item(pool, text);
    handle_send(pool, MSG_WIDGET_INIT);
}

void teamflights_remove_pool_selection(i32 row)
{
    const sListbox* pool = teamflights_list(row);
    if (!pool || pool->selected < 0)
        return;
    handle_send(pool->handle, MSG_LIST_REMOVE_ITEM, pool->selected);
    handle_send(pool->handle, MSG_WIDGET_INIT);
}

void flightscreen_set_changed()
{
    heli_pool_changed = true;
}
