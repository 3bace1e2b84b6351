// What the ground-unit view prints about the unit that it shows: its squad and the order that it is carrying out.
// The overlay's font has no parentheses.
#pragma once

#include <string>
#include <vector>

#include "Source/Object/Ground/Grunit.h"

std::vector<std::string> grunit_order_lines(const sGrunit& unit);

// Over the picture, while the view shows a ground unit.
void grunit_view_overlay();
