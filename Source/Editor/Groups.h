// Squads of ground units and groups of helicopters, made from the selection and edited in the plug-in's list dialogs.
#pragma once

#include <string>

#include "Shared/Editor/Squads.h"

constexpr u32 EDITOR_MOST_GROUP_HELIS = 12;

// The first of "squad1", "squad2"... or "Group1"... that no object or reserved name has.
std::string editor_first_free_name(std::string_view pattern_prefix);

void editor_group_ground_units();
void editor_edit_squads();
void editor_group_helis();
void editor_edit_heli_groups();

// A new squad's record: zero-filled, with its name and the selected members.
sSquadEditRecord editor_new_squad_record(std::string_view name);
