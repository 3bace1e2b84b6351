// The mission's helicopter groups: their list, and one group's name, members, rally point, route and the squads
// that it carries from the start.
#pragma once

#include <vector>

#include "Shared/Editor/Plugin.h"

int list_heli_groups(std::vector<sHeligroupInfo>& groups, EditorObjectList& available);
int edit_heli_group(sHeligroupInfo& group, EditorObjectList& available);
