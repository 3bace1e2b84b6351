// How a piece of ground, sky or water looks: a named shader, with the textures and the texture-coordinate calculations
// that a file gives for it.
#include "SDK/Terrain/ShaderRef.h"

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Shell/CallbackTable.h"
#include "SDK/Render/Textures/TextureLoad.h"
#include "SDK/Terrain/TerrainFiles.h"

namespace {

constexpr size_t MAX_SHADER_NAME = 32;
constexpr u32 BITS_PER_BYTE = 8;

bool read_texslot(sShaderRef& ref, sTokenFile& file)
{
    const u32 slot = static_cast<u32>(ref.texslots.size());
    sShaderTexture& texslot = ref.texslots.emplace_back();
    u32 unused;
    if (!read_values(file, texslot.file_name, texslot.address_mode, unused))
        return false;
    if (!shader_stage_in_use(ref.shader, slot))
        return true;
    texslot.texture = shader_load_texture(ref.shader, slot, texslot.file_name);
    return texslot.texture || fail_file(engine_last_error, texture_file_path({}, texslot.file_name));
}

bool read_texslots(sShaderRef& ref, sTokenFile& file, std::string_view texture_folder)
{
    const TextureDirScope folder(texture_folder);
    u32 count;
    ref.texslots.clear();
    return read_value(file, count) && count <= MAX_SHADER_SLOTS
           && read_at_most(file, TK_terrain_texslot, count, [&] { return read_texslot(ref, file); });
}

bool read_uv_parameter(sTexgen& texgen, sTokenFile& file)
{
    if (texgen.mode == TexgenMode::Transform) {
        u32 id;
        texgen.callback = read_value(file, id) && id != NO_CALLBACK ? callback_table_get<TexgenCallback>(id) : nullptr;
        return texgen.callback != nullptr;
    }
    const bool read = read_value(file, texgen.params[0]);
    texgen.params[1] = texgen.params[0];  // a file has but one scale for both axes
    return read;
}

bool read_uvcalc(sUvCalc& calc, sTokenFile& file)
{
    u32 kind, source_set;
    if (!read_values(file, kind, source_set, calc.channel))
        return false;
    if (kind >= TEXGEN_MODE_COUNT || source_set >= MAX_UV_SETS || calc.channel >= MAX_UV_SETS)
        return false;
    calc.texgen.mode = static_cast<TexgenMode>(kind);
    calc.texgen.source_set = static_cast<u8>(source_set);
    return read_uv_parameter(calc.texgen, file);
}

bool read_uvcalcs(sShaderRef& ref, sTokenFile& file)
{
    u32 count;
    ref.uvcalcs.clear();
    const auto read_one = [&] { return read_uvcalc(ref.uvcalcs.emplace_back(), file); };
    if (!read_value(file, count) || count > MAX_UV_SETS || !read_at_most(file, TK_terrain_uvcalc, count, read_one))
        return false;

    const size_t stages = shader_get_stage_count(ref.shader);
    if (stages == 1)
        ref.uvcalcs = {sUvCalc{}};
    ref.uvcalcs.resize(std::min(ref.uvcalcs.size(), stages));
    return true;
}

bool read_shader(sShaderRef& ref, sTokenFile& file, std::string_view texture_folder)
{
    if (!read_value(file, ref.name))
        return false;
    ref.name = ref.name.substr(0, MAX_SHADER_NAME);
    ref.shader = shader_find(ref.name);
    if (ref.shader == NO_SHADER)
        return false;
    return shader_get_stage_count(ref.shader) == 0 || read_blocks(file, [&](TokenId id) {
               switch (id) {
               case TK_terrain_texslots: return read_texslots(ref, file, texture_folder);
               case TK_terrain_uvcalcs: return read_uvcalcs(ref, file);
               default: return true;
               }
           });
}

void add_stage(sShaderRef& ref, u32 slot, u32 stage)
{
    const sShaderTexture texslot = slot < ref.texslots.size() ? ref.texslots[slot] : sShaderTexture{};
    ref.stages.push_back(sStageStateRec{stage, StageState::UvSet, slot});
    ref.stages.push_back(sTextureRec{stage, texslot.texture});
    ref.stages.push_back(
        sStageStateRec{stage, StageState::Address, shader_address_mode_supported(texslot.address_mode)});
    ref.stages.push_back(sStageStateRec{stage, StageState::Filter, TextureFilter::LinearMipLinear});
}

i32 wrapped_pixel(float coordinate, i32 size)
{
    const float fraction = coordinate - std::floor(coordinate);
    return std::clamp(floor_to_int(fraction * static_cast<float>(size)), 0, size - 1);
}

u32 load_pixel(const sSurfaceLock& lock, u32 bits)
{
    const auto* pixel = reinterpret_cast<const std::byte*>(lock.pixels);
    switch (bits / BITS_PER_BYTE) {
    case sizeof(u8): return load_number<u8>(pixel);
    case sizeof(u16): return load_number<u16>(pixel);
    case sizeof(u32): return load_number<u32>(pixel);
    default: return 0;
    }
}

}  // namespace

bool shader_ref_read(sShaderRef& ref, sTokenFile& file, std::string_view texture_folder)
{
    if (!read_shader(ref, file, texture_folder))
        return fail(ERR_TERRAIN_SHADER);
    shader_ref_build(ref);
    return true;
}

void shader_ref_build(sShaderRef& ref)
{
    ref.env = material_default();
    ref.stages = {sBlendProgramRec{shader_get_blend_program(ref.shader, 0)}};
    const u32 slots = shader_get_stage_count(ref.shader);
    if (slots == 0)
        ref.stages.push_back(sTextureRec{0, nullptr});
    for (u32 slot = 0; slot < slots; ++slot) {
        const sTextureSlot& use = shader_get_record(ref.shader)->slots[slot];
        if (use.in_use && use.pass == 0)
            add_stage(ref, slot, use.stage);
    }
}

void shader_ref_apply(const sShaderRef& ref)
{
    state_list_apply(ref.stages);
}

u32 shader_texel(const sShaderRef& ref, Vec2 uv)
{
    if (ref.texslots.empty() || !ref.texslots.front().texture)
        return 0;
    sSurface& surface = *ref.texslots.front().texture->surface;
    const sRect bounds = surface.bounds();
    const sRect pixel = {wrapped_pixel(uv.x, bounds.width), wrapped_pixel(uv.y, bounds.height), 1, 1};
    std::optional<sSurfaceLock> lock = surface_lock(surface, 0, LockMode::ReadOnly, pixel);
    if (!lock)
        return 0;
    const u32 texel = load_pixel(*lock, surface.desc.format->bits);
    surface_unlock(surface, *lock);
    return texel;
}
