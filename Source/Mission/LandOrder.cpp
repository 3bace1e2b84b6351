// `Land_Order`: every member down on its own landing place near the waypoint.
#include "Source/Mission/LandOrder.h"

#include "Source/Mission/OrderCommon.h"
#include "Source/World/Loading.h"
#include "Source/World/SideLists.h"

namespace {

constexpr std::string_view LAND_NAME = "Land";
constexpr float LEAST_APPROACH_RADIUS = 50.0f, CLOSE_IN_RADIUS = 1.0f, SETTLE_TIME = 5.0f;
constexpr float LANDING_SPEED = 1.0f, TOUCHED_DOWN = 0.1f;
// A helicopter this close to a place, and this low, stands on it or is about to: two rotors need this much room.
constexpr float PLACE_CLEARANCE = 20.0f, ON_A_PLACE_HEIGHT = 3.0f;
constexpr u32 OWN_PLACE = 0;  // of the choices: else the place's index + 1

enum LandingState : u32 { APPROACH, CLOSE_IN, SETTLE, TOUCH_DOWN, LANDED };

struct sLandOrder : sBase {
    std::array<Vec3, MAX_GROUP_MEMBERS> places;
    JoinStates states;
    float approach_radius;
    u32 place_count;    // read from the file or given by the editor
    JoinStates chosen;  // by join number: OWN_PLACE, or another place that was free
};

struct sLanding {
    const sOrderStep& step;
    sLandOrder& order;
    u32& state;
    const Vec3& place;
    float distance;
};

void touch_down_step(sLanding& landing)
{
    if (landing.step.heli.height() >= TOUCHED_DOWN)
        return;
    landing.state = LANDED;
    obj_send(landing.step.heli, Set_Engines, EngineState::Off);
    landing.step.member.order_active = false;
}

void speed_step(sLanding& landing, bool loaded)
{
    if (landing.step.heli.horizontal_speed >= LANDING_SPEED)
        landing.state = SETTLE;
    else if (landing.state < TOUCH_DOWN)
        landing.state = loaded ? LANDED : TOUCH_DOWN;
}

void distance_step(sLanding& landing)
{
    if (landing.distance >= ON_THE_SPOT)
        landing.state = CLOSE_IN;
    else if (landing.state < SETTLE)
        landing.state = SETTLE;
}

// The player lands himself, unless a lesson lets his group bring him down.
bool flown_by_player(const sHelis& heli)
{
    return heli.is_player() && !tutor_landing_allowed;
}

bool may_lower_gear(const sHelis& heli)
{
    return !flown_by_player(heli) && !heli_out_of_action(heli);
}

void formation_step(sLanding& landing)
{
    const sOrderStep& step = landing.step;
    if (!step.leads()) {
        if (landing.order.states[leader_join_index(step.group) % MAX_GROUP_MEMBERS] == APPROACH) {
            landing.state = APPROACH;
        } else if (landing.state < CLOSE_IN) {
            landing.state = CLOSE_IN;
            obj_send(step.heli, Landing_Gear, false);
        }
        return;
    }
    if (landing.distance >= landing.order.approach_radius) {
        if (landing.state != APPROACH) {
            landing.state = APPROACH;
            group_issue_orders(step.group, step.heli.handle, false);
        }
    } else if (landing.state < CLOSE_IN) {
        landing.state = CLOSE_IN;
        if (may_lower_gear(step.heli))
            obj_send(step.heli, Landing_Gear, false);
        group_issue_orders(step.group, step.heli.handle, false);
    }
}

bool still_landing(const sLandOrder& order, const sGroupMember& member)
{
    return member.to_rally_point == Response::CarryOn && order.states[member.join_index % MAX_GROUP_MEMBERS] != LANDED
           && heli_counts(member.heli);
}

void all_down_step(sLanding& landing)
{
    const sOrderStep& step = landing.step;
    const auto members = step.group.active_members();
    if (std::any_of(members.begin(), members.end(),
                    [&](const sGroupMember& member) { return still_landing(landing.order, member); }))
        return send_task(step.heli, {.number = TASK_HOLD});
    order_report_reached(step.group, step.waypoint);
    if (order_is_current(step.group, landing.order.handle))
        group_next_order(step.group);
}

// The player, outside a tutorial, only ever gets the approach.
void dispatch(sLanding& landing)
{
    const sOrderStep& step = landing.step;
    const u32 state = flown_by_player(step.heli) ? APPROACH : landing.state;
    const Vec3 spot = {landing.place.x, 0.0f, landing.place.z};
    switch (state) {
    case APPROACH: return send_task(step.heli, group_fly_to(step, landing.place, landing.order.approach_radius));
    case CLOSE_IN:
        return send_task(step.heli, {.number = TASK_FLY_TO,
                                     .position = landing.place,
                                     .speed = step.group.speed,
                                     .height = step.group.height,
                                     .arrival_radius = CLOSE_IN_RADIUS});
    case SETTLE:
        return send_task(
            step.heli,
            {.number = TASK_HOLD, .height = step.group.height, .timer = SETTLE_TIME, .order = landing.order.handle});
    case TOUCH_DOWN: return send_task(step.heli, {.number = TASK_LAND_AT, .position = spot, .speed = step.group.speed});
    default: return all_down_step(landing);
    }
}

u32 place_of(const sLandOrder& order, u32 join)
{
    return order.chosen[join] == OWN_PLACE ? join : order.chosen[join] - 1;
}

// Another helicopter, the player's or anybody's, stands on the place or is setting down on it.
bool place_held(const Vec3& place, const sHelis& self)
{
    for (const Side side : {Side::Friendly, Side::Enemy}) {
        for (const Handle handle : get_side_objects_near_point(place, side, PLACE_CLEARANCE * 2.0f, self.handle)) {
            const sHelis* other = heli_object(handle);
            if (other && other->height() < ON_A_PLACE_HEIGHT && flat_distance(other->position, place) < PLACE_CLEARANCE)
                return true;
        }
    }
    return false;
}

// Another member of the group lands on the place, or has landed there.
bool place_taken(const sLandOrder& order, sGroupAI& group, u32 join, u32 place)
{
    const auto members = group.active_members();
    return std::any_of(members.begin(), members.end(), [&](const sGroupMember& member) {
        const u32 other = member.join_index % MAX_GROUP_MEMBERS;
        return other != join && place_of(order, other) == place;
    });
}

bool place_free(const sLandOrder& order, const sOrderStep& step, u32 join, u32 place)
{
    return place < order.place_count && !place_taken(order, step.group, join, place)
           && !place_held(order.places[place], step.heli);
}

// A member that finds its place held, by the player or another helicopter, lands on the next free one; the player
// chooses his own.
void choose_place(sLandOrder& order, const sOrderStep& step, u32 join)
{
    if (flown_by_player(step.heli) || order.states[join] == LANDED
        || place_free(order, step, join, place_of(order, join)))
        return;
    for (u32 step_on = 1; step_on < MAX_GROUP_MEMBERS; ++step_on) {
        const u32 place = (place_of(order, join) + step_on) % MAX_GROUP_MEMBERS;
        if (place_free(order, step, join, place)) {
            order.chosen[join] = place == join ? OWN_PLACE : place + 1;
            return;
        }
    }
}

// Each member goes through the states in turn; the followers come in once the leader does.
void land_update(sLandOrder& order, sGroupAI& group, sHelis& heli)
{
    if (heli.task.number == TASK_HOLD && heli.task.order == order.handle)
        return;
    const std::optional<sOrderStep> step = order_step(group, heli);
    if (!step)
        return;
    step->member.order_active = true;
    const bool loaded = heli.load.object && heli.load.on_cable;
    const u32 join = step->member.join_index % MAX_GROUP_MEMBERS;
    choose_place(order, *step, join);
    sLanding landing = {*step, order, order.states[join], order.places[place_of(order, join)], 0.0f};
    landing.distance = step->distance_to(landing.place);
    switch (landing.state) {
    case TOUCH_DOWN: touch_down_step(landing); [[fallthrough]];
    case SETTLE: speed_step(landing, loaded); [[fallthrough]];
    case CLOSE_IN: distance_step(landing); [[fallthrough]];
    case APPROACH: formation_step(landing); [[fallthrough]];
    default: dispatch(landing);
    }
}

void read_place(sLandOrder& order, sTokenFile& file, TokenId id, u32& count)
{
    world_log("Attempting to read landing position <{}>", count);
    if (count >= MAX_GROUP_MEMBERS) {
        app_error_box("Too much landing info");
        world_log("ERROR:Too much landing info");
        return;
    }
    if (id != KR_Position) {
        app_error_box("Cannot find landing position <{}>", count);
        return;
    }
    if (!read_value(file, order.places[count])) {
        app_error_box("Error reading landing position <{}>", count);
        world_log("Error reading landing position <{}>", count);
        return;
    }
    if (count > 0) {
        const float distance = vec3_length(order.places[count] - order.places[0]);
        order.approach_radius = std::max({order.approach_radius, distance, LEAST_APPROACH_RADIUS});
    }
    order.place_count = ++count;
}

bool land_load(sLandOrder& order, sTokenFile& file)
{
    world_log("Reading Land Order");
    u32 count = 0;
    read_game_blocks(file, [&](TokenId id) { read_place(order, file, id, count); });
    if (count < MAX_GROUP_MEMBERS) {
        app_error_box("ERROR:Only <{}> landing positions", count);
        world_log("ERROR:Only <{}> landing positions", count);
    }
    return true;
}

bool land_save(sLandOrder& order, sTokenFile& file)
{
    const bool written = write_block(file, KR_Land, [&] {
        return std::all_of(order.places.begin(), order.places.end(),
                           [&](const Vec3& place) { return write_item(file, KR_Position, place); });
    });
    return written || report_failure("Problem writing a waypoint land order");
}

bool land_get_info(sLandOrder& order, sOrderInfo& info)
{
    info.order = order.handle;
    info.land = order.places;
    return true;
}

bool land_set_info(sLandOrder& order, const sOrderInfo& info)
{
    order.places = info.land;
    order.place_count = MAX_GROUP_MEMBERS;
    return true;
}

}  // namespace

const Vec3* land_order_place(Handle handle, u32 join_index)
{
    const sLandOrder* order = obj_as<sLandOrder>(handle, form_Land_Order);
    return order ? &order->places[join_index % MAX_GROUP_MEMBERS] : nullptr;
}

bool land_order_register()
{
    return base_register()
           && form_define<sLandOrder>(form_Land_Order, "Land_Order", form_Base,
                                      {method<land_update>(MSG_ORDER_UPDATE), method<land_load>(MSG_ORDER_LOAD),
                                       method<land_save>(MSG_ORDER_SAVE), method<land_get_info>(MSG_ORDER_GET_INFO),
                                       method<land_set_info>(MSG_ORDER_SET_INFO),
                                       method<order_new_info<OrderInfoKind::Land>>(MSG_DEPLOY_ORDER_230),
                                       method<order_draw_name<LAND_NAME>>(MSG_ORDER_NAME)});
}
