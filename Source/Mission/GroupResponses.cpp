// A member that is low on fuel or weapons, or damaged, leaves its group's orders for the rally point or for home.
#include "Source/Audio/Radio.h"
#include "Source/Mission/GroupDispatch.h"
#include "Source/Mission/LandOrder.h"
#include "Source/Mission/RallyPoint.h"

namespace {

constexpr float SHORT_CABLE = 19.9f;
constexpr float RETURN_SPEED = 300.0f;  // metres a second: as fast as it can
constexpr float LANDED_HOLD = 5.0f, RALLY_HOLD = 3.0f, SETTLE_HOLD = 2.0f;

void raise(const sOrderStep& step, bool trouble, Response response, CrewCall call)
{
    if (!trouble || response <= step.member.to_rally_point)
        return;
    step.member.to_rally_point = response;
    if (response == Response::Home)
        radio_say(call, step.heli.radio_voice);
}

bool on_the_ground(const sHelis& heli)
{
    return heli.height() > -ON_GROUND_BAND && heli.height() < ON_GROUND_BAND;
}

// Over the spot: down, and once still on the ground, `landed`. True when it has landed.
bool come_down(sHelis& heli, const Vec3& spot, bool stop_engines)
{
    if (heli.horizontal_speed >= SETTLED_SPEED) {
        send_task(heli, {.number = TASK_HOLD, .height = LOW_HEIGHT, .timer = SETTLE_HOLD});
        return false;
    }
    if (!on_the_ground(heli)) {
        send_task(heli, {.number = TASK_LAND_AT, .position = {spot.x, 0.0f, spot.z}});
        return false;
    }
    if (stop_engines)
        obj_send(heli, Set_Engines, EngineState::Stopping);
    send_task(heli, {.number = TASK_HOLD, .timer = LANDED_HOLD});
    return true;
}

void fly_over(sHelis& heli, const Vec3& spot)
{
    send_task(heli, {.number = TASK_FLY_TO,
                     .position = spot,
                     .speed = RETURN_SPEED,
                     .height = LOW_HEIGHT,
                     .arrival_radius = ON_THE_SPOT});
}

LandingRequest landing_kind(const sGroupMember& member, const sWaypoint* waypoint, bool forced)
{
    const bool own_places = forced
                            || (waypoint
                                && ((member.fuel_low && waypoint->fuel_low_response == Response::RallyPoint)
                                    || (member.weapons_low && waypoint->weapons_low_response == Response::RallyPoint)));
    return own_places ? LandingRequest::FromFile : LandingRequest::Spare;
}

void rearmed(sHelis& heli, sGroupMember& member)
{
    obj_send(heli, MSG_VORLAK_49, 0, nullptr);
    member.fuel_low = member.weapons_low = false;
    member.to_rally_point = Response::CarryOn;
    member.reached_rally_point = true;
}

// Where it lands at the end of the route, if anywhere.
std::optional<Vec3> home_of(const sGroupAI& group, const sGroupMember& member)
{
    const sWaypoint* last = list_last(*group.waypoints);
    if (!last || last->orders->empty())
        return std::nullopt;
    if (const Vec3* place = land_order_place(list_last(*last->orders), member.join_index))
        return *place;
    return last->position;
}

void let_go_of_hanging_load(sHelis& heli)
{
    heli.load.object = 0;
    heli.load.on_cable = false;
    heli.load.lifted = false;
}

}  // namespace

void group_member_raise_response(const sOrderStep& step)
{
    if (step.heli.low_on_fuel())
        step.member.fuel_low = true;
    const sWaypoint& waypoint = step.waypoint;
    raise(step, step.member.fuel_low, waypoint.fuel_low_response, CrewCall::GoingHomeBecauseFuelLow);
    raise(step, static_cast<u32>(step.heli.fitness) >= waypoint.damage_level, waypoint.damage_response,
          CrewCall::GoingHomeBecauseDamaged);
    raise(step, step.member.weapons_low, waypoint.weapons_low_response, CrewCall::GoingHomeBecauseWeaponsLow);
}

bool group_member_to_rally_point(sGroupAI& group, sHelis& heli, sGroupMember& member, const sWaypoint* waypoint,
                                 bool forced)
{
    if (!group.rally_point)
        return false;
    member.landing_pos =
        handle_send(group.rally_point, MSG_RALLY_POINT_98, member.landing_pos, landing_kind(member, waypoint, forced));
    if (!member.landing_pos)
        return false;
    const Vec3 spot = member.landing_pos->position;
    if (flat_distance(heli.position, spot) >= ON_THE_SPOT)
        fly_over(heli, spot);
    else if (!member.landing_pos->from_file)
        send_task(heli, {.number = TASK_HOLD, .timer = RALLY_HOLD});
    else if (come_down(heli, spot, false))
        rearmed(heli, member);
    return true;
}

bool group_member_go_home(const sOrderStep& step)
{
    sHelis& heli = step.heli;
    if (heli.load.object && heli.load.on_cable && heli.load.cable_length <= SHORT_CABLE) {
        send_task(heli, {.number = TASK_DROP_OFF,
                         .position = heli.position,
                         .speed = RETURN_SPEED,
                         .height = LOW_HEIGHT,
                         .load = heli.load.object});
    } else {
        if (heli.load.object && heli.load.on_cable)
            let_go_of_hanging_load(heli);
        const std::optional<Vec3> home = home_of(step.group, step.member);
        if (!home)
            return false;
        if (step.distance_to(*home) >= ON_THE_SPOT)
            fly_over(heli, *home);
        else
            come_down(heli, *home, true);
    }
    group_hand_over_lead(step.group, heli, step.member);
    return true;
}

void group_hand_over_lead(sGroupAI& group, sHelis& heli, sGroupMember& member)
{
    if (member.formation_slot != 0)
        return;
    const u32 leaving = static_cast<u32>(&member - group.members.data());
    for (u32 slot = 0; slot < group.member_count; ++slot) {
        sGroupMember& other = group.members[slot];
        if (slot == leaving || other.to_rally_point != Response::CarryOn || other.heli == player_heli || !other.heli)
            continue;
        std::swap(group.members[leaving], other);
        handle_send(group.members[leaving].heli, MSG_HELIS_44, leaving);
        handle_send(other.heli, MSG_HELIS_44, slot);
        group_renumber_slots(group);
        const bool player_leads = group.is_player_group && group_globals.player_leads_group;
        const u32 leader = player_leads ? group.member_count - 1 : 0;
        handle_send(group.formation_focus, Set_Leader_Id, group.members[leader].heli);
        group_issue_orders(group, heli.handle, false);
        return;
    }
}
