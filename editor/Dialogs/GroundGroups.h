// The ground forces' squads: the "Group List" of them, and the group dialog of one squad's name, type, appearance,
// members and orders. The group dialog edits a working copy and writes it back on OK.
#pragma once

#include <vector>

#include "Shared/Editor/Plugin.h"

int dlg_group_list(std::vector<sSquadEditRecord>& squads);
// `squads` is null when the editor groups the selected units: only units in no squad are then offered.
int dlg_group_composition(sSquadEditRecord& squad, std::vector<sSquadEditRecord>* squads);
