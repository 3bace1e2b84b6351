// What the editor's squad dialogs exchange with squads: a record of one squad, made, read and applied here.
#pragma once

#include <vector>

#include "Shared/Editor/Squads.h"
#include "Source/Object/Ground/Sarge.h"

// A new record of the squad, which the caller frees with `delete`. False from other objects.
bool sarge_edit_record(sSarge& squad, sSquadEditRecord*& out);
// A new block of its route's points, which the caller frees with `delete[]`. The number of points.
u32 sarge_route(sSarge& squad, Vec3*& out);

constexpr Method<bool(sSquadEditRecord*& out)> MSG_SARGE_117{117};
constexpr Method<u32(Vec3*& out)> MSG_SARGE_131{131};

// A new squad in the world database, of the record's members that belong to no squad. Its name is made unique.
Handle sarge_set_unique_name(const sSquadEditRecord& record);
// Gives the squad the record's name, orders and members. False for what is no squad, or a name that is taken.
bool sarge_change_name(Handle squad, const sSquadEditRecord& record);
