// What the editor's status window shows: the line of what is picked, and the camera's place and angles.
#include "editor/Rules/Status.h"

#include <fmt/core.h>

#include "SDK/GEN/Maths/Scalar.h"

sStatusInfo status_info_unit(std::string_view name, std::string_view squad)
{
    std::string line = name.empty() ? "NIL," : fmt::format("{},", name);
    line += squad.empty() ? " (Unattached)" : fmt::format(" ({})", squad);
    return {"Info: Object name, (Group Name)", line};
}

sStatusInfo status_info_object(u32 handle, const char* shape)
{
    return {"Info: Object ID, (Shape)", fmt::format("{}, ({})", handle, shape ? shape : "???")};
}

sStatusInfo status_info_ground(const std::array<float, 3>& point, const std::array<float, 3>& normal)
{
    return {"Info: (Terrain Location), (Terrain Normal)",
            fmt::format("({:.1f}, {:.1f}, {:.1f}), ({:1.2f}, {:1.2f}, {:1.2f})", point[0], point[1], point[2],
                        normal[0], normal[1], normal[2])};
}

std::string status_position_text(float metres)
{
    return fmt::format("{:.2f}", metres);
}

std::string status_angle_text(float radians)
{
    return fmt::format("{:.2f}", radians * SHORT_DEGREES_PER_RADIAN);
}

float status_angle_typed(float degrees)
{
    return degrees * SHORT_RADIANS_PER_DEGREE;
}
