// The rules of the waypoint dialogs: what a new waypoint takes from the one before it, and the speed in km/h.
#include "editor/Rules/Waypoints.h"

#include <algorithm>

#include "editor/Rules/Orders.h"
#include "editor/Rules/Text.h"

namespace {

// The transit speed field's own factors: it shows metres a second times 3.6 and stores a typed km/h times 0.277777,
// six places and not 1/3.6, as the game's other dialogs did. The plug-in sees no SDK header, so
// SDK/GEN/Maths/Scalar.h's km/h cannot serve here.
constexpr float KMH_PER_METRE_A_SECOND = 3.6f;
constexpr float METRES_A_SECOND_PER_KMH = 0.277777f;

}  // namespace

void waypoint_inherit(sWaypointInfo& fresh, const sWaypointInfo& previous)
{
    fresh.height_level = previous.height_level;
    fresh.speed = previous.speed;
    fresh.formation = previous.formation;
    fresh.reserved = previous.reserved;
    fresh.non_threat_action = previous.non_threat_action;
    fresh.threat_action = previous.threat_action;
    fresh.damage_level = previous.damage_level;
    fresh.weapons_low_response = previous.weapons_low_response;
    fresh.fuel_low_response = previous.fuel_low_response;
    fresh.damage_response = previous.damage_response;
}

std::optional<size_t> waypoint_template(size_t count, std::optional<size_t> selected)
{
    if (selected && *selected < count)
        return *selected == 0 ? std::nullopt : std::optional<size_t>(*selected - 1);
    return count == 0 ? std::nullopt : std::optional<size_t>(count - 1);
}

std::string waypoint_speed_text(float metres_per_second)
{
    return text_format_number(metres_per_second * KMH_PER_METRE_A_SECOND, 1, 6);
}

bool waypoint_speed_typed(sWaypointInfo& waypoint, std::string_view text)
{
    const std::optional<float> kmh = text_scan_lenient(text);
    if (kmh)
        waypoint.speed = *kmh * METRES_A_SECOND_PER_KMH;
    return kmh.has_value();
}

std::vector<std::string> waypoint_marker_items(const std::vector<sObjRefInfo>& markers)
{
    std::vector<std::string> items = {"None Selected"};
    for (const sObjRefInfo& marker : markers) {
        if (!marker.name.empty())
            items.emplace_back(marker.name.view());
    }
    return items;
}

size_t waypoint_marker_item(const std::vector<std::string>& items, std::string_view name)
{
    const auto found = std::find(items.begin() + 1, items.end(), name);
    return found == items.end() ? 0 : static_cast<size_t>(found - items.begin());
}

void waypoint_marker_chosen(sWaypointInfo& waypoint, const std::vector<std::string>& items, size_t item)
{
    if (item > 0 && item < items.size())
        waypoint.marker_name = items[item];
}

sWaypointOrderLines waypoint_order_lines(const std::vector<sOrderInfo>& orders)
{
    sWaypointOrderLines shown;
    for (size_t order = 0; order < orders.size(); ++order) {
        const auto kind = static_cast<size_t>(orders[order].kind);
        if (kind >= ORDER_KIND_LABELS.size())
            continue;
        shown.lines.emplace_back(ORDER_KIND_LABELS[kind]);
        shown.orders.push_back(order);
    }
    return shown;
}
