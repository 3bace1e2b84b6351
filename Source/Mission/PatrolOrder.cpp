// `Patrol_Order`: the group flies round a closed list of points, so many times or for ever, and fights or evades
// what it sees on the way.
#include "SDK/GEN/Memman/Records.h"
#include "Source/Mission/CombatOrders.h"
#include "Source/World/Loading.h"

namespace {

constexpr float PATROL_ARRIVAL = 30.0f;

struct sPatrolPoint {
    Vec3 position;
    FixedText<31> name;  // of the object that stands there
};

struct sPatrolOrder : sBase {
    sList<sPatrolPoint*>* points;
    sListNode* cursor;  // null before the patrol starts
    u32 cycle_limit;
    u32 cycles_done;
    bool limited;
};

void free_points(sPatrolOrder& order)
{
    for (sPatrolPoint* point : *order.points)
        mem_delete(point);
    list_clear(order.points);
    order.cursor = nullptr;
}

void patrol_construct(sPatrolOrder& order)
{
    form_send(order, form_Transit_Order, MSG_CONSTRUCT);
    order.points = list_create<sPatrolPoint*>();
}

void patrol_destroy(sPatrolOrder& order)
{
    if (order.points)
        free_points(order);
    list_destroy(std::exchange(order.points, nullptr));
    form_send(order, form_Transit_Order, MSG_DESTROY);
}

// True when it attacked or evaded.
bool react(const sOrderStep& step)
{
    if (step.group.sighting_state == Sighting::None)
        return false;
    if (group_member_available(step.group, step.heli.group_slot, true))
        if (const sRankedTarget target = group_choose_target(step.group, step.heli, 0); target.object) {
            send_task(
                step.heli,
                {.number = TASK_ENGAGE, .height = LOW_HEIGHT, .target = target.object, .target_score = target.score});
            return true;
        }
    const sGunner* gunner = gunner_object(step.heli.gunner);
    const bool threatened = gunner && gunner->targets.count && (gunner->targets.slots[0].score & TARGET_IS_THREAT);
    if (step.group.sighting_state != Sighting::Threat || !threatened)
        return false;
    engage_evade(step.heli);
    return true;
}

void patrol_over(sPatrolOrder& order, sGroupAI& group)
{
    if (order_is_current(group, order.handle))
        group_next_order(group);
}

// True when the patrol is over. Reaching the waypoint at the start already counts as one round.
bool advance(sPatrolOrder& order)
{
    order.cursor = order.cursor ? order.cursor->next : order.points;
    if (order.cursor != order.points)
        return false;
    if (order.points->empty() || (order.limited && order.cycles_done >= order.cycle_limit))
        return true;
    ++order.cycles_done;
    order.cursor = order.points->next;
    return false;
}

void patrol_update(sPatrolOrder& order, sGroupAI& group, sHelis& heli)
{
    const std::optional<sOrderStep> step = order_step(group, heli);
    if (!step)
        return;
    if (!group.has_armed_member || (group.order_word & ORDER_DISENGAGE))
        return transit_update(order, group, heli);
    const Vec3* point = &step->waypoint.position;
    if (!order.cursor) {
        step->member.order_active = true;
    } else {
        step->member.order_active = false;
        const sPatrolPoint* at = order.points->item_of(order.cursor);
        point = at ? &at->position : nullptr;
        if (react(*step))
            return;
    }
    if (!point) {
        app_error_box("Dodgy patrol pt");
        return patrol_over(order, group);
    }
    if (step->leads() && step->distance_to(*point) < PATROL_ARRIVAL) {
        if (advance(order))
            return patrol_over(order, group);
        point = &order.points->item_of(order.cursor)->position;
    }
    send_task(heli, group_fly_to(*step, *point, PATROL_ARRIVAL));
}

void add_point(sPatrolOrder& order, sTokenFile& file)
{
    world_log("Reading waypoint marker object name");
    sPatrolPoint* point = mem_new<sPatrolPoint>();
    if (!point)
        return;
    if (!read_value(file, point->name)) {
        app_error_box("Cannot read waypoint marker object name");
        return mem_delete(point);
    }
    if (!list_append(*order.points, point))
        mem_delete(point);
}

bool patrol_load(sPatrolOrder& order, sTokenFile& file)
{
    world_log("Reading Patrol Order");
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_WayPoint_Marker) {
            add_point(order, file);
        } else if (id == KR_Number) {
            world_log("Reading num cycles for patrol");
            if (read_or_report(file, "Error reading num cycles for patrol", order.cycle_limit))
                order.limited = true;
        }
    });
    return true;
}

bool patrol_save(sPatrolOrder& order, sTokenFile& file)
{
    const bool written = write_block(file, KR_Patrol, [&] {
        for (const sPatrolPoint* point : *order.points) {
            if (!write_item(file, KR_WayPoint_Marker, point->name.view()))
                return false;
        }
        return !order.limited || write_item(file, KR_Number, order.cycle_limit);
    });
    return written || report_failure("Problem writing patrol order");
}

void patrol_resolve(sPatrolOrder& order)
{
    for (sPatrolPoint* point : *order.points) {
        if (const sWorld* marker = world_object(world_find_object(point->name)))
            point->position = marker->position;
    }
}

bool patrol_get_info(sPatrolOrder& order, sOrderInfo& info)
{
    if (!order.points)
        return false;
    info.order = order.handle;
    info.patrol.points.clear();
    for (const sPatrolPoint* point : *order.points) {
        sObjRefInfo reference{};
        reference.name = point->name.view();
        reference.value = world_find_object(point->name);
        info.patrol.points.push_back(reference);
    }
    info.patrol.cycles = order.limited ? order.cycle_limit : 0;
    return true;
}

bool patrol_set_info(sPatrolOrder& order, const sOrderInfo& info)
{
    if (!order.points)
        return false;
    free_points(order);
    for (const sObjRefInfo& reference : info.patrol.points) {
        sPatrolPoint* point = mem_new<sPatrolPoint>();
        if (!point)
            return false;
        point->name = reference.name.view();
        if (const sWorld* marker = world_object(world_find_object(point->name)))
            point->position = marker->position;
        if (!list_append(*order.points, point))
            mem_delete(point);
    }
    order.cycle_limit = info.patrol.cycles;
    order.limited = info.patrol.cycles != 0;
    return true;
}

void patrol_draw_name(sPatrolOrder& order, float x, float y, u32 colour)
{
    constexpr float CYCLE_COLUMN = 15.0f * 8.0f, POINT_COLUMN = 30.0f * 8.0f;
    const auto column = [&](float offset) { return static_cast<i32>(x + offset); };
    draw2d_text(column(0.0f), static_cast<i32>(y), colour, "Patrol");
    draw2d_printf(column(CYCLE_COLUMN), static_cast<i32>(y), colour, "Cycle:%d", static_cast<int>(order.cycles_done));
    if (const sPatrolPoint* point = order.cursor ? order.points->item_of(order.cursor) : nullptr)
        draw2d_printf(column(POINT_COLUMN), static_cast<i32>(y), colour, "x=%5.0f, z=%5.0f",
                      static_cast<double>(point->position.x), static_cast<double>(point->position.z));
}

}  // namespace

bool patrol_order_register()
{
    return transit_order_register()
           && form_define<sPatrolOrder>(
               form_Patrol_Order, "Patrol_Order", form_Transit_Order,
               {method<patrol_construct>(MSG_CONSTRUCT), method<patrol_destroy>(MSG_DESTROY),
                method<patrol_update>(MSG_ORDER_UPDATE), method<patrol_load>(MSG_ORDER_LOAD),
                method<patrol_save>(MSG_ORDER_SAVE), method<patrol_resolve>(MSG_RESOLVE_REFS),
                method<patrol_get_info>(MSG_ORDER_GET_INFO), method<patrol_set_info>(MSG_ORDER_SET_INFO),
                method<order_new_info<OrderInfoKind::Patrol>>(MSG_DEPLOY_ORDER_230),
                method<patrol_draw_name>(MSG_ORDER_NAME)});
}
