// The rules of the bombing run dialog: the bombers' route and aircraft. Route changes are made at once, as the dialog
// shows them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Editor/Interchange.h"
#include "Shared/Editor/Records.h"

constexpr float ROUTE_POINT_HEIGHT = 50.0f;  // metres, for a new point
constexpr u32 BOMBERS_MAX = 8;

// Adds the waypoint object in front of `before` (or at the end) unless the route passes it already; false when it
// does or when no object is selected.
bool route_insert(std::vector<sEditRoutePoint>& route, std::optional<std::string_view> object,
                  std::optional<size_t> before);
// Sets the selected point's height from the height edit; false, and the edit goes back to "50.0", when the text does
// not begin with a number.
bool route_set_height(std::vector<sEditRoutePoint>& route, std::optional<size_t> selected, std::string_view text);
std::string route_line(const sEditRoutePoint& point);

// The aircraft type's item: the type of that exact name, else the first that begins with it, else none (and none
// for an empty name).
std::optional<size_t> route_type_item(const std::vector<std::string>& types, std::string_view stored);

// What the bombing run dialog holds when OK is pressed: the edits' texts in the order target x, target z, release
// height, attack radius, attack time, and the two combos' items.
struct sBombersForm {
    std::string name;
    std::array<std::string, 5> numbers;
    std::optional<size_t> type_item, count_item;
};
void route_accept(sBombersEditRecord& record, const sBombersForm& form);
