// The `Group_AI` form: its life, its files and its methods.
#include "Source/Core/FormLookup.h"
#include "Source/Mission/FormationFocus.h"
#include "Source/Mission/GroupDispatch.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/PickupOrder.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Object/Weapons/WeaponMethods.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldDb.h"

void group_ai_next_waypoint(sGroupAI& group);
void group_ai_set_prev_waypoint(sGroupAI& group);
i32 group_ai_set_waypoint(sGroupAI& group, i32 selector);

namespace {

void create_focus(sGroupAI& group)
{
    group.formation_focus = formation_focus_create();
    if (!group.formation_focus)
        app_error_box("group_ai_init: could not get new formation focus object");
}

void group_ai_init(sGroupAI& group)
{
    form_send(group, form_World, MSG_CONSTRUCT);
    group.world_flags |= WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;
    group.waypoints = list_create<sWaypoint*>();
    create_focus(group);
    if (!group_globals.group_list)
        group_globals.group_list = list_create<Handle>();
    if (group_globals.group_list)
        list_append(*group_globals.group_list, group.handle);
    group.rally_point_name = NO_RALLY_POINT_NAME;
    group.targets = list_create<sGroupTarget*>();
    group.free_threats = list_create<Handle>();
    group.free_targets = list_create<Handle>();
}

void group_ai_destroy(sGroupAI& group)
{
    for (u32 slot = group.member_count; slot-- > 0;)
        obj_send(group, MSG_GROUP_REMOVE_HELI, group.members[slot].heli);
    group_free_targets(group);
    group_free_route(group);
    list_destroy(group.waypoints);
    group.waypoints = nullptr;
    if (world_db)
        handle_send(group.formation_focus, MSG_DB_REMOVE, *world_db);
    obj_delete(group.formation_focus);
    obj_delete(group.transit_squads);
    if (group_globals.group_list) {
        list_remove(*group_globals.group_list, group.handle);
        if (group_globals.group_list->empty()) {
            list_destroy(group_globals.group_list);
            group_globals.group_list = nullptr;
        }
    }
    form_send(group, form_World, MSG_DESTROY);
}

void read_transit_squads(sGroupAI& group, sTokenFile& file)
{
    world_log("Reading squad names to be in transit at start of mission");
    if (group.transit_squads) {
        world_log("Already got squad list for this group");
        app_error_box("Already got squad list for this group");
        return;
    }
    group.transit_squads = order_create(form_Pickup_Order);
    handle_send(group.transit_squads, MSG_ORDER_LOAD, file);
}

void join_radio_channels(sGroupAI& group)
{
    group.editable = true;
    sRadioChannels& channels = group_globals.channels;
    if (channels.count < RADIO_CHANNELS)
        channels.groups[channels.count++] = group.handle;
}

void read_group_item(sGroupAI& group, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_WayPoint: world_log("Reading waypoint data"), waypoint_load(group, file); break;
    case KR_Rally_Point_Name:
        world_log("Reading rally point name");
        read_value(file, group.rally_point_name);
        world_log("Read rally point name <{}>", group.rally_point_name.view());
        break;
    case KR_Editable_Group: join_radio_channels(group); break;
    case KR_Sarges_In_Transit: read_transit_squads(group, file); break;
    default: break;
    }
}

bool group_ai_load(sGroupAI& group, sTokenFile& file)
{
    group.rally_point_name = NO_RALLY_POINT_NAME;
    group.editable = false;
    world_log("Reading Group_AI Data");
    read_form_blocks(group, file, "Group_AI", [&](TokenId id) { read_group_item(group, file, id); });
    return true;
}

bool save_waypoints(const sGroupAI& group, sTokenFile& file)
{
    const sWaypoint* previous = nullptr;
    for (const sWaypoint* waypoint : *group.waypoints) {
        if (!waypoint_save(file, *waypoint, previous))
            return false;
        previous = waypoint;
    }
    return true;
}

bool group_ai_save(sGroupAI& group, sTokenFile& file)
{
    return write_form_block(group, file, form_Group_AI, [&] {
        return write_item(file, KR_Rally_Point_Name, group.rally_point_name.view())
               && (!group.editable || write_item(file, KR_Editable_Group, std::string_view()))
               && (!group.transit_squads || pickup_save_transit(group.transit_squads, file))
               && save_waypoints(group, file);
    });
}

void resolve_rally_point(sGroupAI& group)
{
    if (group.rally_point_name.view() != NO_RALLY_POINT_NAME) {
        const Handle found = world_find_object(group.rally_point_name);
        const sObjectHeader* object = obj_get(found);
        if (object && object->form == form_Rally_Point) {
            group.rally_point = found;
            return;
        }
    }
    if (group.symbol)
        app_error_box("No rally point setup for group <{}>", group.name());
    else
        app_error_box("No rally point setup for group");
}

void group_ai_resolve_refs(sGroupAI& group)
{
    resolve_rally_point(group);
    for (sWaypoint* waypoint : *group.waypoints) {
        for (const Handle order : *waypoint->orders)
            handle_send(order, MSG_RESOLVE_REFS);
        if (waypoint->marker_name.empty() || waypoint->marker_name.view() == NO_MARKER_NAME)
            continue;
        if (const sWorld* marker = world_object(world_find_object(waypoint->marker_name)))
            waypoint->position = marker->position;
    }
}

bool group_ai_heli_at_rally_point(sGroupAI& group, sHelis& heli)
{
    return handle_send(group.rally_point, MSG_GROUP_AI_48, heli);
}

}  // namespace

void group_free_route(sGroupAI& group)
{
    if (!group.waypoints)
        return;
    for (sWaypoint* waypoint : *group.waypoints)
        waypoint_free(waypoint);
    list_clear(group.waypoints);
    group.current_waypoint = nullptr;
}

bool group_ai_register()
{
    return world_register()
           && form_define<sGroupAI>(form_Group_AI, "Group_AI", form_World,
                                    {method<group_ai_init>(MSG_CONSTRUCT),
                                     method<group_ai_destroy>(MSG_DESTROY),
                                     method<group_ai_load>(MSG_LOAD),
                                     method<group_ai_save>(MSG_SAVE),
                                     method<group_ai_add_heli>(MSG_GROUP_ADD_HELI),
                                     method<group_ai_remove_heli>(MSG_GROUP_REMOVE_HELI),
                                     method<group_ai_member_order>(MSG_GROUP_AI_46),
                                     method<group_ai_next_waypoint>(MSG_GROUP_AI_33),
                                     method<group_ai_set_prev_waypoint>(MSG_GROUP_PREV_WAYPOINT),
                                     method<set_final_waypoint>(MSG_GROUP_FINAL_WAYPOINT),
                                     method<group_ai_set_waypoint>(Set_Waypoint),
                                     method<group_ai_set_leader>(Set_Leader_Id),
                                     method<heli_done_search>(MSG_HELI_DONE_SEARCH),
                                     method<group_ai_resolve_refs>(MSG_RESOLVE_REFS),
                                     method<group_ai_claim_target>(MSG_GROUP_AI_30),
                                     method<group_ai_release_target>(MSG_GROUP_AI_31),
                                     method<update_helis_order>(MSG_GROUP_AI_127),
                                     method<form_reply_true>(MSG_IS_GROUP_AI),
                                     method<group_ai_heli_at_rally_point>(MSG_GROUP_AI_48),
                                     method<group_ai_check_ammo>(MSG_GROUP_AI_120)});
}
