// The routes that the player has planned in the front end. Private to this folder.
#pragma once

struct sGroupAI;
struct sWaypoint;

// Whether the front end's mission planner is on the screen.
bool mission_planner_shown();
// Which the GUI, above the missions, answers: filled in when its regions' form is defined.
inline bool (*mission_planner_shown_hook)() = nullptr;

// Whether the planner holds this waypoint of an editable group; a waypoint that it lacks is reported.
bool waypoint_find_plan(const sGroupAI& group, const sWaypoint& waypoint);
// Its place, height, speed, reactions and responses become the planner's; its formation, marker and orders stay.
void waypoint_take_plan(const sGroupAI& group, sWaypoint& waypoint);
