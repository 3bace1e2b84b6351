// A developers' display of the helicopter groups over the flight: the radio channel, and for each of the first five
// groups its size, the player's orders, its waypoint, what it has sighted and its waypoint order.
#include "Source/Mission/GroupStatus.h"

#include <fmt/core.h>

#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderMethods.h"

namespace {

constexpr Colour STATUS_COLOUR = 0xFFFFFFFF;
constexpr i32 LINE = 15;  // pixels
constexpr i32 COLUMN_X = 10, COLUMN_WIDTH = 120, COLUMN_Y = 100, ROW_HEIGHT = 165;
constexpr i32 HEADER_X = 100, HEADER_Y = 80, PLAYER_LINE_X = 240;
constexpr u32 SHOWN_GROUPS = 5;

constexpr const char* STANDING_ORDER_TEXTS[] = {"Follow Brief",     "Goto rally pt", "Goto arsp",   "Engage Primary",
                                                "Engage Secondary", "Engage AFV",    "Engage SEAD", "Engage All"};

struct sColumn {
    i32 x, y;

    void line(i32 row, std::string_view text) const { draw2d_text(x, y + row * LINE, STATUS_COLOUR, text); }
};

void draw_header()
{
    const sRadioChannels& channels = group_globals.channels;
    if (channels.selected < channels.count)
        draw2d_printf(HEADER_X, HEADER_Y, STATUS_COLOUR, "Radio Channel %u", channels.selected + 1);
    else
        draw2d_printf(HEADER_X, HEADER_Y, STATUS_COLOUR, "Radio Channel All");
}

const char* standing_order_text(u32 word)
{
    if (word & ORDER_WAIT)
        return "Wait";
    const u32 standing = word & ORDER_STANDING_MASK;
    return standing < std::size(STANDING_ORDER_TEXTS) ? STANDING_ORDER_TEXTS[standing] : "";
}

const char* height_text(u32 word)
{
    return (word & ORDER_NOE) ? "NOE mode" : (word & ORDER_BOBUP) ? "Bobup mode" : "";
}

void draw_sighting(const sColumn& column, const sGroupAI& group, const sWaypoint& waypoint)
{
    if (group.sighting_state == Sighting::None)
        return;
    const bool threat = group.sighting_state != Sighting::NonThreat;
    column.line(8, threat ? "Sighted threat" : "Sighted non-threat");
    const ContactAction action = threat ? waypoint.threat_action : waypoint.non_threat_action;
    column.line(9, action == ContactAction::Engage ? ":-Engaging" : ":-Bypassing");
}

void draw_waypoint(const sColumn& column, const sGroupAI& group, const sWaypoint& waypoint)
{
    column.line(2, "Player Orders:-");
    column.line(3, standing_order_text(group.order_word));
    if (group.order_word & ORDER_DISENGAGE)
        column.line(4, "Disengage");
    column.line(5, height_text(group.order_word));
    column.line(6, fmt::format("Waypoint {}", waypoint.number));
    column.line(7, fmt::format("x={:5.0f}, z={:5.0f}", waypoint.position.x, waypoint.position.z));
    draw_sighting(column, group, waypoint);
    column.line(10, "Waypoint order:-");
    const float x = static_cast<float>(column.x), y = static_cast<float>(column.y + ROW_HEIGHT);
    handle_send(waypoint_current_order(waypoint), MSG_ORDER_NAME, x, y, STATUS_COLOUR);
}

void draw_group(const sGroupAI& group, u32 index)
{
    const sColumn column{COLUMN_X + COLUMN_WIDTH * static_cast<i32>(index % SHOWN_GROUPS),
                         COLUMN_Y + ROW_HEIGHT * static_cast<i32>(index / SHOWN_GROUPS)};
    column.line(0, group.name());
    column.line(1, fmt::format("{} Group Members", group.member_count));
    if (group.route_finished())
        column.line(2, "Group Finished");
    else if (const sWaypoint* waypoint = group.waypoint())
        draw_waypoint(column, group, *waypoint);
    if (group.handle == group_globals.player_group)
        draw2d_printf(PLAYER_LINE_X, HEADER_Y, STATUS_COLOUR,
                      group_globals.player_leads_group ? "Players is leader of %s" : "Players is in %s",
                      std::string(group.name()).c_str());
}

}  // namespace

void group_ai_draw_status()
{
    if (!group_globals.group_list)
        return;
    draw_header();
    u32 index = 0;
    for (const Handle handle : *group_globals.group_list) {
        const sGroupAI* group = group_object(handle);
        if (group && index < SHOWN_GROUPS)
            draw_group(*group, index);
        index += group ? 1 : 0;
    }
}
