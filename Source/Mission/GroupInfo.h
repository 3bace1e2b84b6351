// The editor's plain copies of helicopter groups and waypoints (Shared/Editor/Interchange.h): made from the running
// group, and turned back into it. The editor reaches these through its callbacks.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"
#include "Shared/Editor/Interchange.h"

struct sGroupAI;
struct sWaypoint;

// Each answers false, and leaves `out` null, when memory runs out. The copies own all that is in them.
bool objref_info_alloc(sObjRefInfo*& out);
bool objref_info_copy(const sObjRefInfo* source, sObjRefInfo*& out);
bool heligroup_info_alloc(sHeligroupInfo*& out);
bool heligroup_info_copy(const sHeligroupInfo* source, sHeligroupInfo*& out);
bool waypoint_info_alloc(sWaypointInfo*& out);
bool waypoint_info_copy(const sWaypointInfo* source, sWaypointInfo*& out);
// These take null, and leave null.
void objref_info_free(sObjRefInfo*& info);
void heligroup_info_free(sHeligroupInfo*& info);
void waypoint_info_free(sWaypointInfo*& info);

// The record takes the group's name, members, rally point, route and the squads it carries. False for no group.
bool heligroup_info_get(Handle group, sHeligroupInfo& info);
// Rebuilds the group that the record names. A name already taken, or a helicopter that the group cannot take, is
// reported and left out. The group starts its new route afresh.
bool heligroup_info_apply(const sHeligroupInfo& info);

bool waypoint_info_get(const sWaypoint& waypoint, sWaypointInfo& info);
bool waypoint_info_apply(const sWaypointInfo& info, sWaypoint& waypoint);
