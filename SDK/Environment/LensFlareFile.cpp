// Reads the lens flares of an environment file.
#include "SDK/Environment/Reading.h"
#include "SDK/Environment/Sky.h"
#include "SDK/GEN/Streams/DataPaths.h"

namespace {

constexpr u32 FLARE_ENABLED = 0x1;
constexpr std::string_view NO_TEXTURE = "NULL";

bool read_version(sTokenFile& file)
{
    u32 version;
    return read_value(file, as_hex(version)) && version == 0;
}

// A list that must hold exactly one item.
template <class Read>
bool read_single(sTokenFile& file, TokenId item, Read&& read)
{
    u32 count;
    return read_value(file, count) && count == 1 && read_first_items(file, item, count, [&](size_t) { return read(); });
}

bool lensflare_read_shader_ref(sSimpleShader& simple, sTokenFile& file)
{
    u32 unused;
    std::string name;
    const sShader* shader = read_values(file, as_hex(unused), name) ? shader_get_record(shader_find(name)) : nullptr;
    if (!shader || shader->pass_count != 1)
        return false;
    const std::span slots(shader->slots, shader->slot_count);
    const auto first =
        std::ranges::find_if(slots, [](const sTextureSlot& slot) { return slot.in_use && slot.stage == 0; });
    simple = {shader->programs[0], first == slots.end() ? TextureType::Invalid : first->type};
    return slots.empty()
           || (simple.texture_type >= TextureType::Rgb && simple.texture_type <= TextureType::ColourKeyed);
}

bool read_picture(sFlarePicture& picture, const sSimpleShader& shader, sTokenFile& file)
{
    std::string name;
    if (!read_value(file, name))
        return false;
    if (name == NO_TEXTURE)
        return read_item(file, TK_world_blit3duvs);
    const TextureDirScope folder(data_paths.environment_shaders);
    picture.texture = texture_load_simple(name, shader.texture_type, TEXLOAD_NO_BUMP_DEFAULT);
    sUvBox& uv = picture.uv;
    return picture.texture && read_item(file, TK_world_blit3duvs, uv.s0, uv.t0, uv.s1, uv.t1);
}

bool lensflare_read_bead(sLensBead& bead, const sSimpleShader& shader, sTokenFile& file)
{
    return read_version(file) && read_value(file, bead.radius) && read_picture(bead.picture, shader, file);
}

bool lensflare_read_glare(sLensGlare& glare, sTokenFile& file)
{
    u8 alpha, red, green, blue;
    if (!read_version(file) || !read_values(file, glare.size, alpha, red, green, blue))
        return false;
    glare.tint = colour_unpack(colour_pack(red, green, blue, alpha));
    return read_block(file, TK_world_simple_shader, [&] { return lensflare_read_shader_ref(glare.shader, file); })
           && read_picture(glare.picture, glare.shader, file);
}

bool read_parts(sLensFlare& flare, sTokenFile& file)
{
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_simple_shaders:
            return read_single(file, TK_world_simple_shader,
                               [&] { return lensflare_read_shader_ref(flare.shader, file); });
        case TK_world_sky_lens_beads:
            return !flare.beads.empty()
                   || read_elements(file, TK_world_sky_lens_bead, flare.beads,
                                    [&](sLensBead& bead) { return lensflare_read_bead(bead, flare.shader, file); });
        case TK_world_glares:
            return read_single(file, TK_world_glare, [&] { return lensflare_read_glare(flare.glare, file); });
        default: return true;
        }
    });
}

bool read_flare(sSatellite& satellite, sTokenFile& file)
{
    u32 flags;
    sLensFlare flare;
    if (!read_value(file, as_hex(flags)) || (flags != 0 && !read_parts(flare, file)))
        return false;
    if (flags & FLARE_ENABLED)
        satellite.lensflare = std::move(flare);
    return true;
}

}  // namespace

bool lensflare_read_all(sSky& sky, sTokenFile& file)
{
    u32 count;
    if (!read_value(file, count))
        return false;
    if (count == 0)
        return true;
    return !sky.satellites.empty() && count >= sky.satellites.size()
           && read_first_items(file, TK_world_sky_lensflare, sky.satellites.size(),
                               [&](size_t index) { return read_flare(sky.satellites[index], file); });
}
