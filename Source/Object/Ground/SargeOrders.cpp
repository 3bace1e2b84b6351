// What a squad does with its orders: march, advance, halt, shell, defend, and the orders kept for emergencies.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Ground/SquadFormations.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/World/Geometry.h"
#include "Source/World/SideLists.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr float ANCHOR_ARRIVAL = 1.0f;       // metres
constexpr float STRAGGLER_DISTANCE = 30.0f;  // from its place, at which the squad waits for it
constexpr float PACE_SHARE = 0.8f;           // of the slowest member's speed, so that the others can keep up
constexpr float MOBILE_DEFENCE_RANGE = 1500.0f;
constexpr float MOBILE_DEFENCE_STANDOFF = 600.0f;

template <class Visit>
void for_each_member(sSarge& squad, Visit&& visit)
{
    const auto members = squad.members;  // a visit may take a member out
    for (u32 index = 0, count = squad.member_count; index < count; ++index) {
        if (sGrunit* unit = grunit_object(members[index]); unit && grunit_is_active(*unit))
            visit(*unit);
    }
}

Side squad_side(sSarge& squad)
{
    Side side = Side::Neutral;
    for_each_member(squad, [&](const sGrunit& unit) { side = side == Side::Neutral ? unit.common.side : side; });
    return side;
}

const sWorld* waypoint_named(std::string_view name)
{
    const Handle waypoint = world_find_object(name);
    return handle_send(waypoint, MSG_IS_SARGEWPT) ? world_object(waypoint) : nullptr;
}

void set_aim_point(sSarge& squad, const Vec3* point)
{
    for_each_member(squad, [&](sGrunit& unit) {
        if (sGrall* armed = grall_object(unit.handle)) {
            armed->has_aim_point = point;
            armed->aim_point = point ? *point : Vec3{};
        }
    });
}

void begin_order(sSarge& squad)
{
    squad.order_time = 0.0f;
    squad.anchor = squad.home = squad.position;
    set_aim_point(squad, nullptr);
    const sSquadOrder* order = squad.order();
    if (!order || order->destination.empty())
        return;
    const sWorld* waypoint = waypoint_named(order->destination);
    if (!waypoint)
        app_error_box("Squad <{}> has no waypoint <{}>", squad.name(), order->destination.view());
    else if (order->type == SquadOrderType::Barrage)
        set_aim_point(squad, &waypoint->position);
    else
        squad.heading = heading_of(waypoint->position - squad.anchor);
}

void stand(sSarge& squad)
{
    for_each_member(squad, [](sGrunit& unit) { grunit_stop(unit); });
}

bool is_fighting(sSarge& squad)
{
    bool fighting = false;
    for_each_member(squad, [&](sGrunit& unit) {
        const sGrall* armed = grall_object(unit.handle);
        fighting = fighting || (armed && living_target(armed->target));
    });
    return fighting;
}

float slowest_speed(sSarge& squad)
{
    float slowest = 0.0f;
    for_each_member(squad, [&](const sGrunit& unit) {
        const float speed = grunit_speed(unit);
        slowest = slowest > 0.0f ? std::min(slowest, speed) : speed;
    });
    return slowest;
}

bool all_in_place(sSarge& squad, float distance)
{
    bool in_place = true;
    for_each_member(squad, [&](const sGrunit& unit) {
        in_place = in_place && (!unit.has_goal || flat_distance(unit.position, unit.goal) < distance);
    });
    return in_place;
}

// Moves the anchor towards the point, waiting for stragglers. True once it is there and everyone is in place.
bool lead_towards(sSarge& squad, const Vec3& point, const sSquadOrder* order)
{
    const Vec3 line = point - squad.anchor;
    const float distance = std::hypot(line.x, line.z);
    if (distance > ANCHOR_ARRIVAL)
        squad.heading = heading_of(line);
    if (all_in_place(squad, STRAGGLER_DISTANCE)) {
        const float step = std::min(distance, slowest_speed(squad) * PACE_SHARE * frame_clock.frame_time);
        if (distance > 0.0f)
            squad.anchor += Vec3{line.x, 0.0f, line.z} * (step / distance);
    }
    const sSquadFormation* formation = order ? squad_formation_find(order->formation) : nullptr;
    const float rotation = order ? radians(order->rotation) : 0.0f;
    sarge_march_members(squad, formation, squad.heading + rotation);
    return flat_distance(squad.anchor, point) <= ANCHOR_ARRIVAL && all_in_place(squad, UNIT_ARRIVAL_DISTANCE);
}

// March keeps going whatever happens; Advance halts while anyone has a target.
void march(sSarge& squad, const sSquadOrder& order)
{
    const sWorld* waypoint = waypoint_named(order.destination);
    if (!waypoint)
        return sarge_order_finished(squad);
    if (order.type == SquadOrderType::Advance && is_fighting(squad))
        return stand(squad);
    if (lead_towards(squad, waypoint->position, &order)) {
        if (squad_arrival_hook)
            squad_arrival_hook(squad.handle, waypoint->handle);
        sarge_order_finished(squad);
    }
}

// Closes on the nearest enemy about its post, and goes back to it when there is none.
void defend_actively(sSarge& squad)
{
    const Handle enemy = side_nearest_object(squad.home, side_opposite(squad_side(squad)), MOBILE_DEFENCE_RANGE, 0);
    const sWorld* target = world_object(enemy);
    if (!target) {
        lead_towards(squad, squad.home, nullptr);
        return;
    }
    const Vec3 line = target->position - squad.home;
    const float reach = std::max(0.0f, vec3_length(line) - MOBILE_DEFENCE_STANDOFF);
    lead_towards(squad, squad.home + line * (reach / std::max(vec3_length(line), 1.0f)), nullptr);
}

void run_timed(sSarge& squad, const sSquadOrder& order)
{
    if (order.type == SquadOrderType::Halt)
        stand(squad);
    if (squad.order_time >= order.duration)
        sarge_order_finished(squad);
}

float damage_taken(sSarge& squad)
{
    float taken = 0.0f;
    for_each_member(squad, [&](sGrunit& unit) { taken += unit.damage ? unit.damage->taken : 0.0f; });
    return taken;
}

bool has_triggered(sSarge& squad, const sSquadContingency& contingency, float taken)
{
    switch (contingency.trigger) {
    case SquadTrigger::EnemyClose:
        return side_nearest_object(squad.position, side_opposite(squad_side(squad)), contingency.distance, 0);
    case SquadTrigger::UnderFire: return taken > squad.damage_seen;
    case SquadTrigger::Damage: return sarge_living_members(squad) <= contingency.survivors;
    default: return false;  // the other two answer events
    }
}

void start_contingency(sSarge& squad, size_t index)
{
    squad.contingencies[index].fired = true;
    squad.running_contingency = static_cast<i32>(index);
    begin_order(squad);
}

void check_contingencies(sSarge& squad)
{
    const float taken = damage_taken(squad);
    for (size_t index = 0; index < squad.contingency_count; ++index) {
        if (!squad.contingencies[index].fired && has_triggered(squad, squad.contingencies[index], taken)) {
            start_contingency(squad, index);
            break;
        }
    }
    squad.damage_seen = taken;
}

// The first unfired contingency of that trigger and text.
void fire_on_text(sSarge& squad, SquadTrigger trigger, std::string_view text)
{
    for (size_t index = 0; index < squad.contingency_count; ++index) {
        const sSquadContingency& contingency = squad.contingencies[index];
        if (!contingency.fired && contingency.trigger == trigger && contingency.trigger_text.view() == text)
            return start_contingency(squad, index);
    }
}

u32 order_index_named(const sSarge& squad, std::string_view name, u32 otherwise)
{
    for (u32 index = 0; index < squad.order_count; ++index) {
        if (!name.empty() && squad.orders[index].name.view() == name)
            return index;
    }
    return otherwise;
}

}  // namespace

void sarge_orders_start(sSarge& squad)
{
    squad.current = 0;
    squad.running_contingency = -1;
    squad.damage_seen = damage_taken(squad);
    begin_order(squad);
}

void sarge_orders_update(sSarge& squad)
{
    check_contingencies(squad);
    squad.order_time += frame_clock.frame_time;
    const sSquadOrder* order = squad.order();
    if (!order)
        return stand(squad);
    switch (order->type) {
    case SquadOrderType::Halt:
    case SquadOrderType::Barrage: return run_timed(squad, *order);
    case SquadOrderType::Defend: return stand(squad);
    case SquadOrderType::MobileDefence: return defend_actively(squad);
    case SquadOrderType::March:
    case SquadOrderType::Advance: return march(squad, *order);
    default: return sarge_order_finished(squad);
    }
}

// Its message goes out, and a contingency hands back to the order that it names.
void sarge_order_finished(sSarge& squad)
{
    const sSquadOrder finished = *squad.order();
    if (squad.running_contingency >= 0) {
        const sSquadContingency& done = squad.contingencies[static_cast<size_t>(squad.running_contingency)];
        squad.current = order_index_named(squad, done.next_order.view(), squad.current);
        squad.running_contingency = -1;
    } else {
        ++squad.current;
    }
    begin_order(squad);
    if (!finished.message.empty() && !finished.target.empty())
        sarge_receive_message(world_find_object(finished.target), finished.message.view());
    fire_on_text(squad, SquadTrigger::Continue, finished.name.view());
}

void sarge_receive_message(Handle squad_handle, std::string_view message)
{
    if (sSarge* squad = sarge_object(squad_handle))
        fire_on_text(*squad, SquadTrigger::Message, message);
}

void sarge_march_members(sSarge& squad, const sSquadFormation* formation, float heading)
{
    size_t slot = 0;
    for_each_member(squad, [&](sGrunit& unit) {
        grunit_set_goal(unit, squad_formation_place(formation, slot++, squad.anchor, heading));
    });
}
