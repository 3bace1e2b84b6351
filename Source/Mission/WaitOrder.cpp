// `Wait_Order`: the group holds at the waypoint for a time, until a time, or until something comes within range.
#include "Shared/Editor/Interchange.h"
#include "Source/Mission/OrderCommon.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/World/Loading.h"

namespace {

constexpr std::string_view WAIT_NAME = "Wait";
constexpr float WAIT_ARRIVAL = 10.0f, WAIT_HOLD = 1.0f;

enum class WaitKind : u32 { Period, UntilTime, ObjectInRange, SquadInRange, GroupInRange };

struct sWaitOrder : sBase {
    WaitKind kind;
    float time;  // the period, or the simulation time to wait until
    FixedText<24> name;
    Handle object;
    bool done;
    float range;
};

void wait_construct(sWaitOrder& order)
{
    form_send(order, form_Base, MSG_CONSTRUCT);
    order.name = NO_OBJECT_NAME;
}

bool in_range(const sHelis& heli, Handle object, float range)
{
    const sWorld* other = world_object(object);
    return !other || flat_distance(other->position, heli.position) < range;
}

// Nothing while the squad is not there; done at once when it has no members left to come.
bool squad_in_range(const sWaitOrder& order, const sHelis& heli)
{
    const sSarge* squad = sarge_object(order.object);
    if (!squad)
        return false;
    const auto members = std::span(squad->members).first(std::min<size_t>(squad->member_count, squad->members.size()));
    if (members.empty())
        return true;
    return std::any_of(members.begin(), members.end(), [&](Handle member) {
        const sWorld* man = world_object(member);
        return man && flat_distance(man->position, heli.position) < order.range;
    });
}

bool group_in_range(sWaitOrder& order, const sHelis& heli)
{
    sGroupAI* other = group_object(order.object);
    if (!other)
        return true;
    if (other->member_count == 0) {
        order.done = true;
        return false;
    }
    const auto members = other->active_members();
    return std::any_of(members.begin(), members.end(), [&](const sGroupMember& member) {
        return member.heli && in_range(heli, member.heli, order.range);
    });
}

// Whether the wait is over, for a leader at the waypoint.
bool wait_is_over(sWaitOrder& order, const sHelis& heli)
{
    switch (order.kind) {
    case WaitKind::Period:
        order.time += game_state.sim_time;
        order.kind = WaitKind::UntilTime;
        return false;
    case WaitKind::UntilTime: return game_state.sim_time > order.time;
    case WaitKind::ObjectInRange: return !order.object || in_range(heli, order.object, order.range);
    case WaitKind::SquadInRange: return order.object && squad_in_range(order, heli);
    case WaitKind::GroupInRange: return group_in_range(order, heli);
    }
    return false;
}

void wait_update(sWaitOrder& order, sGroupAI& group, sHelis& heli)
{
    const std::optional<sOrderStep> step = order_step(group, heli);
    if (!step)
        return;
    step->member.order_active = true;
    const bool current = order_is_current(group, order.handle);
    if (order.done) {
        if (current)
            group_next_order(group);
        return;
    }
    sTaskInfo task = group_fly_to(*step, step->waypoint.position, WAIT_ARRIVAL);
    if (!step->leads() || step->distance_to(step->waypoint.position) >= WAIT_ARRIVAL)
        return send_task(heli, task);
    const bool was_done = order.done;
    if (wait_is_over(order, heli)) {
        order.done = true;
        if (current)
            group_next_order(group);
    } else if (!order.done || was_done) {
        task.number = TASK_HOLD;
        task.hold_at_height = true;
        task.timer = WAIT_HOLD;
        send_task(heli, task);
    }
}

void read_wait_item(sWaitOrder& order, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Wait_For_Period:
        world_log("Reading length of time to wait for");
        if (read_or_report(file, "Error:Reading length of time to wait for", order.time))
            order.kind = WaitKind::Period;
        break;
    case KR_Wait_Until_Time:
        world_log("Reading time to wait until");
        if (read_or_report(file, "Error:Reading time to wait until", order.time))
            order.kind = WaitKind::UntilTime;
        break;
    case KR_Wait_Object_In_Range:
        world_log("Reading name of object to wait for");
        read_or_report(file, "Error:Reading info on object to wait for", order.name, order.range);
        break;
    default: break;
    }
}

bool wait_load(sWaitOrder& order, sTokenFile& file)
{
    world_log("Reading Wait Order");
    read_game_blocks(file, [&](TokenId id) { read_wait_item(order, file, id); });
    return true;
}

// A period that has not begun is written as a period, so that saving changes neither the file nor the order.
bool wait_save(sWaitOrder& order, sTokenFile& file)
{
    const bool written = write_block(file, KR_Wait, [&] {
        if (order.name.view() != NO_OBJECT_NAME)
            return write_block(file, KR_Wait_Object_In_Range,
                               [&] { return write_values(file, order.name.view(), order.range); });
        return write_item(file, order.kind == WaitKind::Period ? KR_Wait_For_Period : KR_Wait_Until_Time, order.time);
    });
    return written || report_failure("Problem writing a waypoint wait order");
}

WaitKind kind_of(Handle object)
{
    const Handle form = obj_get(object)->form;
    if (form == form_Sarge)
        return WaitKind::SquadInRange;
    return form == form_Group_AI ? WaitKind::GroupInRange : WaitKind::ObjectInRange;
}

void wait_resolve(sWaitOrder& order)
{
    if (order.name.view() == NO_OBJECT_NAME)
        return;
    const Handle object = world_find_object(order.name);
    if (!world_object(object)) {
        app_error_box("Cannot find object <{}> to wait for", order.name.view());
        return;
    }
    order.object = object;
    order.kind = kind_of(object);
}

bool wait_get_info(sWaitOrder& order, sOrderInfo& info)
{
    info.order = order.handle;
    info.wait = {static_cast<u32>(order.kind), order.time, {}, order.range};
    info.wait.name = order.name.view();
    return true;
}

bool wait_set_info(sWaitOrder& order, const sOrderInfo& info)
{
    order.kind = static_cast<WaitKind>(std::min(info.wait.kind, static_cast<u32>(WaitKind::GroupInRange)));
    order.time = info.wait.time;
    copy_name(order.name, info.wait.name);
    order.range = info.wait.range;
    return true;
}

}  // namespace

bool wait_order_register()
{
    return base_register()
           && form_define<sWaitOrder>(
               form_Wait_Order, "Wait_Order", form_Base,
               {method<wait_construct>(MSG_CONSTRUCT), method<wait_update>(MSG_ORDER_UPDATE),
                method<wait_load>(MSG_ORDER_LOAD), method<wait_save>(MSG_ORDER_SAVE),
                method<wait_resolve>(MSG_RESOLVE_REFS), method<wait_get_info>(MSG_ORDER_GET_INFO),
                method<wait_set_info>(MSG_ORDER_SET_INFO),
                method<order_new_info<OrderInfoKind::Wait>>(MSG_DEPLOY_ORDER_230),
                method<order_draw_name<WAIT_NAME>>(MSG_ORDER_NAME)});
}
