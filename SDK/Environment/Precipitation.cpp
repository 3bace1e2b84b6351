// Reads a precipitation, and makes its drops.
#include "SDK/Environment/Precipitation.h"

#include "Shared/Token/Blocks.h"

namespace {

constexpr float DEFAULT_SPEED = 15.0f;
constexpr float RAIN_SIZE_FACTOR = 3.0f;
constexpr float RAIN_NEAR_Z_BIAS = 10.0f;
constexpr float LARGEST_FLAKE_FACTOR = 3.0f;

bool read_type(sPrecipitation& precip, sTokenFile& file)
{
    TokenId type;
    if (!read_value(file, type))
        return false;
    const bool rain = type == TK_world_precipitation_type_rain;
    precip.kind = rain ? PrecipitationKind::Rain : PrecipitationKind::Snow;
    precip.drop_size *= rain ? RAIN_SIZE_FACTOR : 1.0f;
    precip.near_z_bias = rain ? RAIN_NEAR_Z_BIAS : 0.0f;
    precip.speed = DEFAULT_SPEED;
    return rain || type == TK_world_precipitation_type_snow;
}

bool read_size_factor(sPrecipitation& precip, sTokenFile& file)
{
    float factor;
    if (!read_value(file, factor))
        return false;
    precip.drop_size *= factor;
    return true;
}

bool create_emitter(sPrecipitation& precip)
{
    const sAnimShader& shader = precip.shader;
    particle_emitter_destroy(precip.emitter);
    precip.emitter = particle_emitter_create(precip.density, static_cast<u32>(shader.frames.size()),
                                             precip.kind == PrecipitationKind::Rain ? EMITTER_ORIENTED : 0);
    if (!precip.emitter)
        return false;
    sTexture* texture = shader.ref.texslots.empty() ? nullptr : shader.ref.texslots.front().texture.get();
    particle_emitter_set_texture(*precip.emitter, shader.ref.shader, shader_find("MipLinear", ShaderKind::Filter), 0.0f,
                                 texture);
    std::ranges::transform(shader.frames, precip.emitter->frames.begin(), &sAnimShaderFrame::corners);
    return true;
}

// They lie in a disc until the first pass scatters them.
void create_drops(sPrecipitation& precip)
{
    for (u32 index = 0; index < precip.density; ++index) {
        sParticle& drop = *particle_alloc(*precip.emitter);
        drop.size = precip_new_drop_size(precip);
        drop.colour = COLOUR_WHITE;
        const float heading = TWO_PI * static_cast<float>(index) / static_cast<float>(precip.density);
        drop.position = vec3_rotate_y(AXIS_Z * (precip.random.unit() * precip.volume_radius), heading);
    }
}

bool read_drops(sPrecipitation& precip, sTokenFile& file)
{
    if (!anim_shader_read(precip.shader, file) || !create_emitter(precip))
        return false;
    create_drops(precip);
    return true;
}

}  // namespace

bool precip_read(sWorldEnv& env, sTokenFile& file)
{
    HeapPtr<sPrecipitation> made = mem_make<sPrecipitation>();
    if (!made)
        return false;
    sPrecipitation& precip = *env.precipitations.emplace_back(std::move(made));
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_precipitation_type: return read_type(precip, file);
        case TK_world_precipitation_density: return read_value(file, precip.density);
        case TK_world_precipitation_radius: return read_size_factor(precip, file);
        case TK_world_precipitation_speed: return read_value(file, precip.speed);
        case TK_world_precipitation_near_z_bias: return read_value(file, precip.near_z_bias);
        case TK_world_precipitation_volume_radius: return read_value(file, precip.volume_radius);
        case TK_world_precipitation_volume_rel_height: return read_value(file, precip.volume_rel_height);
        case TK_world_anim_shader: return read_drops(precip, file);
        default: return true;
        }
    });
}

float precip_new_drop_size(sPrecipitation& precip)
{
    const bool snow = precip.kind == PrecipitationKind::Snow;
    return snow ? precip.random.unit() * precip.drop_size * LARGEST_FLAKE_FACTOR : precip.drop_size;
}
