// The steps of a group's answer to one member. Private to this folder.
#pragma once

#include "Source/Mission/OrderStep.h"

// Fuel, damage and weapons: the member's response only ever rises.
void group_member_raise_response(const sOrderStep& step);
// True when it sent a task. `forced` asks for one of the rally point's own places.
bool group_member_to_rally_point(sGroupAI& group, sHelis& heli, sGroupMember& member, const sWaypoint* waypoint,
                                 bool forced);
// To its place at the last waypoint, and down.
bool group_member_go_home(const sOrderStep& step);
// A leader that leaves gives the lead to the first member that carries on.
void group_hand_over_lead(sGroupAI& group, sHelis& heli, sGroupMember& member);
// True when the member's task is settled by the player's order.
bool group_member_standing_order(sGroupAI& group, sHelis& heli, sGroupMember& member);
// True when it sent a task.
bool group_member_react_to_sighting(const sOrderStep& step);

// The group's handlers of its members' reports.
void group_ai_member_order(sGroupAI& group, Handle heli);
bool group_ai_add_heli(sGroupAI& group, Handle heli);
void group_ai_remove_heli(sGroupAI& group, Handle heli);
bool group_ai_set_leader(sGroupAI& group, u32 slot);
void group_ai_check_ammo(sGroupAI& group);
void heli_done_search(sGroupAI& group, Handle heli);
void group_ai_claim_target(sGroupAI& group, sHelis& heli);
void group_ai_release_target(sGroupAI& group, sHelis& heli);
void group_free_targets(sGroupAI& group);
