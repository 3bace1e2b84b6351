// A helicopter group's route: the list of its waypoints, one waypoint with its responses and orders, and the choice
// of a new order's kind.
#pragma once

#include <vector>

#include "Shared/Editor/Plugin.h"

int dlg_edit_waypoints(std::vector<sWaypointInfo>& waypoints);
int dlg_edit_waypoint(sWaypointInfo& waypoint);
// 1 with the kind chosen.
int dlg_select_order_type(OrderInfoKind& kind);
