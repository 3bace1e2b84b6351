// What the objectives ask of the objects that they name: squads and helicopter groups, their members and leaders.
#pragma once

#include <optional>
#include <vector>

#include "SDK/GEN/Objects/ObjectTable.h"

// False for what is no world object.
bool objective_mark_target(Handle object);

// The members of a squad or of a helicopter group, in their order; none for anything else.
std::optional<std::vector<Handle>> objective_group_members(Handle group);
bool objective_group_holds(Handle group, Handle member);
// 0 for a ground unit without a squad, and for what is no ground unit.
Handle objective_unit_squad(Handle unit);
// The helicopter that leads a helicopter group now; 0 when it has none.
Handle objective_group_leader(Handle group);
