// `Engage_Order`: near the waypoint, each member attacks what its gunner ranks highest and nobody else has claimed.
// Once nothing is left the group gathers on a grid at the waypoint and goes on.
#include "Source/Audio/Radio.h"
#include "Source/Mission/CombatOrders.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/World/Loading.h"
#include "Source/World/SideLists.h"

namespace {

constexpr std::string_view ENGAGE_NAME = "Engage";
constexpr float DEFAULT_ENGAGEMENT_RANGE = 1000.0f, START_MARGIN = 3000.0f;
constexpr float GRID_SPACING = 15.0f, GRID_ARRIVAL = 30.0f, PLAYER_ARRIVAL = 10.0f, PLAYER_HEIGHT = 15.0f;
constexpr u32 GRID_ROW = 3;

constexpr std::array<TokenId, 5> ENGAGEMENT_KEYWORDS = {KR_Engage_All, KR_Engage_Primary, KR_Engage_Secondary,
                                                        KR_Engage_SEAD, KR_Engage_AFV};
// The gunner's modes, by engagement type.
constexpr std::array<GunnerMode, 5> GUNNER_MODES = {GunnerMode::All, GunnerMode::Primary, GunnerMode::Secondary,
                                                    GunnerMode::AirDefence, GunnerMode::Armour};

struct sEngageOrder : sBase {
    u32 type;
    float range;
    bool started;
    sTargetList ranked;  // this step's candidates, as the member's gunner ranks them
    u32 candidates;      // how many enemies stand within range of the waypoint
};

void engage_construct(sEngageOrder& order)
{
    form_send(order, form_Base, MSG_CONSTRUCT);
    order.range = DEFAULT_ENGAGEMENT_RANGE;
}

void engage_enter(sEngageOrder& order)
{
    order.started = false;
}

void rank_enemies(sEngageOrder& order, const sOrderStep& step)
{
    const Side enemy = side_opposite(step.heli.common.side);
    const std::vector<Handle> found = get_side_objects_near_point(step.waypoint.position, enemy, order.range, 0);
    order.candidates = static_cast<u32>(found.size());
    order.ranked = {};
    if (found.empty())
        return;
    gunner_set_mode(step.heli.gunner, GUNNER_MODES[order.type % GUNNER_MODES.size()]);
    order.ranked = gunner_rank_targets(step.heli.gunner, found, step.heli, step.heli.task.target);
}

bool close_enough_to_start(const sEngageOrder& order, const sOrderStep& step)
{
    return step.leads() && step.distance_to(step.waypoint.position) < order.range + START_MARGIN;
}

void approach(sEngageOrder& order, const sOrderStep& step)
{
    step.member.order_active = true;
    if (!close_enough_to_start(order, step))
        return send_task(step.heli, group_fly_to(step, step.waypoint.position, order.range + START_MARGIN));
    order.started = true;
    const sHelis* player = player_heli_object();
    if (!step.heli.is_player() && !heli_out_of_action(step.heli) && player
        && player->common.side == step.heli.common.side)
        radio_say(CrewCall::StartingEngageWaypointOrder, step.heli.radio_voice);
    group_issue_orders(step.group, 0, false);
}

// Some weapon that it carries can hurt the target; the task brings it within range.
bool within_reach(const sHelis& heli, Handle target)
{
    return weapons_choose_by_fullness(heli.weapon_system, target) != NO_WEAPON;
}

// Whether it keeps the target it is attacking rather than take this one.
bool keeps_its_target(const sEngageOrder& order, const sHelis& heli, const sRankedTarget& offered)
{
    if (heli.task.number != TASK_ENGAGE || !heli.task.target)
        return false;
    for (const sRankedTarget& entry : order.ranked.entries()) {
        if (entry.object != heli.task.target)
            continue;
        return (entry.score & TARGET_IS_THREAT)
               || ((entry.score & TARGET_FITS_MODE) && !(offered.score & TARGET_IS_THREAT));
    }
    return false;
}

enum class Choice { Attacking, AllClaimed, NoneLeft };

Choice choose_and_attack(sEngageOrder& order, const sOrderStep& step)
{
    u32 counted = 0;
    for (const sRankedTarget& entry : order.ranked.entries()) {
        if (!(entry.score & (TARGET_IS_THREAT | TARGET_FITS_MODE)))
            break;
        if (!within_reach(step.heli, entry.object))
            continue;
        ++counted;
        if (step.heli.task.number == TASK_ENGAGE && step.heli.task.target == entry.object)
            return Choice::Attacking;
        if (group_target_claimed(step.group, entry.object))
            continue;
        if (!keeps_its_target(order, step.heli, entry))
            send_task(
                step.heli,
                {.number = TASK_ENGAGE, .height = LOW_HEIGHT, .target = entry.object, .target_score = entry.score});
        return Choice::Attacking;
    }
    return counted ? Choice::AllClaimed : Choice::NoneLeft;
}

void gather(sEngageOrder& order, const sOrderStep& step)
{
    const u32 place = step.heli.group_slot;
    const Vec3& waypoint = step.waypoint.position;
    const Vec3 point = {waypoint.x + GRID_SPACING * static_cast<float>(place / GRID_ROW), waypoint.y,
                        waypoint.z + GRID_SPACING * static_cast<float>(place % GRID_ROW)};
    if (order.candidates == 0 && step.distance_to(point) < GRID_ARRIVAL) {
        if (order_is_current(step.group, order.handle))
            group_next_order(step.group);
        return;
    }
    send_task(step.heli, {.number = TASK_FLY_TO,
                          .position = point,
                          .speed = FAST_SPEED,
                          .height = LOW_HEIGHT,
                          .arrival_radius = GRID_ARRIVAL});
}

void fight(sEngageOrder& order, const sOrderStep& step)
{
    switch (choose_and_attack(order, step)) {
    case Choice::Attacking: return;
    case Choice::AllClaimed: return engage_evade(step.heli);
    case Choice::NoneLeft: return gather(order, step);
    }
}

// The player flies to the waypoint of the group's engagement; near it he fights as he will.
void player_step(sEngageOrder& order, const sOrderStep& step)
{
    const auto* current = obj_as<sEngageOrder>(group_current_order(step.group), form_Engage_Order);
    if (!current || step.distance_to(step.waypoint.position) >= current->range)
        return send_task(step.heli, {.number = TASK_FLY_TO,
                                     .position = step.waypoint.position,
                                     .speed = step.waypoint.speed,
                                     .height = PLAYER_HEIGHT,
                                     .arrival_radius = PLAYER_ARRIVAL});
    if (order.candidates)
        return engage_evade(step.heli);
    transit_update(order, step.group, step.heli);
}

void engage_update(sEngageOrder& order, sGroupAI& group, sHelis& heli)
{
    const std::optional<sOrderStep> step = order_step(group, heli);
    if (!step)
        return;
    rank_enemies(order, *step);
    if (!group.has_armed_member || (group.order_word & ORDER_DISENGAGE))
        return transit_update(order, group, heli);
    if (!order.started)
        return approach(order, *step);
    step->member.order_active = false;
    if (group_member_available(group, heli.group_slot, true) && !heli.is_player() && !heli_out_of_action(heli))
        return fight(order, *step);
    if (heli.is_player())
        return player_step(order, *step);
    if (order.candidates)
        return engage_evade(heli);
    transit_update(order, group, heli);
}

bool engage_load(sEngageOrder& order, sTokenFile& file)
{
    world_log("Reading Engage Order");
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_Engagement_Type) {
            world_log("Reading engagement type");
            TokenId keyword{};
            if (!read_value(file, keyword))
                return (void)app_error_box("Cannot find engagement type string");
            const auto found = std::find(ENGAGEMENT_KEYWORDS.begin(), ENGAGEMENT_KEYWORDS.end(), keyword);
            if (found == ENGAGEMENT_KEYWORDS.end())
                return (void)app_error_box("Bad engagement type string");
            order.type = static_cast<u32>(found - ENGAGEMENT_KEYWORDS.begin());
        } else if (id == KR_Engagement_Range) {
            world_log("Reading engagement range");
            read_or_report(file, "Error:Reading engagement range", order.range);
        }
    });
    return true;
}

bool engage_save(sEngageOrder& order, sTokenFile& file)
{
    if (order.type >= ENGAGEMENT_KEYWORDS.size())
        return report_failure("Bad engagement type");
    const bool written = write_block(file, KR_Engage, [&] {
        return (order.type == 0 || write_item(file, KR_Engagement_Type, ENGAGEMENT_KEYWORDS[order.type]))
               && (order.range == DEFAULT_ENGAGEMENT_RANGE || write_item(file, KR_Engagement_Range, order.range));
    });
    return written || report_failure("Problem writing a waypoint engage order");
}

bool engage_get_info(sEngageOrder& order, sOrderInfo& info)
{
    info.order = order.handle;
    info.engage = {order.type, order.range};
    return true;
}

bool engage_set_info(sEngageOrder& order, const sOrderInfo& info)
{
    order.type = std::min<u32>(info.engage.type, ENGAGEMENT_KEYWORDS.size() - 1);
    order.range = info.engage.range;
    return true;
}

}  // namespace

// Away from the worst threat, if it can see one; else it hovers low.
void engage_evade(sHelis& heli)
{
    if (const sWorld* threat = first_threat(heli))
        send_task(heli, {.number = TASK_FLY_TO,
                         .position = point_away_from(heli, threat->position, EVADE_DISTANCE),
                         .speed = FAST_SPEED,
                         .height = LOW_HEIGHT,
                         .arrival_radius = LOW_HEIGHT});
    else
        send_task(heli, {.number = TASK_HOLD, .height = HOVER_HEIGHT, .hold_at_height = true});
}

bool engage_order_register()
{
    return transit_order_register()
           && form_define<sEngageOrder>(
               form_Engage_Order, "Engage_Order", form_Transit_Order,
               {method<engage_construct>(MSG_CONSTRUCT), method<engage_enter>(MSG_ORDER_ENTER),
                method<engage_update>(MSG_ORDER_UPDATE), method<engage_load>(MSG_ORDER_LOAD),
                method<engage_save>(MSG_ORDER_SAVE), method<engage_get_info>(MSG_ORDER_GET_INFO),
                method<engage_set_info>(MSG_ORDER_SET_INFO),
                method<order_new_info<OrderInfoKind::Engage>>(MSG_DEPLOY_ORDER_230),
                method<order_draw_name<ENGAGE_NAME>>(MSG_ORDER_NAME)});
}
