// Keeps helicopters out of each other's way: those that are close, or soon will be, are stacked above one another.
#pragma once

#include <optional>

struct sHelis;

void give_heli_to_avoidance_handler(sHelis& heli);
void remove_obj_from_avoidance(sHelis& heli);

void do_avoidance_check();
void avoidance_check_once_a_frame();

// The height above the ground that it has to fly at in place of its goal's, if any.
std::optional<float> avoidance_height(const sHelis& heli);
