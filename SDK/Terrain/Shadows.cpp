// Shadows of moving objects on the ground.
#include "SDK/Terrain/Shadows.h"

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Instance.h"
#include "SDK/Terrain/Deformation.h"
#include "SDK/Terrain/Ray.h"
#include "SDK/Terrain/Silhouette.h"

// The shadow that one light casts of one object.
struct sTransferTexture {
    struct Release {
        void operator()(sTerrainTransfer* placed) const { deformation_release(placed); }
    };

    Ref<sTexture> texture;
    std::unique_ptr<sTerrainTransfer, Release> deformation;  // from when it is first placed
};

struct sTransferOwner {
    Ref<sShapeInstance> instance;
    i32 texture_size = 0;
    u32 level_bias = 0;
    bool needs_update = true;
    std::vector<sTransferTexture> textures;  // in the order of the scene's lights
};

namespace {

constexpr std::string_view SHADOW_SHADER = "BlendATexDiff";
constexpr float LIGHT_TURNED = 0.004f;  // 1 - cos: about five degrees

// A shadow's alpha has four bits, and loses a step for each radius of distance at an ambient light of 0.1.
constexpr int SHADOW_ALPHA_SHIFT = 12;
constexpr int FULL_SHADOW = 15;
constexpr float FADE_STEPS = 10.0f;

bool add_texture(sTransferOwner& owner)
{
    sSurfaceDesc desc;
    desc.flags = SURFACE_TEXTURE;
    desc.width = desc.height = owner.texture_size;
    desc.format = &pixfmt_get(PixelId::A4R4G4B4);
    const Ref<sSurface> surface = display_create(desc);
    Ref<sTexture> texture = surface ? texture_create(*surface) : nullptr;
    if (!texture)
        return false;
    owner.textures.push_back({std::move(texture), nullptr});
    return true;
}

void hide(sTransferTexture& shadow)
{
    if (shadow.deformation)
        shadow.deformation->hidden = true;
}

u16 shadow_pixel(float distance, float radius)
{
    const sLightColour& ambient = light_ambient();
    const float brightness = (ambient.red + ambient.green + ambient.blue) / 3.0f;
    const int fade = std::clamp(round_to_int(distance / radius * brightness * FADE_STEPS), 0, FULL_SHADOW - 1);
    return static_cast<u16>((FULL_SHADOW - fade) << SHADOW_ALPHA_SHIFT);
}

// Upright, and facing the way that shadows point: north while the light is straight overhead.
Mat3 heading_of(const Vec3& direction)
{
    const Vec3 forward = vec3_normalize({direction.x, 0.0f, direction.z}, AXIS_Z);
    return {{forward.z, 0.0f, -forward.x}, AXIS_Y, forward};
}

// The level that the shape has from that distance, made coarser by the owner's bias.
std::optional<u32> silhouette_level(const sTransferOwner& owner, float distance)
{
    const std::vector<sShapeLevel>& levels = owner.instance->shape->levels;
    u32 in_reach = 0;
    while (in_reach < levels.size() && levels[in_reach].distance_squared >= distance * distance)
        ++in_reach;
    if (in_reach == 0)
        return std::nullopt;
    return in_reach - 1 - std::min(in_reach - 1, owner.level_bias);
}

void draw_outline(sTransferOwner& owner, sSurface& surface, const Vec3& direction, const sTerrainHit& hit)
{
    const sBoundingSphere bounds = owner.instance->world_bounds();
    const float distance = 2.0f * bounds.radius + render_camera()->near;
    const Vec3 right = heading_of(direction).right;
    const Mat34 camera = {{right, vec3_cross(direction, right), direction}, bounds.centre - direction * distance};

    surface_fill(surface, 0);
    const std::optional<u32> level = silhouette_level(owner, distance);
    if (level && !owner.instance->hidden())
        silhouette_draw(surface, *owner.instance, {camera, bounds.radius, *level},
                        shadow_pixel(vec3_length(hit.point - bounds.centre), bounds.radius));
}

void lay_shadow(sTerrain& terrain, sTransferTexture& shadow, const Mat34& placement, float width, float length)
{
    if (!shadow.deformation)
        shadow.deformation.reset(deformation_create(*shadow.texture, SHADOW_SHADER));
    if (!shadow.deformation)
        return;
    shadow.deformation->hidden = false;
    deformation_place(*shadow.deformation, terrain, {-width, -length, width, length}, placement);
}

bool in_view(const Vec3& point, float radius)
{
    return (view_clip_box(mat34_to_local(render_camera()->placement, point), radius) & VIEW_OUTSIDE) == 0;
}

void render_transfer(sTerrain& terrain, sTransferOwner& owner, const Vec3& direction, sTransferTexture& shadow)
{
    hide(shadow);
    const sBoundingSphere bounds = owner.instance->world_bounds();
    const std::optional<sTerrainHit> hit = terrain_ray_intersect(terrain, {bounds.centre, direction});
    if (!hit)
        return;

    // From the middle to either end. A slanting light draws it out.
    const float length = -hit->normal.y / vec3_dotf(direction, hit->normal) * bounds.radius;
    if (!(length > 0.0f) || !in_view(hit->point, std::max(length, bounds.radius)))
        return;
    draw_outline(owner, *shadow.texture->surface, direction, *hit);
    lay_shadow(terrain, shadow, {heading_of(direction), hit->point}, bounds.radius, length);
}

bool note_direction(sShadowLight& source)
{
    const Vec3& direction = source.light->params.direction;
    // The direction that it starts with is longer than any real one, so the product alone could miss the change.
    const bool turned = std::abs(1.0f - vec3_dotf(direction, source.last_direction)) > LIGHT_TURNED;
    if (turned)
        source.last_direction = direction;
    return turned;
}

bool cast_shadows(sTransferScene& scene, size_t light_index)
{
    sShadowLight& source = scene.lights[light_index];
    const bool on = light_is_on(*source.light);
    const bool turned = on && note_direction(source);
    for (sTransferOwner* owner : scene.owners) {
        if (owner->textures.size() <= light_index && !add_texture(*owner))
            return false;
        if (!on)
            hide(owner->textures[light_index]);
        else if (turned || owner->needs_update)
            render_transfer(*scene.terrain, *owner, source.light->params.direction, owner->textures[light_index]);
    }
    return true;
}

}  // namespace

sTransferScene::~sTransferScene()
{
    for (sTransferOwner* owner : owners)
        mem_delete(owner);
}

sTransferOwner* terrain_transfer_add(sTransferScene& scene, sShapeInstance& instance, i32 texture_size, u32 level_bias)
{
    HeapPtr<sTransferOwner> owner = mem_make<sTransferOwner>();
    if (!owner)
        return nullptr;
    owner->instance = &instance;
    owner->texture_size = texture_size;
    owner->level_bias = level_bias;
    if (!add_texture(*owner))
        return nullptr;
    return *scene.owners.insert(scene.owners.begin(), owner.release());
}

void terrain_transfer_remove(sTransferScene& scene, sTransferOwner* owner)
{
    if (std::erase(scene.owners, owner) != 0)
        mem_delete(owner);
}

void terrain_transfer_mark(sTransferOwner& owner)
{
    owner.needs_update = true;
}

bool transfer_light_add(sTransferScene& scene, sLight& light)
{
    if (light.kind != LightKind::Directional)
        return fail(ERR_BAD_ARGUMENT);
    scene.lights.push_back({&light});
    return true;
}

void transfer_light_remove(sTransferScene& scene, const sLight& light)
{
    const auto source = std::find_if(scene.lights.begin(), scene.lights.end(),
                                     [&](const sShadowLight& other) { return other.light.get() == &light; });
    if (source == scene.lights.end())
        return;
    const ptrdiff_t index = source - scene.lights.begin();
    scene.lights.erase(source);
    for (sTransferOwner* owner : scene.owners) {
        if (index < std::ssize(owner->textures))
            owner->textures.erase(owner->textures.begin() + index);
    }
}

void terrain_transfers_draw(sTransferScene& scene)
{
    if (!scene.terrain || !render_camera() || scene.lights.empty())
        return;
    for (size_t index = 0; index < scene.lights.size(); ++index) {
        if (!cast_shadows(scene, index))
            return;
    }
    for (sTransferOwner* owner : scene.owners)
        owner->needs_update = false;
}
