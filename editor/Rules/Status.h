// What the editor's status window shows: the line of what is picked, and the camera's place and angles.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Shared/Editor/Plugin.h"

// The info group's heading and line for what is under the pointer.
struct sStatusInfo {
    std::string heading, line;
};
// A picked ground unit, by its name and its squad's (either may be empty).
sStatusInfo status_info_unit(std::string_view name, std::string_view squad);
// A picked object that is no ground unit, by its handle and its shape's name (none when unknown).
sStatusInfo status_info_object(u32 handle, const char* shape);
// A picked point of the ground and the ground's normal there.
sStatusInfo status_info_ground(const std::array<float, 3>& point, const std::array<float, 3>& normal);

// The camera's edits: metres, and degrees for the angles, which are kept in radians.
std::string status_position_text(float metres);
std::string status_angle_text(float radians);
float status_angle_typed(float degrees);
