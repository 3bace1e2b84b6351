// A sample as a vertex: lit, and with its texture coordinates.
#include "SDK/Terrain/PatchVertex.h"

#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Terrain/Render.h"
#include "SDK/Terrain/Terrain.h"

namespace {

constexpr float MAX_EMBOSS_STRETCH = 4.0f;

sLightColour sunlight(const sGroundLight& light, const sLightColour& material, const Vec3& normal)
{
    if (!light.baked)
        return light.sun ? light.sun->params.colour * std::max(-vec3_dotf(normal, light.sun_direction), 0.0f)
                         : sLightColour{};
    if (!terrain_vertex_colour_hook)
        return material;
    const Vec3 changed = terrain_vertex_colour_hook({material.red, material.green, material.blue});
    return {material.alpha, changed.x, changed.y, changed.z};
}

Colour lit_colour(const sGroundLight& light, Colour colour, const Vec3& position, const Vec3& normal)
{
    const sLightColour material = colour_unpack(colour);
    sLightColour sum = sunlight(light, material, normal);
    for (const sLight* other : light.others)
        sum += light_diffuse_at(*other, position, normal);
    return colour_pack(material * sum + light.ambient, colour_alpha(colour));
}

// The sun's direction along the surface, in texture space.
Vec2 emboss_shift(const sPatchMapping& mapping, const Vec3& normal, const Vec3& sun_direction)
{
    const auto along = [&](float per_column, float per_row) {
        const Vec3 level = {per_column, 0.0f, -per_row};
        return vec3_dotf(sun_direction, vec3_normalize_fast(level - normal * vec3_dotf(level, normal)));
    };
    const Vec2 shift = {along(mapping.per_column.x, mapping.per_row.x), along(mapping.per_column.y, mapping.per_row.y)};
    return shift * std::min(rsqrt_refined(shift.x * shift.x + shift.y * shift.y), MAX_EMBOSS_STRETCH);
}

Vec2 second_uv(const sShaderRef& shader, const sPatch& patch, Vec2 uv, const Vec3& normal, const sGroundLight& light)
{
    if (shader.uvcalcs.size() < 2)
        return uv;
    const sTexgen& texgen = shader.uvcalcs[1].texgen;
    switch (texgen.mode) {
    case TexgenMode::UniformScale: return uv * texgen.params[0];
    case TexgenMode::EmbossBump:
        return uv - emboss_shift(patch.mapping, normal, light.sun_direction) * texgen.params[0];
    default: return uv;
    }
}

}  // namespace

void ground_light_gather(sGroundLight& light, const sTerrain& terrain)
{
    const sLight* primary = light_primary();
    light.baked = terrain.lit.has_value();
    light.sun = primary && light_is_on(*primary) ? primary : nullptr;
    light.sun_direction = primary ? primary->params.direction : -AXIS_Y;
    light.ambient = light_ambient();

    light.others.clear();
    for (const Ref<sLight>& attached : terrain.objects.add) {
        if (attached->flags & LIGHT_VISIBLE) {
            attached->to_object_space(prim3d_view());
            light.others.push_back(attached.get());
        }
    }
}

sPatchVertex terrain_vertex_build(const sTerrainTile& tile, const sPatch& patch, sSamplePoint p,
                                  const sGroundLight& light)
{
    const size_t index = terrain_sample_index(tile, p);
    const Vec3 position = terrain_sample_position(tile, p);
    const Vec3 normal = terrain_sample_normal(tile, index);
    const Colour colour = terrain_darken(tile, p, tile.current_colours ? tile.current_colours[index] : COLOUR_WHITE);
    const sSamplePoint within = p - patch.corner;
    const Vec2 uv = patch.mapping.at(static_cast<float>(within.column), static_cast<float>(within.row));
    return {position, lit_colour(light, colour, position, normal), uv,
            second_uv(tile.shaders[patch.shader], patch, uv, normal, light)};
}
