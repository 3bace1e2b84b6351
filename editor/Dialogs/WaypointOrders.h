// The editors of a helicopter waypoint's orders, one for each kind: engage, deploy, pick up, patrol, wait and land.
// Each edits the order it is given at once, so callers hand in a copy and keep it only on 1.
#pragma once

#include "Shared/Editor/Plugin.h"

int dlg_edit_order(sOrderInfo& order);

// Whether the user accepts a name that may be no object's: asks "Object <name> does not exist" when it is none.
bool dlg_accept_object_name(std::string_view name);
