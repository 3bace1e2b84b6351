// What the instructor says when the pupil goes down: the reason, read from how the helicopter flew in the last frame
// before it.
#pragma once

#include <optional>
#include <string>

#include "Source/Object/Heli/Heli.h"

struct sFlightMoment {
    float sink;         // metres a second downwards; negative when climbing
    float level_speed;  // metres a second
    float tilt;         // degrees from level, either way
    float height;       // metres from the skids to the ground
};

sFlightMoment flight_moment_of(const sHelis& heli);

// The message line's words, within its 63 characters; without a moment, only that the lesson is over.
std::string tutor_down_text(const std::optional<sFlightMoment>& last);
