// The flight roster: the stable of six helicopters, each with a pilot and a gunner of the loaded team, put into the
// mission's flights by the names that the mission file gives, and bound to the helicopters when they load.
#include "Source/Campaign/FlightRoster.h"

#include <algorithm>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Network/Session.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr float NO_RATING = -1.0f;

// The free place with the highest rating, the first of equals.
sCrewRecord* best_free(size_t rating)
{
    sCrewRecord* best = nullptr;
    float highest = NO_RATING;
    for (sCrewRecord& crew : team_state.team.crews) {
        if (crew_is_free(crew) && crew.ratings[rating].derived > highest) {
            highest = crew.ratings[rating].derived;
            best = &crew;
        }
    }
    return best;
}

void pick_crew(sFlightMember& member)
{
    member.crewed = true;
    if (sCrewRecord* pilot = best_free(CREW_PILOT_RATING))
        flight_member_link(member, CrewSeat::Pilot, *pilot);
    if (sCrewRecord* gunner = best_free(CREW_GUNNER_RATING))
        flight_member_link(member, CrewSeat::Gunner, *gunner);
}

bool can_fly(const sFlightMember& member)
{
    return member.damage_score != HeliFitness::NotCapable && member.state == StableState::Available;
}

void add_to_flights(sFlightMember& member)
{
    for (sFlight& flight : *flight_roster.flights) {
        if (flight.name != member.entry->group_name || !can_fly(member))
            continue;
        flight_member_unseat(member);
        if (game_state.campaign_active)
            choose_heli_loadout(static_cast<size_t>(&member - flight_roster.stable.data()));
        if (!member.eligible)
            continue;
        flight.members.push_back(&member);
        if (team_state.loaded)
            pick_crew(member);
    }
}

// The squads that the mission's groups carry, and each flight those of its group.
void add_transit_squads()
{
    flight_roster.transit_squads.clear();
    for (const sGuiHeliGroup* group : gui_world_list_collect<sGuiHeliGroup>()) {
        for (const std::string& squad : group->transit_squads)
            flight_roster.transit_squads.push_back({squad, group->name});
    }
    for (sFlight& flight : *flight_roster.flights) {
        for (const sTransitSquad& transit : flight_roster.transit_squads) {
            if (transit.group_name == flight.name)
                flight.squads.push_back(transit.squad);
        }
    }
}

sFlightMember* member_named(std::string_view heli_name)
{
    for (const sFlight& flight : *flight_roster.flights) {
        const auto found = std::ranges::find_if(
            flight.members, [&](const sFlightMember* member) { return member->heli_name.view() == heli_name; });
        if (found != flight.members.end())
            return *found;
    }
    return nullptr;
}

std::string flight_label(u32 counter)
{
    const char* label = get_gui_string(static_cast<i32>(FLIGHT_LABEL_FIRST + counter));
    return label ? label : "";
}

bool roster_chooses_player()
{
    return !net_is_open() && (game_state.combat_mission_active || game_state.campaign_active) && !player_heli;
}

}  // namespace

void flight_roster_assign_helis()
{
    for (sFlightMember& member : flight_roster.stable) {
        member.entry = nullptr;
        member.heli_name = "";
    }
    auto member = flight_roster.stable.begin();
    for (const sGuiPlayerHeli* entry : gui_world_list_collect<sGuiPlayerHeli>()) {
        member = std::find_if(member, flight_roster.stable.end(),
                              [](const sFlightMember& one) { return one.state != StableState::Lost && !one.entry; });
        if (member == flight_roster.stable.end())
            return;
        member->heli_name = entry->object_name;
        if (!entry->weapon_system.empty())
            member->loadout = entry->weapon_system;
        member->entry = entry;
    }
}

void flight_roster_build()
{
    flight_roster_free();
    flight_roster.flights.emplace();
    u32 counter = 0;
    for (const sGuiHeliGroup* group : gui_world_list_collect<sGuiHeliGroup>())
        flight_roster.flights->push_back({{}, {}, group->name, flight_label(counter++)});
    for (sFlightMember& member : flight_roster.stable) {
        member.is_player = false;
        member.eligible = true;
        if (member.entry)
            add_to_flights(member);
    }
    add_transit_squads();
    if (game_state.campaign_active)
        update_campaign_hub_buttons();
}

bool flight_roster_set_player()
{
    const auto& flights = flight_roster.flights;
    if (!flights || flights->empty() || flights->front().members.empty())
        return false;
    for (const sFlight& flight : *flights) {
        if (!std::ranges::all_of(flight.members, [](const sFlightMember* one) { return one->pilot && one->gunner; }))
            return false;
    }
    for (sFlightMember& member : flight_roster.stable)
        member.is_player = false;
    flights->front().members.front()->is_player = true;
    return true;
}

bool flight_roster_is_empty(size_t index)
{
    const auto& flights = flight_roster.flights;
    return !flights || index >= flights->size()
           || ((*flights)[index].members.empty() && (*flights)[index].squads.empty());
}

void flight_roster_free()
{
    if (!flight_roster.flights)
        return;
    for (const sFlight& flight : *flight_roster.flights) {
        for (sFlightMember* member : flight.members) {
            if (member->damage_score == HeliFitness::NotCapable)
                flight_member_unseat(*member);
            member->crewed = false;
        }
    }
    flight_roster.flights.reset();
}

void flight_roster_reset_links()
{
    for (sFlightMember& member : flight_roster.stable)
        member.heli = 0;
    flight_roster.removals.clear();
}

sFlightMember* flight_roster_bind_heli(Handle heli, std::string_view name)
{
    if (!flight_roster.flights)
        return nullptr;
    sFlightMember* member = member_named(name);
    if (!member) {
        flight_roster.removals.push_back(heli);
        return nullptr;
    }
    member->heli = heli;
    if (member->is_player && roster_chooses_player())
        player_heli = heli;
    if (game_state.campaign_active)
        camp_heli_slot_add(heli);  // for this mission only: camp_apply_mia_counter empties the slots
    return member;
}

void flight_roster_remove_listed()
{
    for (const Handle heli : std::exchange(flight_roster.removals, {})) {
        if (world_db)
            handle_send(heli, MSG_DB_REMOVE, *world_db);
        obj_delete(heli);
    }
}

// Before the team goes, as its members hold the team's crews.
void flight_roster_tidy()
{
    flight_roster_free();
    for (sFlightMember& member : flight_roster.stable)
        flight_member_unseat(member);
    flight_roster = {};
}
