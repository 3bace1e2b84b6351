// The rules of the waypoint dialogs: what a new waypoint takes from the one before it, and the speed in km/h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Editor/Interchange.h"

// A new waypoint after `previous` flies as it did: height, speed, formation, what it does about what it sees, and
// its damage level and responses. Its marker, place, flags and orders stay its own.
void waypoint_inherit(sWaypointInfo& fresh, const sWaypointInfo& previous);

// Where Add and Insert take the values of a new waypoint from: the last one for Add (or an Insert without a
// selection), the one before the selection for Insert; none for an empty list or an Insert at the front.
std::optional<size_t> waypoint_template(size_t count, std::optional<size_t> selected);

// The speed edit shows km/h; a typed text that begins with a number sets it.
std::string waypoint_speed_text(float metres_per_second);
bool waypoint_speed_typed(sWaypointInfo& waypoint, std::string_view text);

// The marker combo: "None Selected" first, then the waypoint objects that have a name, which a waypoint can name. Its
// item for the waypoint's marker name, and what choosing an item does (the first item leaves the name as it is).
std::vector<std::string> waypoint_marker_items(const std::vector<sObjRefInfo>& markers);
size_t waypoint_marker_item(const std::vector<std::string>& items, std::string_view name);
void waypoint_marker_chosen(sWaypointInfo& waypoint, const std::vector<std::string>& items, size_t item);

// The waypoint's orders as its list shows them, each by its kind's label, with where each stands in the record; an
// order of no known kind is left out of the list but stays in the record.
struct sWaypointOrderLines {
    std::vector<std::string> lines;
    std::vector<size_t> orders;
};
sWaypointOrderLines waypoint_order_lines(const std::vector<sOrderInfo>& orders);
