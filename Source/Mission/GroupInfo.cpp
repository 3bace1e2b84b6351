// A group and its route copied into the editor's records, and rebuilt from them.
#include "Source/Mission/GroupInfo.h"

#include "Source/Core/Reports.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/OrderInfo.h"
#include "Source/Mission/OrderMethods.h"

namespace {

// By OrderInfoKind.
Handle order_form_of(OrderInfoKind kind)
{
    const Handle FORMS[ORDER_INFO_KINDS] = {form_Engage_Order, form_Deploy_Order, form_Pickup_Order,
                                            form_Patrol_Order, form_Wait_Order,   form_Land_Order};
    const auto index = static_cast<size_t>(kind);
    return index < ORDER_INFO_KINDS ? FORMS[index] : 0;
}

// What the plug-in hands back is kept within the values that the game knows.
template <class Enum>
Enum bounded(Enum value, Enum last)
{
    return static_cast<Enum>(std::min(static_cast<u32>(value), static_cast<u32>(last)));
}

sWaypointValues bounded(sWaypointValues values)
{
    values.height_level = bounded(values.height_level, HeightLevel::High);
    values.non_threat_action = bounded(values.non_threat_action, ContactAction::Engage);
    values.threat_action = bounded(values.threat_action, ContactAction::Engage);
    values.fuel_low_response = bounded(values.fuel_low_response, Response::Home);
    values.weapons_low_response = bounded(values.weapons_low_response, Response::Home);
    values.damage_response = bounded(values.damage_response, Response::Home);
    return values;
}

// The order's own record, if it has one.
std::optional<sOrderInfo> info_of(Handle order)
{
    sOrderInfo* made = nullptr;
    std::optional<sOrderInfo> info;
    if (handle_send(order, MSG_DEPLOY_ORDER_230, made) && made && handle_send(order, MSG_ORDER_GET_INFO, *made))
        info = *made;
    order_info_free(made);
    return info;
}

// A new order made from the record, or 0 when the record does not suit it.
Handle order_from(const sOrderInfo& info)
{
    const Handle order = order_create(order_form_of(info.kind));
    if (order && !handle_send(order, MSG_ORDER_SET_INFO, info)) {
        obj_delete(order);
        return 0;
    }
    return order;
}

void get_members(const sGroupAI& group, sHeligroupInfo& info)
{
    info.members.clear();
    for (u32 slot = 0; slot < group.member_count; ++slot) {
        const sWorld* heli = world_object(group.members[slot].heli);
        if (!heli)
            continue;
        sObjRefInfo& reference = info.members.emplace_back();
        reference.name = heli->name();
        reference.value = heli->handle;
    }
}

bool get_route(const sGroupAI& group, sHeligroupInfo& info)
{
    info.waypoints.clear();
    for (const sWaypoint* waypoint : *group.waypoints) {
        sWaypointInfo& copy = info.waypoints.emplace_back();
        if (!waypoint_info_get(*waypoint, copy))
            return false;
    }
    return true;
}

void get_transit(const sGroupAI& group, sHeligroupInfo& info)
{
    info.transit = obj_get(group.transit_squads) ? info_of(group.transit_squads) : std::nullopt;
    if (!info.transit) {
        sOrderInfo* empty = order_info_alloc(OrderInfoKind::Pickup);
        if (empty)
            info.transit = *empty;
        order_info_free(empty);
    }
}

// The old name stays when the new one is another object's.
void apply_name(sGroupAI& group, std::string_view name)
{
    if (name == group.name())
        return;
    if (world_find_object(name)) {
        app_error_box("Object name {} already exists", name);
        return;
    }
    const std::string wanted(name);
    obj_send(group, MSG_SET_SYMBOL, nullptr);
    obj_send(group, MSG_SET_SYMBOL, wanted.c_str());
}

void apply_rally_point(sGroupAI& group, Handle rally_point)
{
    const sWorld* object = world_object(rally_point);
    const bool named = object && !object->name().empty();
    group.rally_point = named ? rally_point : 0;
    group.rally_point_name = named ? object->name() : std::string_view();
}

void apply_members(sGroupAI& group, const std::vector<sObjRefInfo>& members)
{
    for (u32 slot = MAX_GROUP_MEMBERS; slot-- > 0;) {
        if (slot < group.member_count)
            obj_send(group, MSG_GROUP_REMOVE_HELI, group.members[slot].heli);
    }
    for (const sObjRefInfo& member : members) {
        if (member.value && !obj_send(group, MSG_GROUP_ADD_HELI, member.value))
            app_error_box("Cannot add heli to group, could be full");
    }
}

// The group starts the new route from its beginning.
bool apply_route(sGroupAI& group, const std::vector<sWaypointInfo>& route)
{
    group_free_route(group);
    group.current_waypoint = nullptr;
    const sWaypoint* previous = nullptr;
    for (const sWaypointInfo& info : route) {
        sWaypoint* waypoint = waypoint_create(previous);
        if (!waypoint || !waypoint_info_apply(info, *waypoint) || !list_append(*group.waypoints, waypoint)) {
            waypoint_free(waypoint);
            return false;
        }
        previous = waypoint;
    }
    return true;
}

void apply_transit(sGroupAI& group, const std::optional<sOrderInfo>& transit)
{
    obj_delete(std::exchange(group.transit_squads, 0));
    if (transit && transit->kind == OrderInfoKind::Pickup && !transit->pickup.empty())
        group.transit_squads = order_from(*transit);
}

}  // namespace

bool heligroup_info_get(Handle group_handle, sHeligroupInfo& info)
{
    const sGroupAI* group = group_object(group_handle);
    if (!group || !group->waypoints)
        return false;
    info.group = group->handle;
    info.name = group->name();
    info.rally_point = group->rally_point;
    get_members(*group, info);
    if (!get_route(*group, info))
        return false;
    get_transit(*group, info);
    return true;
}

bool heligroup_info_apply(const sHeligroupInfo& info)
{
    sGroupAI* group = group_object(info.group);
    if (!group || !group->waypoints)
        return false;
    apply_name(*group, info.name);
    apply_rally_point(*group, info.rally_point);
    apply_members(*group, info.members);
    if (!apply_route(*group, info.waypoints))
        return false;
    apply_transit(*group, info.transit);
    return true;
}

bool waypoint_info_get(const sWaypoint& waypoint, sWaypointInfo& info)
{
    if (!waypoint.orders)
        return false;
    static_cast<sWaypointValues&>(info) = waypoint;
    info.reserved = waypoint.editor_word;
    info.waypoint = &waypoint;
    info.orders.clear();
    for (const Handle order : *waypoint.orders) {
        if (std::optional<sOrderInfo> order_info = info_of(order))
            info.orders.push_back(std::move(*order_info));
    }
    return true;
}

bool waypoint_info_apply(const sWaypointInfo& info, sWaypoint& waypoint)
{
    if (!waypoint.orders)
        return false;
    static_cast<sWaypointValues&>(waypoint) = bounded(info);
    waypoint.editor_word = info.reserved;
    waypoint_free_orders(waypoint);
    for (const sOrderInfo& order_info : info.orders) {
        if (const Handle order = order_from(order_info))
            list_append(*waypoint.orders, order);
    }
    return true;
}
