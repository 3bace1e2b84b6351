// Heligroups and their waypoints, as the planning screens show and edit them.
#include <algorithm>
#include <array>

#include "Source/Mission/GuiMissionRead.h"
#include "Source/Mission/WaypointFile.h"
#include "Source/World/Loading.h"

namespace {

constexpr std::array<TokenId, 8> ORDER_TOKENS = {KR_Land,   KR_Patrol, KR_Wait,     KR_Deploy,
                                                 KR_Pickup, KR_Engage, KR_Take_Off, KR_Regroup};

sGuiWaypoint first_or_next(const sGuiHeliGroup& group)
{
    sGuiWaypoint waypoint{};
    if (group.waypoints.empty()) {
        static_cast<sWaypointValues&>(waypoint) = waypoint_values_first();
        waypoint.number = 1;
        return waypoint;
    }
    const sGuiWaypoint& previous = group.waypoints.back();
    static_cast<sWaypointValues&>(waypoint) = waypoint_values_after(previous);
    waypoint.number = previous.number + 1;
    return waypoint;
}

GuiOrderCode order_code(TokenId form)
{
    const auto found = std::ranges::find(ORDER_TOKENS, form);
    return found == ORDER_TOKENS.end() ? GuiOrderCode::Other : static_cast<GuiOrderCode>(found - ORDER_TOKENS.begin());
}

void read_orders(sTokenFile& file, sGuiWaypoint& waypoint)
{
    world_log("Reading waypoint orders");
    read_game_blocks(file, [&](TokenId id) {
        if (is_form_token(id))
            waypoint.orders.push_back(order_code(id));
    });
}

void read_waypoint_item(sTokenFile& file, TokenId id, sGuiWaypoint& waypoint)
{
    if (!waypoint_values_read(file, id, waypoint) && id == KR_Order)
        read_orders(file, waypoint);
}

void fix_up_orders(sGuiWaypoint& waypoint)
{
    auto& orders = waypoint.orders;
    if (orders.empty())
        orders.push_back(GuiOrderCode::None);
    if (waypoint.number == 1)
        orders.insert(orders.begin(), GuiOrderCode::TakeOff);
    if (orders.back() != GuiOrderCode::Land)
        orders.push_back(GuiOrderCode::Land);
}

void read_group_world(sTokenFile& file, sGuiHeliGroup& group)
{
    read_game_blocks(file, [&](TokenId id) {
        if (id == KR_Position)
            read_or_report(file, "Cannot read heligroup position", group.position);
        else if (id == KR_ObjName)
            mission_read_name(file, group.name);
    });
}

void read_transit_squads(sTokenFile& file, sGuiHeliGroup& group)
{
    read_game_blocks(file, [&](TokenId id) {
        std::string squad;
        if (id == KR_ObjName && mission_read_name(file, squad))
            group.transit_squads.push_back(std::move(squad));
    });
}

}  // namespace

bool mission_read_name(sTokenFile& file, std::string& name, size_t most)
{
    std::string read;
    if (!read_value(file, read))
        return false;
    name = read.substr(0, most);
    return true;
}

void mission_read_waypoint(sGuiHeliGroup& group, sTokenFile& file)
{
    sGuiWaypoint waypoint = first_or_next(group);
    read_game_blocks(file, [&](TokenId id) { read_waypoint_item(file, id, waypoint); });
    waypoint_values_cap_speed(waypoint);
    fix_up_orders(waypoint);
    group.waypoint_count = waypoint.number;
    group.waypoints.push_back(std::move(waypoint));
}

std::unique_ptr<sGuiHeliGroup> mission_read_heligroup(sTokenFile& file)
{
    auto group = std::make_unique<sGuiHeliGroup>();
    bool sound = true;
    read_game_blocks(file, [&](TokenId id) {
        if (is_form_token(id) && id != KR_World)
            sound = false;
        switch (id) {
        case KR_World: read_group_world(file, *group); break;
        case KR_WayPoint: mission_read_waypoint(*group, file); break;
        case KR_Editable_Group: group->editable = true; break;
        case KR_Rally_Point_Name: mission_read_name(file, group->rally_point_name); break;
        case KR_Sarges_In_Transit: read_transit_squads(file, *group); break;
        default: break;
        }
    });
    return sound && group->editable ? std::move(group) : nullptr;
}
