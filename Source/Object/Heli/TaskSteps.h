// What the files that carry out tasks share.
#pragma once

#include "Source/Object/Heli/Heli.h"

constexpr float STANDING_SPEED = 0.1f;

inline void heli_set_goal(sHelis& heli, const sFlierGoal& goal)
{
    obj_send(heli.flier, MSG_FLIER_SET_GOAL, heli, goal);
}

// Neither climbing nor sinking.
inline bool heli_is_level(const sHelis& heli)
{
    return std::abs(heli.velocity.y) < 0.05f;
}

void start_task_engage(sHelis& heli);
void update_task_engage(sHelis& heli);

// Steers for a place from which a weapon of those ranges reaches the target. True when it is at that range and may
// fire.
bool heli_steer_for_attack(sHelis& heli, const sWorld& target, float min_range, float max_range);

void start_task_pickup(sHelis& heli);
void update_task_pickup(sHelis& heli);
void update_task_drop_off(sHelis& heli);
