// What the game knows of scenery by the name of its shape (docs/formats/world.md).
#include "Source/World/CulturalData.h"

#include <map>
#include <set>

#include "Platform/Files.h"
#include "Platform/Text.h"
#include "SDK/Render/Shapes/Shape.h"
#include "Source/Core/Folders.h"
#include "Source/World/Decals.h"
#include "Source/World/Loading.h"
#include "Source/World/ShapeFiles.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr TokenId PLACEMENT_TOKENS[] = {KR_Placement, KR_Use_Terrain_Height, KR_Use_Terrain_Normal};  // by Placement

using ShapeName = FixedText<32>;

// The names are in lower case. What is optional is read on first use.
struct {
    std::set<std::string> without_shadow;
    std::map<std::string, sShapeExtremes> extremes;
    std::optional<std::map<std::string, sSceneryStyle>> editor_styles;
    std::optional<Ref<sShape>> shadow_shape;
} state;

// Calls read(file, shape) after the name that each such block begins with. A file that is not there lists nothing.
template <class Read>
void read_shape_table(std::string_view file_name, TokenId entry, Read read)
{
    const std::string path = data_path(file_name);
    const TokenFilePtr file = stoken_open(path);
    if (!file && files_exist(path))
        app_error_box("Cannot read <{}>", path);
    if (!file)
        return;
    read_game_blocks(*file, [&](TokenId id) {
        if (ShapeName name{}; id == entry && read_or_report(*file, "Cannot read shape name", name))
            read(*file, lower_case(name));
    });
}

void read_extremes(sTokenFile& file, const std::string& shape)
{
    if (sShapeExtremes extremes; read_or_report(file, "Cannot read shape extremes", extremes.min, extremes.max))
        state.extremes.emplace(shape, extremes);
}

bool read_editor_entry(sTokenFile& file, Handle form)
{
    if (!form)
        return true;
    ShapeName name{}, shape{};
    sSceneryStyle style{};
    const bool whole = read_game_blocks(file, [&](TokenId id) {
        if (id != KR_World)
            read_scenery_style(file, id, style);
        else if (!read_item(file, KR_ObjName, name) || !read_item(file, KR_Shape, shape))
            app_error_box("Need the shapename immediately after the Object name in cultural refobj file");
    });
    state.editor_styles->emplace(lower_case(shape), style);
    return whole;
}

}  // namespace

void read_scenery_style(sTokenFile& file, TokenId id, sSceneryStyle& style)
{
    if (id == KR_NoShadow) {
        style.no_shadow = true;
    } else if (TokenId token; id == KR_Terrain_Placement && read_value(file, token)) {
        const auto found = std::find(std::begin(PLACEMENT_TOKENS), std::end(PLACEMENT_TOKENS), token);
        style.placement = found == std::end(PLACEMENT_TOKENS) ? Placement::TerrainNormal
                                                              : static_cast<Placement>(found - PLACEMENT_TOKENS);
    }
}

bool write_scenery_style(sTokenFile& file, const sSceneryStyle& style)
{
    return write_item(file, KR_Terrain_Placement, PLACEMENT_TOKENS[static_cast<size_t>(style.placement)])
           && (!style.no_shadow || write_item(file, KR_NoShadow));
}

Vec3 sShapeExtremes::reach() const
{
    const auto along = [&](int axis) { return std::max(std::abs(min[axis]), std::abs(max[axis])); };
    return {along(0), along(1), along(2)};
}

void cultural_data_init(bool start)
{
    state = {};
    decals_tidyup();
    if (!start)
        return;
    read_shape_table("cultshad.dat", KR_NoShadow,
                     [](sTokenFile&, const std::string& shape) { state.without_shadow.insert(shape); });
    read_shape_table("shape_extremes.dat", KR_Shape, read_extremes);
}

const sShapeExtremes* cultural_find_extremes(std::string_view shape)
{
    const auto found = state.extremes.find(lower_case(shape));
    return found == state.extremes.end() ? nullptr : &found->second;
}

bool shadow_lookup(std::string_view shape, Vec3& scale)
{
    const sShapeExtremes* extremes = cultural_find_extremes(shape);
    scale = extremes ? extremes->reach() : Vec3{1.0f, 1.0f, 1.0f};
    return extremes != nullptr;
}

bool cultural_has_no_shadow(std::string_view shape)
{
    return state.without_shadow.contains(lower_case(shape));
}

sShape* cultural_shadow_shape()
{
    if (!state.shadow_shape)
        state.shadow_shape = shape_file_load("shadow.s");
    return state.shadow_shape->get();
}

void cultural_apply_editor_style(std::string_view shape, sSceneryStyle& style)
{
    if (!state.editor_styles) {
        state.editor_styles.emplace();
        worldfile_scan_forms(data_path("Editor\\RefObj\\cultural.dat"), read_editor_entry);
    }
    if (const auto found = state.editor_styles->find(lower_case(shape)); found != state.editor_styles->end())
        style = {found->second.placement, style.no_shadow || found->second.no_shadow};
}
