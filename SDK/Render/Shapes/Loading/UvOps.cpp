// Reads the texture-coordinate operations of a shape file, its generators and callbacks, and its light configuration.
#include "SDK/GEN/Shell/CallbackTable.h"
#include "SDK/Render/Shapes/Loading/ShapeSource.h"

namespace {

struct sUvOpForm {
    TokenId id;
    TexgenMode mode;
    u32 parameter_count = 0;
    const float* (*default_callback)() = nullptr;  // for the forms that name a function of the game's
};

constexpr sUvOpForm FORMS[] = {
    {TK_uv_op_share, TexgenMode::None},
    {TK_uv_op_copy, TexgenMode::Copy},
    {TK_uv_op_uniformscale, TexgenMode::UniformScale, 1},
    {TK_uv_op_user_uninformscale, TexgenMode::UniformScale, 0, texgen_default_scale},
    {TK_uv_op_nonuniformscale, TexgenMode::NonUniformScale, 2},
    {TK_uv_op_user_nonuninformscale, TexgenMode::NonUniformScale, 0, texgen_default_scale},
    {TK_uv_op_transform, TexgenMode::Transform, 6},
    {TK_uv_op_user_transform, TexgenMode::Transform, 0, texgen_default_matrix},
    {TK_uv_op_reflectxy, TexgenMode::ReflectMap},
    {TK_uv_op_reflectmap, TexgenMode::ReflectMap},
    {TK_uv_op_reflectmapfull, TexgenMode::ReflectMapFull},
    {TK_uv_op_spheremap, TexgenMode::SphereMap},
    {TK_uv_op_spheremapfull, TexgenMode::SphereMapFull},
    {TK_uv_op_specularmap, TexgenMode::SpecularMap},
    {TK_uv_op_diffusemap, TexgenMode::DiffuseMap},
    {TK_uv_op_embossbump, TexgenMode::EmbossBump, 1},
};

bool reads_a_set(TexgenMode mode)
{
    return (mode >= TexgenMode::Copy && mode <= TexgenMode::Transform) || mode == TexgenMode::EmbossBump;
}

bool read_callback(ShapeReader& in, const sUvOpForm& form, sTexgen& texgen)
{
    TokenId name;
    if (!in.values(name))
        return false;
    const TexgenCallback registered = name == TK_UNKNOWN ? nullptr : callback_table_get<TexgenCallback>(name);
    texgen.callback = registered ? registered : form.default_callback;
    return true;
}

bool read_generator(ShapeReader& in, const sUvOpForm& form, sTexgen& texgen)
{
    u32 source_set = 0;
    if (reads_a_set(form.mode) && !in.values(sIndex{source_set, MAX_UV_SETS}))
        return false;
    texgen.source_set = static_cast<u8>(source_set);
    for (u32 i = 0; i < form.parameter_count; ++i) {
        if (!in.values(texgen.params[i]))
            return false;
    }
    return !form.default_callback || read_callback(in, form, texgen);
}

bool read_uv_op(ShapeReader& in, TokenId id, sUvOp& op)
{
    if (id == TK_uvop_copy)
        return true;
    const auto form = std::find_if(std::begin(FORMS), std::end(FORMS), [&](const auto& each) { return each.id == id; });
    u32 address;
    if (!require(form != std::end(FORMS)) || !in.values(address))
        return false;
    op.address = static_cast<TextureAddress>(address);
    op.texgen.mode = form->mode;
    return form->mode == TexgenMode::None ? in.values(op.shared_slot) : read_generator(in, *form, op.texgen);
}

}  // namespace

bool shape_read_light_config(ShapeReader& in, LightConfig& config)
{
    const auto read_slot = [&] {
        sUvOp& op = config.emplace_back();
        op.shared_slot = static_cast<u32>(config.size() - 1);
        return in.any_block([&](TokenId id) { return read_uv_op(in, id, op); });
    };
    const auto shares_soundly = [&](const sUvOp& op) { return op.shared_slot < config.size(); };
    u32 unused;
    return in.values(unused) && in.block(TK_uv_ops, [&] { return in.repeat(read_slot, MAX_UV_SETS); })
           && require(std::all_of(config.begin(), config.end(), shares_soundly));
}

SlotMask shader_slots_in_use(const sShader& shader)
{
    SlotMask mask = 0;
    for (u32 slot = 0; slot < shader.slot_count; ++slot)
        mask |= u32{shader.slots[slot].in_use} << slot;
    return mask;
}

void sUvLayout::add(const LightConfig& config, SlotMask slots_in_use)
{
    for (u32 slot = 0; slot < config.size(); ++slot) {
        if (!(slots_in_use >> slot & 1))
            continue;
        const u32 owner = config[slot].shared_slot;
        outputs |= 1u << owner;
        if (reads_a_set(config[owner].texgen.mode))
            sources |= 1u << config[owner].texgen.source_set;
    }
}

std::optional<u32> sUvLayout::position(SlotMask mask, u32 bit)
{
    if (bit >= MAX_UV_SETS || !(mask >> bit & 1))
        return std::nullopt;
    return std::popcount(mask & ((1u << bit) - 1));
}
