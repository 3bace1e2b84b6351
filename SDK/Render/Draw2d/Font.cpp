// Bitmap fonts: loading, measuring, wrapping and drawing.
#include "SDK/Render/Draw2d/Font.h"

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Registry.h"
#include "SDK/GEN/Streams/Stream.h"

namespace {

constexpr u32 SURFACE_PAGE_FLAGS =
    TEXLOAD_COLOUR_KEY | TEXLOAD_DISPLAY_FORMAT | TEXLOAD_16_BITS | TEXLOAD_NO_PALETTE | TEXLOAD_CUT_OUT;

Ref<sTexture> load_page(std::string_view path, u32 flags, i32 first_level, i32 level_count)
{
    const TextureDirScope from_the_root("");
    if (flags & FONT_TEXTURES)
        return texture_load_simple(path, TextureType::Argb, TEXLOAD_DEFAULT, 0, first_level, level_count);
    const Ref<sSurface> surface = texture_load_by_name(path, SURFACE_PAGE_FLAGS, first_level, level_count);
    return surface ? texture_create(*surface) : nullptr;
}

Ref<sFontData> load_data(const std::string& path, u32 flags, i32 first_level, i32 level_count)
{
    const sResourceName name = {{}, path, flags & (FONT_BLITTED | FONT_TEXTURES)};
    if (sFontData* shared = res_find<sFontData>(name))
        return shared;
    const auto bytes = stream_read_file(path, STREAM_READ);
    if (!bytes)
        return fail_file(engine_last_error, path);
    Ref<sFontData> data = font_data_parse(bytes_of(*bytes));
    if (!data)
        return fail_file(engine_last_error, path);
    for (size_t page = 0; page < data->pages.size(); ++page) {
        if (!(data->pages[page] = load_page(font_page_name(path, page), flags, first_level, level_count)))
            return nullptr;
    }
    return res_register(name, data.get()) ? data : nullptr;
}

}  // namespace

Ref<sFont> font_load(std::string_view directory, std::string_view name, u32 set_index, u32 flags, i32 first_level,
                     i32 level_count, ShaderHandle shader, ShaderHandle filter)
{
    Ref<sFont> font = make_ref<sFont>();
    const std::string path = path_join(directory, name);
    if (!font || !(font->data = load_data(path, flags, first_level, level_count)))
        return nullptr;
    if (set_index >= font->data->sets.size())
        return fail(ERR_BAD_ARGUMENT);
    font->set = &font->data->sets[set_index];
    font->draw_glyph = flags & FONT_BLITTED ? font_draw_glyph_blits : font_draw_glyph_quads;
    font->shader = shader != NO_SHADER ? shader : shader_find("BlendATexDiff");
    font->filter = filter != NO_SHADER ? filter : shader_find("Linear", ShaderKind::Filter);
    return font;
}

Ref<sFont> font_load_simple(std::string_view name, u32 set_index, u32 flags, i32 first_level, i32 level_count,
                            ShaderHandle shader, ShaderHandle filter)
{
    return font_load({}, name, set_index, flags, first_level, level_count, shader, filter);
}

void font_set_scale(sFont& font, float x_scale, float y_scale)
{
    font.scale = {x_scale, y_scale};
}
