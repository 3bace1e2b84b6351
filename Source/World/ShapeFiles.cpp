// Shapes as the game loads them: without the levels of detail that the player has switched off.
#include "Source/World/ShapeFiles.h"

#include "Platform/Text.h"
#include "SDK/Render/Shapes/Instance.h"

namespace {

constexpr std::string_view PLAYER_SHAPE = "skarn.s";
constexpr size_t PLAYER_LEVELS_KEPT = 2;

size_t levels_to_drop(std::string_view name, size_t count)
{
    if (!equal_nocase(name, PLAYER_SHAPE))
        return shape_detail_dropped > 0 && count > 1 ? 1 : 0;
    return std::min<size_t>(shape_detail_dropped, count - std::min(count, PLAYER_LEVELS_KEPT));
}

}  // namespace

Ref<sShape> shape_file_load(std::string_view name)
{
    if (name.empty())
        return nullptr;
    if (Ref<sShape> loaded = shape_find_loaded(name))
        return loaded;
    Ref<sShape> shape = shape_load(name);
    if (shape)
        shape_drop_finest_levels(*shape, levels_to_drop(name, shape->levels.size()));
    return shape;
}

Ref<sShapeInstance> shape_load_named(std::string_view name, const Mat34& matrix)
{
    const Ref<sShape> shape = shape_file_load(name);
    return shape ? shape_inst_create(*shape, matrix) : nullptr;
}
