// Heligroups and their waypoints, as the planning screens show and edit them.
#include <algorithm>
#include <array>

#include "Source/Mission/GuiMissionRead.h"
#include "Source/Mission/Waypoint.h"
#include "Source/Mission/WaypointFile.h"
#include "Source/Object/Heli/Formations.h"
#include "Source/World/Loading.h"

namespace {

constexpr std::array<TokenId, 3> DAMAGE_TOKENS = {TokenId{}, KR_PMC, KR_NMC};
constexpr std::array<TokenId, 8> ORDER_TOKENS = {KR_Land,   KR_Patrol, KR_Wait,     KR_Deploy,
                                                 KR_Pickup, KR_Engage, KR_Take_Off, KR_Regroup};
constexpr size_t FORMATION_NAME_LENGTH = 25;
constexpr u32 DEFAULT_DAMAGE_LEVEL = 2;

// The token's place in the table, or none (reported).
template <size_t COUNT>
std::optional<u32> read_choice(sTokenFile& file, const std::array<TokenId, COUNT>& tokens, std::string_view missing,
                               std::string_view bad)
{
    TokenId token;
    if (!read_value(file, token))
        return report_at(file, missing), std::nullopt;
    const std::optional<u32> index = token == TokenId{} ? std::nullopt : waypoint_choice_index(token, tokens);
    if (!index)
        report_at(file, bad);
    return index;
}

template <class Field, size_t COUNT>
void read_choice_into(sTokenFile& file, Field& field, const std::array<TokenId, COUNT>& tokens,
                      const sWaypointChoice& choice)
{
    if (!choice.reading.empty())
        world_log("{}", choice.reading);
    if (const std::optional<u32> index = read_choice(file, tokens, choice.missing, choice.bad))
        field = static_cast<Field>(*index);
}

sGuiWaypoint first_or_next(const sGuiHeliGroup& group)
{
    sGuiWaypoint waypoint{};
    if (group.waypoints.empty()) {
        waypoint.number = 1;
        waypoint.threat = 1;
        waypoint.damage_level = DEFAULT_DAMAGE_LEVEL;
        waypoint.damage_response = GuiResponse::Home;
        return waypoint;
    }
    waypoint = group.waypoints.back();
    ++waypoint.number;
    waypoint.marker = GUI_MISSION_NO_NAME;
    waypoint.orders.clear();
    waypoint.non_alterable = waypoint.marker_non_alterable = waypoint.target_zone = false;
    return waypoint;
}

void read_formation(sTokenFile& file, sGuiWaypoint& waypoint)
{
    world_log("Reading waypoint formation");
    std::string name;
    if (!mission_read_name(file, name, FORMATION_NAME_LENGTH)) {
        report_at(file, "World load error - error around NAME - somewhere");
        return;
    }
    if (const std::optional<u32> index = formation_offsets_find(name))
        waypoint.formation = static_cast<i32>(*index);
    else
        app_error_box("Invalid formation <{}>", name);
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

void read_damage(sTokenFile& file, sGuiWaypoint& waypoint)
{
    world_log("Reading waypoint damage response");
    if (const auto level =
            read_choice(file, DAMAGE_TOKENS, "Canot find damage trigger level", "Bad damage trigger level"))
        waypoint.damage_level = *level;
    read_choice_into(file, waypoint.damage_response, RESPONSE_KEYWORDS, DAMAGE_RESPONSE_CHOICE);
}

void read_waypoint_item(sTokenFile& file, TokenId id, sGuiWaypoint& waypoint)
{
    switch (id) {
    case KR_Position:
        world_log("Reading waypoint position");
        read_or_report(file, "Cannot read position", waypoint.position);
        break;
    case KR_WayPoint_Marker:
        world_log("Reading waypoint marker object name");
        if (!mission_read_name(file, waypoint.marker))
            report_at(file, "Cannot read waypoint marker object name");
        break;
    case KR_Height: read_choice_into(file, waypoint.height, HEIGHT_KEYWORDS, HEIGHT_CHOICE); break;
    case KR_Speed:
        world_log("Reading waypoint speed");
        if (read_or_report(file, "Cannot read speed", waypoint.speed))
            waypoint.speed *= WAYPOINT_KMH_TO_MS;
        break;
    case KR_Formation: read_formation(file, waypoint); break;
    case KR_AOC_Threat: read_choice_into(file, waypoint.threat, ACTION_KEYWORDS, THREAT_CHOICE); break;
    case KR_AOC_Non_Threat: read_choice_into(file, waypoint.non_threat, ACTION_KEYWORDS, NON_THREAT_CHOICE); break;
    case KR_Weapons_Low: read_choice_into(file, waypoint.weapons_low, RESPONSE_KEYWORDS, WEAPONS_LOW_CHOICE); break;
    case KR_Fuel_Low: read_choice_into(file, waypoint.fuel_low, RESPONSE_KEYWORDS, FUEL_LOW_CHOICE); break;
    case KR_Damage: read_damage(file, waypoint); break;
    case KR_Non_Alterable: waypoint.non_alterable = true; break;
    case KR_Target_Zone: waypoint.target_zone = true; break;
    case KR_Order: read_orders(file, waypoint); break;
    default: break;
    }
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
    if (waypoint.height < WAYPOINT_SPEED_CAPS.size())
        waypoint.speed = std::min(waypoint.speed, WAYPOINT_SPEED_CAPS[waypoint.height]);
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
        default: break;
        }
    });
    return sound && group->editable ? std::move(group) : nullptr;
}
