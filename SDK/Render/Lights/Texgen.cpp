// How each texture set of a lit vertex is made: copied, transformed, or derived from the view or the sun.
#include "SDK/Render/Lights/Texgen.h"

#include <algorithm>

#include "SDK/Render/Lights/VertexLighting.h"

namespace {

constexpr float MAX_BUMP_SHIFT = 4.0f;
constexpr float ALONG_Z = 0.9999f;

std::array<sTexgen, MAX_UV_SETS> stages;

size_t param_count(TexgenMode mode)
{
    switch (mode) {
    case TexgenMode::UniformScale:
    case TexgenMode::EmbossBump: return 1;
    case TexgenMode::NonUniformScale: return 2;
    case TexgenMode::Transform: return TexgenParams().size();
    default: return 0;
    }
}

Mat3 basis_along(const Vec3& direction)
{
    const auto [x, y, z] = direction;
    const float sideways = std::sqrt(x * x + y * y);
    if (z >= ALONG_Z)
        return MAT3_IDENTITY;
    if (sideways == 0.0f)
        return {AXIS_X, AXIS_Y, direction};
    const float scale = 1.0f / sideways;
    return {{-z * scale * x, -z * scale * y, sideways}, {-scale * y, scale * x, 0.0f}, direction};
}

Vec2 source_uv(const sVertexSource& source, size_t index, u32 set)
{
    if (set == 0 || set >= source.input_sets)
        return source.vertices[index].uv;
    return source.extra_uvs[index * (source.input_sets - 1) + set - 1];
}

// -1..1 to 0..1.
Vec2 to_texture(float x, float y)
{
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f};
}

// Spreads the whole sphere of directions over the map, not only its front half.
Vec3 whole_sphere(const Vec3& v)
{
    return vec3_normalize_fast(v + AXIS_Z);
}

// Directions on the side that the map does not show land on its rim.
Vec2 half_sphere_map(Vec3 v, bool hidden)
{
    if (hidden)
        v = vec3_normalize_fast({v.x, v.y, 0.0f});
    return to_texture(v.x, v.y);
}

Vec2 reflect_map(const Vec3& v)
{
    return to_texture(v.x, v.y);
}

Vec2 sphere_map(const Vec3& v)
{
    return to_texture(v.x, -v.y);
}

Vec2 specular_map(const sLightSample& sample, const Mat3& light_basis)
{
    const Vec3 v = vec3_mul_mat3_transposed(sample.reflection, light_basis);
    return half_sphere_map(v, sample.in_shadow || v.z < 0.0f);
}

Vec2 diffuse_map(const sLightSample& sample, const Mat3& light_basis)
{
    const Vec3 v = vec3_mul_mat3_transposed(sample.normal, light_basis);
    return half_sphere_map(v, v.z > 0.0f);
}

Vec2 bump_shift(const Vec3& normal, const Vec3& tangent, const Vec3& light, float factor)
{
    const float along = vec3_dotf(light, tangent);
    const float across = vec3_dotf(light, vec3_cross(normal, tangent));
    return Vec2{-across, along} * (std::min(std::sqrt(along * along + across * across), MAX_BUMP_SHIFT) * factor);
}

Vec2 generate(const sTexgen& texgen, const sVertexSource& source, size_t index, const sLightSample& sample,
              const sTexgenFrame& frame)
{
    const Vec2 uv = source_uv(source, index, texgen.source_set);
    const TexgenParams& p = texgen.params;
    switch (texgen.mode) {
    case TexgenMode::UniformScale: return uv * p[0];
    case TexgenMode::NonUniformScale: return {uv.x * p[0], uv.y * p[1]};
    case TexgenMode::Transform: return {p[0] * uv.x + p[2] * uv.y + p[4], p[1] * uv.x + p[3] * uv.y + p[5]};
    case TexgenMode::ReflectMap: return reflect_map(sample.reflection * frame.to_camera);
    case TexgenMode::ReflectMapFull: return reflect_map(whole_sphere(sample.reflection * frame.to_camera));
    case TexgenMode::SphereMap: return sphere_map(sample.normal * frame.to_camera);
    case TexgenMode::SphereMapFull: return sphere_map(whole_sphere(sample.normal * frame.to_camera));
    case TexgenMode::SpecularMap: return specular_map(sample, frame.light_basis);
    case TexgenMode::DiffuseMap: return diffuse_map(sample, frame.light_basis);
    case TexgenMode::EmbossBump:
        if (sample.in_shadow || source.tangents.empty())
            return uv;
        return uv + bump_shift(sample.normal, source.tangents[index], frame.light_basis.forward, p[0]);
    default: return uv;
    }
}

}  // namespace

const float* texgen_default_scale()
{
    static constexpr float SCALE[] = {1.0f, 1.0f};
    return SCALE;
}

const float* texgen_default_matrix()
{
    static constexpr float MATRIX[] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    return MATRIX;
}

void light_set_texgen(u32 stage, const sTexgen& texgen)
{
    if (stage >= stages.size())
        return;
    stages[stage] = texgen;
    if (const float* params = texgen.callback ? texgen.callback() : nullptr)
        std::copy_n(params, param_count(texgen.mode), stages[stage].params.begin());
}

void light_reset_texgen()
{
    stages.fill({});
}

bool texgen_needs_reflection()
{
    return std::any_of(stages.begin(), stages.end(), [](const sTexgen& stage) {
        return stage.mode == TexgenMode::ReflectMap || stage.mode == TexgenMode::ReflectMapFull
               || stage.mode == TexgenMode::SpecularMap;
    });
}

bool texgen_copies_first_set()
{
    return stages[0].mode == TexgenMode::Copy && stages[0].source_set == 0;
}

sTexgenFrame texgen_frame(const sPrim3dNode& node, const sLight* primary)
{
    return {node.to_view.rotation, primary ? basis_along(primary->object_direction) : MAT3_IDENTITY};
}

void texgen_generate(const sVertexSource& source, size_t index, const sLightSample& sample, const sTexgenFrame& frame,
                     Vec2* uvs)
{
    for (u32 set = 0; set < source.output_sets; ++set)
        if (stages[set].mode != TexgenMode::None)
            uvs[set] = generate(stages[set], source, index, sample, frame);
}
