// The records and lists that the game makes for the dialogs. The dialogs keep them by value: each is taken from the
// game's own, which is freed again at once through the callback that goes with the one that made it.
#pragma once

#include <optional>
#include <string_view>

#include "editor/Shell/Editor.h"

// A list of the game's, by value; none when it could not be built or freed again.
using EditorListCallback = i32 (*)(EditorObjectList* list, i32 build);
std::optional<EditorObjectList> game_list(EditorListCallback build);

// True when an object bears the name, as the game says.
bool game_object_exists(std::string_view name);

// A new record as the game makes it, or a copy made by the game; none when it made none.
std::optional<sOrderInfo> game_new_order(OrderInfoKind kind);
std::optional<sOrderInfo> game_order_copy(const sOrderInfo& order);
std::optional<sWaypointInfo> game_new_waypoint();
std::optional<sWaypointInfo> game_waypoint_copy(const sWaypointInfo& waypoint);
std::optional<sHeligroupInfo> game_new_heligroup();
std::optional<sHeligroupInfo> game_heligroup_copy(const sHeligroupInfo& group);
std::optional<sObjRefInfo> game_objref_copy(const sObjRefInfo& object);
