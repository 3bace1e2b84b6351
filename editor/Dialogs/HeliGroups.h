// The mission's helicopter groups: their list, and one group's name, members, rally point, route and the squads
// that it carries from the start.
#pragma once

#include <vector>

#include "Shared/Editor/Plugin.h"

int dlg_list_heli_groups(std::vector<sHeligroupInfo>& groups, EditorObjectList& available);
int dlg_edit_heli_group(sHeligroupInfo& group, EditorObjectList& available);
