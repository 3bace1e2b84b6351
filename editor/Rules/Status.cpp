#include "editor/Rules/Status.h"

#include <fmt/core.h>

namespace {

constexpr float DEGREES_PER_RADIAN = 57.295826f;
constexpr float RADIANS_PER_DEGREE = 0.01745328f;

}  // namespace

std::optional<EditorCursor> editor_cursor(u32 tool, u32 target)
{
    using enum EditorCursor;
    if (tool > 4)
        return std::nullopt;
    switch (tool * 8 + (target == TARGET_AXIS_X ? 3 : target == TARGET_AXIS_Y ? 4 : target <= 2 ? target : 7)) {
    case 0 * 8 + TARGET_OBJECT: return SelectObject;
    case 0 * 8 + TARGET_GROUND: return SelectGround;
    case 1 * 8 + TARGET_OBJECT: return MoveObject;
    case 1 * 8 + TARGET_GROUND: return MoveGround;
    case 2 * 8 + TARGET_OBJECT: return RotateObject;
    case 2 * 8 + TARGET_GROUND: return RotateGround;
    case 2 * 8 + 3: return RotateX;
    case 2 * 8 + 4: return RotateY;
    case 3 * 8 + TARGET_OBJECT: return Create;
    case 4 * 8 + TARGET_OBJECT: return Idle;
    default: return std::nullopt;
    }
}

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
    return fmt::format("{:.2f}", radians * DEGREES_PER_RADIAN);
}

float status_angle_typed(float degrees)
{
    return degrees * RADIANS_PER_DEGREE;
}

bool plugin_version_serves(const ProductVersion& game, const ProductVersion& plugin)
{
    for (size_t part = 0; part < game.size(); ++part)
        if (game[part] > plugin[part])
            return false;
    return true;
}
