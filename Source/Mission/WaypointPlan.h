// The routes that the player has planned in the front end. Private to this folder.
#pragma once

struct sGroupAI;
struct sWaypoint;

// Whether the front end's mission planner is on the screen.
bool mission_planner_shown();

// Whether the planner holds this waypoint of an editable group; a waypoint that it lacks is reported.
bool waypoint_find_plan(const sGroupAI& group, const sWaypoint& waypoint);
// Its place, height, speed, reactions and responses become the planner's; its formation, marker and orders stay.
void waypoint_take_plan(const sGroupAI& group, sWaypoint& waypoint);
