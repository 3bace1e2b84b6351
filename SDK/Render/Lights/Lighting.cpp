// The lighting state: the material, the ambient light and the mode by which the next vertices are coloured.
#include <algorithm>
#include <vector>

#include "SDK/Render/Lights/ActiveLights.h"
#include "SDK/Render/Lights/Texgen.h"
#include "SDK/Render/Lights/VertexLighting.h"

namespace {

constexpr sMaterialParams NO_MATERIAL = {
    .routine_bits = 0,
    .diffuse = LIGHT_COLOUR_WHITE,
    .ambient = {0.0f, 1.0f, 1.0f, 1.0f},
    .specular = {0.0f, 1.0f, 1.0f, 1.0f},
    .emissive = {},
    .specular_power = 24.0f,
};

constexpr u8 OPAQUE = 255;
constexpr u8 NO_FOG = 255;

struct sLightingState {
    LightMode mode = LightMode::FromMaterial;
    sMaterialParams material = NO_MATERIAL;
    sLightColour ambient = LIGHT_COLOUR_WHITE;
    sLightColour ambient_product = NO_MATERIAL.ambient;
    bool enabled = true;
    bool object_space_pending = true;
    sTexgenFrame texgen_frame = {MAT3_IDENTITY, MAT3_IDENTITY};
    std::vector<Vec3> reflections;  // by vertex, for the vertices that the last lighter prepared
} lighting;

LightMode resolved_mode()
{
    const bool from_material = lighting.mode == LightMode::FromMaterial;
    const LightMode mode = from_material ? light_mode_from_bits(lighting.material.routine_bits) : lighting.mode;
    return mode > LightMode::Upward ? LightMode::Full : mode;
}

const sLight* active_primary()
{
    const std::span<sLight* const> lights = light_active();
    return std::find(lights.begin(), lights.end(), light_primary()) != lights.end() ? light_primary() : nullptr;
}

void enter_object_space(const sPrim3dNode& node)
{
    for (sLight* light : light_active())
        light->to_object_space(node);
    lighting.texgen_frame = texgen_frame(node, active_primary());
    lighting.object_space_pending = false;
}

bool specular_wanted(bool primary_specular)
{
    const u32 matt = LIGHT_NO_SPECULAR | (primary_specular ? 0 : LIGHT_PRIMARY);
    const std::span<sLight* const> lights = light_active();
    return lighting.enabled && lighting.material.has_specular()
           && std::any_of(lights.begin(), lights.end(), [&](const sLight* light) { return !(light->flags & matt); });
}

// The view ray, of unit length, mirrored in the normal. It equals a light's direction of travel where the highlight is
// brightest.
Vec3 mirror_in(const Vec3& ray, const Vec3& normal)
{
    return vec3_normalize_fast(normal * (2.0f * vec3_dotf(ray, normal)) - ray);
}

}  // namespace

void lighting_reset()
{
    lighting = {};
    light_reset_texgen();
    light_set_texgen(1, {TexgenMode::None});
}

void material_select(const sLightMaterial* material)
{
    lighting.material = material ? material->params : NO_MATERIAL;
    lighting.ambient_product = lighting.material.ambient * lighting.ambient;
}

void light_set_ambient(const sLightColour& colour)
{
    lighting.ambient = colour;
    lighting.ambient_product = lighting.material.ambient * lighting.ambient;
}

const sLightColour& light_ambient()
{
    return lighting.ambient;
}

void light_set_mode(LightMode mode)
{
    lighting.mode = mode;
}

void light_enable(bool enabled)
{
    lighting.enabled = enabled;
}

bool light_enabled()
{
    return lighting.enabled;
}

void light_enable_per_object()
{
    lighting.object_space_pending = true;
}

VertexLighter::VertexLighter(const sVertexSource& source, const sPrim3dNode& node, PrimitiveClass primitives)
    : source_(source), lights_(light_active()), primary_(active_primary()), mode_(resolved_mode())
{
    if (lighting.object_space_pending)
        enter_object_space(node);

    const bool by_primary = mode_ == LightMode::PrimaryLight || mode_ == LightMode::Upward;
    const bool reflects_texture = !by_primary && texgen_needs_reflection();
    const bool shiny_mode = mode_ == LightMode::Full || mode_ == LightMode::MaterialColour;
    sample_.primitives = primitives;
    sample_.primary_specular = !reflects_texture;
    sample_.specular_on = shiny_mode && specular_wanted(sample_.primary_specular);
    sample_.specular_power = lighting.material.specular_power;
    sample_.eye = node.eye;
    needs_reflection_ = sample_.specular_on || reflects_texture;
    copies_uv_ = by_primary || (source.output_sets == 1 && texgen_copies_first_set());
}

u32 VertexLighter::lights_per_vertex() const
{
    const bool unlit = mode_ == LightMode::VertexColours || mode_ == LightMode::White;
    return unlit ? 0 : static_cast<u32>(lights_.size());
}

void VertexLighter::prepare(std::span<const u32> indices)
{
    if (!needs_reflection_ || indices.empty())
        return;
    if (lighting.reflections.size() < source_.vertices.size())
        lighting.reflections.resize(source_.vertices.size());
    // In two passes, so that the long chains of arithmetic of many vertices overlap.
    Vec3* reflections = lighting.reflections.data();
    for (const u32 index : indices)
        reflections[index] = vec3_normalize_fast(source_.vertices[index].position - sample_.eye);
    for (const u32 index : indices)
        reflections[index] = mirror_in(reflections[index], source_.vertices[index].normal);
}

void VertexLighter::start_sample(size_t index, const sMeshVertex& vertex, float depth)
{
    sample_.position = vertex.position;
    sample_.normal = vertex.normal;
    if (needs_reflection_)
        sample_.reflection = lighting.reflections[index];
    sample_.depth = depth;
    sample_.diffuse = {};
    sample_.specular = {};
    sample_.fog_factor = mode_ == LightMode::Full ? colour_alpha(vertex.specular) : NO_FOG;
}

sLitColours VertexLighter::light_fully(const sLightColour& surface, const sLightColour& glow, u8 alpha)
{
    for (const sLight* light : lights_)
        light->accumulate(sample_);
    const Colour diffuse = colour_pack(surface * sample_.diffuse + glow + lighting.ambient_product, alpha);
    if (!sample_.specular_on)
        return {diffuse, colour_with_alpha(0, sample_.fog_factor)};
    return {diffuse, colour_pack(lighting.material.specular * sample_.specular, sample_.fog_factor)};
}

sLitColours VertexLighter::light_by_primary(const sMeshVertex& vertex, const Vec3& normal)
{
    if (primary_)
        sample_.diffuse = primary_->params.colour * std::max(-vec3_dotf(normal, primary_->object_direction), 0.0f);
    for (const sLight* light : lights_)
        if (light != primary_)
            light->accumulate(sample_);
    const sLightColour lit = colour_unpack(vertex.diffuse) * sample_.diffuse + lighting.ambient_product;
    return {colour_pack(lit, colour_alpha(vertex.diffuse)), colour_with_alpha(0, sample_.fog_factor)};
}

sLitColours VertexLighter::colours(const sMeshVertex& vertex)
{
    const sMaterialParams& material = lighting.material;
    switch (mode_) {
    case LightMode::MaterialColour: return light_fully(material.diffuse, material.emissive, OPAQUE);
    case LightMode::PrimaryLight: return light_by_primary(vertex, vertex.normal);
    case LightMode::Upward: return light_by_primary(vertex, AXIS_Y);
    case LightMode::VertexColours: return {vertex.diffuse, vertex.specular};
    case LightMode::White: return {COLOUR_WHITE, COLOUR_BLACK};
    default:
        return light_fully(colour_unpack(vertex.diffuse), colour_unpack(vertex.specular), colour_alpha(vertex.diffuse));
    }
}

sLitColours VertexLighter::light(size_t index, float depth, Vec2* uvs)
{
    const sMeshVertex& vertex = source_.vertices[index];
    start_sample(index, vertex, depth);
    const sLitColours lit = colours(vertex);
    if (copies_uv_)
        uvs[0] = vertex.uv;
    else
        texgen_generate(source_, index, sample_, lighting.texgen_frame, uvs);
    return lit;
}
