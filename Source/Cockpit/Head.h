// The pilot's head: how far it turns, and how it follows the keys and a padlocked object.
#pragma once

#include "Source/Cockpit/Cockpit.h"
#include "Source/View/Camera.h"

constexpr sHead HEAD_AHEAD = {{}, {}, 1.0f};

// One frame of a command.
void head_move(sHead& head, ViewCommand command);
// The direction is in the cockpit's frame. False when the head cannot turn that far.
bool head_look_along(sHead& head, const Vec3& direction);

// Once a frame. Answers how it is turned in the cockpit's frame.
Mat3 head_step(sHead& head);
