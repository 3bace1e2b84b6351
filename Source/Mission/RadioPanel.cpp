// The radio panel at the top of the flight view: while the main camera follows a helicopter of a radio channel's group,
// its group and channel, its place in the group, its target and its waypoint order.
#include "Source/Mission/RadioPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "Source/Mission/Group.h"
#include "Source/Mission/PlayerOrders.h"
#include "Source/View/MessageLine.h"

namespace {

constexpr std::string_view ORDER_FORM_SUFFIX = "_Order";

u32 channel_of(Handle group)
{
    const sRadioChannels& channels = group_globals.channels;
    for (u32 channel = 0; channel < channels.count; ++channel) {
        if (channels.groups[channel] == group)
            return channel;
    }
    return channels.count;
}

// "Take_Off_Order" is shown as "Take Off".
std::string order_name(Handle order)
{
    const sObjectHeader* object = obj_get(order);
    const char* form = object ? handle_send(object->form, MSG_FORM_NAME, nullptr) : nullptr;
    std::string name = form ? form : "";
    if (name.ends_with(ORDER_FORM_SUFFIX))
        name.resize(name.size() - ORDER_FORM_SUFFIX.size());
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::vector<sPanelLine> panel_lines(const sGroupAI& group, const sHelis& heli)
{
    const sWorld* target = world_object(heli.task.target);
    const sWaypoint* waypoint = group.waypoint();
    return {
        {fmt::format("{} ( {} ) :", group.name(), channel_of(group.handle) + 1), std::to_string(heli.group_slot + 1)},
        {"Target :", target ? std::string(target->name()) : ""},
        {waypoint ? fmt::format("Waypoint {} :", waypoint->number) : "",
         waypoint ? order_name(waypoint_current_order(*waypoint)) : ""},
    };
}

}  // namespace

void radio_status_panel_draw()
{
    Handle group_handle = 0, heli_handle = 0;
    if (!radio_find_viewed_member(group_handle, heli_handle))
        return;
    const sGroupAI* group = group_object(group_handle);
    const sHelis* heli = heli_object(heli_handle);
    if (group && heli)
        message_panel_draw(panel_lines(*group, *heli));
}
