// A shape is a loaded model (docs/formats/shapes.md): nodes, levels of detail and animations.
#include "SDK/Render/Shapes/Shape.h"

#include "Platform/Files.h"
#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/GEN/Streams/Registry.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Render/Draw2d/ShapeStats.h"
#include "SDK/Render/Shapes/Loading/ShapeParse.h"

namespace {

// A leading slash starts at the game's folder.
std::string full_path(std::string_view directory, std::string_view path)
{
    if (!directory.empty())
        return path_join(directory, path);
    if (path.starts_with('\\') || path.starts_with('/'))
        return std::string(path.substr(1));
    const std::string own = data_paths.shapes + std::string(path);
    return data_paths.common_shapes.empty() || files_exist(own) ? own : data_paths.common_shapes + std::string(path);
}

template <class Entries>
auto find_named(const Entries& entries, std::string_view name) -> decltype(entries.begin())
{
    const sSymbol* symbol = getsym(name);
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == symbol; });
    return symbol && found != entries.end() ? found : nullptr;
}

// Flips the game's bits of a sub-object, provided that they all stand as expected.
bool flip_bits(sShape& shape, u32 level, u32 sub_object, u32 bits, bool expected)
{
    if (level >= shape.levels.size() || sub_object >= shape.levels[level].sub_objects.size())
        return fail(ERR_BAD_ARGUMENT);
    u32& flags = shape.levels[level].sub_objects[sub_object].flags;
    const u32 mask = bits << PART_USER_SHIFT;
    if ((flags & mask) != (expected ? mask : 0))
        return false;
    flags ^= mask;
    return true;
}

}  // namespace

sShape::~sShape()
{
    res_unregister(this);
    const ShapeStatsPhase destruction(ShapePhase::Destruction);
    named_geometry.clear();
    {
        const ShapeStatsPhase phase(ShapePhase::Animation);
        animations.clear();
    }
    nodes.clear();
    levels.clear();
}

Ref<sShape> shape_find_loaded(std::string_view path)
{
    return res_find<sShape>({{}, full_path({}, path)});
}

Ref<sShape> shape_load_from(std::string_view directory, std::string_view path, std::string_view texture_directory,
                            u32 flags)
{
    const std::string file = full_path(directory, path);
    const bool shared = !(flags & SHAPE_LOAD_PRIVATE);
    if (sShape* loaded = shared ? res_find<sShape>({{}, file}) : nullptr)
        return loaded;

    Ref<sShape> shape = make_ref<sShape>();
    if (shape && shape_parse(*shape, file, texture_directory) && (!shared || res_register({{}, file}, shape.get())))
        return shape;
    const ErrorCode reason = engine_last_error;
    shape = nullptr;
    return fail(reason);
}

void shape_drop_finest_levels(sShape& shape, size_t count)
{
    const ShapeStatsPhase destruction(ShapePhase::Destruction);
    for (; count > 0 && shape.levels.size() > 1; --count)
        shape.levels.pop_back();
}

u32 shape_find_node(const sShape& shape, std::string_view name)
{
    const sShapeNode* node = find_named(shape.nodes, name);
    return node ? static_cast<u32>(node - shape.nodes.begin()) : NO_NODE;
}

const sAnimation* shape_find_animation(const sShape& shape, std::string_view name)
{
    const sShapeAnimation* entry = find_named(shape.animations, name);
    return entry ? entry->animation.get() : nullptr;
}

const sNamedGeometry* shape_find_named_geometry(const sShape& shape, std::string_view name)
{
    for (const sNamedGeometry& entry : shape.named_geometry) {
        if (entry.name && entry.name->name == name)
            return &entry;
    }
    return nullptr;
}

bool shape_set_subobject_bits(sShape& shape, u32 level, u32 sub_object, u32 bits)
{
    return flip_bits(shape, level, sub_object, bits, false);
}

bool shape_clear_subobject_bits(sShape& shape, u32 level, u32 sub_object, u32 bits)
{
    return flip_bits(shape, level, sub_object, bits, true);
}
