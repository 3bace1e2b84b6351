// Light materials: how a surface answers vertex lighting.
#include "SDK/Render/Lights/Material.h"

#include <vector>

#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/GEN/Streams/Stream.h"
#include "Shared/Token/Blocks.h"

namespace {

constexpr char PALETTE_FILE_TYPE = 'm';
constexpr char PALETTE_FILE_VERSION = '0';

constexpr sMaterialParams DEFAULT_MATERIAL = {
    .diffuse = LIGHT_COLOUR_WHITE,
    .ambient = LIGHT_COLOUR_WHITE,
    .specular = LIGHT_COLOUR_WHITE,
};

using Palette = std::vector<Ref<sLightMaterial>>;

Palette palette;
Ref<sLightMaterial> default_material;

bool read_material(sTokenFile& file, std::span<const sLightColour> colours, Ref<sLightMaterial>& material)
{
    const auto read_colour = [&](sLightColour& colour) -> bool {
        u32 index = 0;
        if (!read_value(file, index))
            return false;
        if (index >= colours.size())
            return fail(ERR_BAD_ARGUMENT);
        colour = colours[index];
        return true;
    };
    sMaterialParams params = {};
    if (!read_value(file, params.routine_bits) || !read_colour(params.diffuse) || !read_colour(params.ambient)
        || !read_colour(params.specular) || !read_colour(params.emissive) || !read_value(file, params.specular_power))
        return false;
    material = material_create(params);
    return static_cast<bool>(material);
}

bool read_palette(sTokenFile& file, Palette& materials)
{
    std::vector<sLightColour> colours;
    const auto read_colour = [&](sLightColour& c) { return read_values(file, c.alpha, c.red, c.green, c.blue); };
    if (!read_list(file, TK_colours, TK_colour, colours, read_colour))
        return false;
    return colours.empty()
           || read_list(file, TK_light_materials, TK_light_material, materials,
                        [&](Ref<sLightMaterial>& material) { return read_material(file, colours, material); });
}

std::string palette_path(std::string_view directory, std::string_view name)
{
    return path_join(directory.empty() ? data_paths.shapes : directory, name);
}

}  // namespace

bool material_init()
{
    material_unload_all();
    return true;
}

void material_tidyup()
{
    material_unload_all();
}

Ref<sLightMaterial> material_create(const sMaterialParams& params)
{
    return make_ref<sLightMaterial>(params);
}

u32 material_load(std::string_view directory, std::string_view name)
{
    if (!palette.empty()) {
        engine_last_error = ERR_NO_RESULT;
        return 0;
    }
    Palette materials;
    const std::string path = palette_path(directory, name);
    const TokenFilePtr file = stoken_open(path, SFT_READ, PALETTE_FILE_TYPE, PALETTE_FILE_VERSION);
    if (!file || !read_block(*file, TK_material_palette, [&] { return read_palette(*file, materials); })) {
        note_failed_file(path);  // the reason stays as the read left it
        return 0;
    }
    palette = std::move(materials);
    return static_cast<u32>(palette.size());
}

bool material_unload_all()
{
    return !std::exchange(palette, {}).empty();
}

sLightMaterial* material_get(u32 index)
{
    if (index >= palette.size())
        return fail(ERR_NO_RESULT);
    return palette[index].get();
}

bool material_default_init()
{
    default_material = material_create(DEFAULT_MATERIAL);
    return static_cast<bool>(default_material);
}

void material_default_tidyup()
{
    default_material = nullptr;
}

sLightMaterial* material_default()
{
    return default_material.get();
}
