// The point lights of flashes, flares and missiles.
#include "Source/View/DynamicLights.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Group.h"
#include "SDK/Terrain/Terrain.h"
#include "Source/Core/Options.h"
#include "Source/Core/Reports.h"
#include "Source/View/Camera.h"
#include "Source/View/Infrared.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/Random.h"
#include "Source/World/ViewDb.h"

namespace {

constexpr size_t LIGHT_LIMITS[] = {2, 4, 6, 8, 10};  // by `game_options.effects_level`
constexpr float FARTHEST = 2000.0f;
constexpr float FULL_ANGLE = radians(20.0f), WIDEST_ANGLE = radians(40.0f);  // to either side of the view's axis
constexpr float LEAST_IMPORTANCE = 0.5f;
constexpr float STEADY_SHARE = 0.25f;  // of a light that flickers

constexpr sCurvePoint FLARE_CURVE[] = {{0.0f, 0.1f}, {0.1f, 1.0f}, {1.0f, 1.0f}, {1.5f, 0.0f}};
constexpr sCurvePoint EXPLOSION_CURVE[] = {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.7f, 0.0f}};
constexpr sCurvePoint MUZZLE_CURVE[] = {{0.0f, 1.0f}, {0.05f, 1.0f}, {0.1f, 0.0f}};
constexpr sCurvePoint STEADY_CURVE[] = {{-1.0f, 1.0f}};

struct sLightKindRow {
    sLightColour colour;
    std::span<const sCurvePoint> curve;
    float range;
};

constexpr sLightKindRow row_of(DynLightKind kind)
{
    switch (kind) {
    case DynLightKind::Flare: return {{1.0f, 1.0f, 1.0f, 0.5f}, FLARE_CURVE, 500.0f};
    case DynLightKind::ExplosionFlash: return {LIGHT_COLOUR_WHITE, EXPLOSION_CURVE, 750.0f};
    case DynLightKind::MuzzleFlash: return {{1.0f, 1.0f, 1.0f, 0.0f}, MUZZLE_CURVE, 100.0f};
    case DynLightKind::Missile: break;
    }
    return {LIGHT_COLOUR_WHITE, STEADY_CURVE, 200.0f};
}

struct sDynLight {
    DynLightId id;
    DynLightKind kind;
    float brightness;
    Handle object;
    sLightColour colour;
    std::vector<sCurvePoint> curve;
    Ref<sLight> light;  // its parameters hold the position and the range

    float age = 0.0f;
    float importance = 0.0f;

    // What it shines on in this frame. A cell may give its group up meanwhile, hence the references.
    std::vector<Ref<sLightGroup>> groups = {};
    bool on_terrain = false;
};

struct {
    std::vector<sDynLight> lights;
    DynLightId last_id = 0;
} state;

float curve_value(std::span<const sCurvePoint> curve, float time)
{
    for (size_t i = 1; i < curve.size(); ++i) {
        const sCurvePoint &from = curve[i - 1], &to = curve[i];
        if (from.time <= time && time < to.time)
            return std::lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
    }
    return curve.back().value;
}

// Nothing when it cannot reach into the view. Between frames the main camera is the current one.
std::optional<float> importance_at(const sDynLight& light, const Vec3& position)
{
    const sMobileCamera* camera = main_camera_object();
    if (!camera || !camera->camera)
        return std::nullopt;
    const Vec3 seen = mat34_to_local(camera->camera->placement, position);
    if (view_clip_box(seen, light.light->params.range) >= VIEW_OUTSIDE)
        return std::nullopt;
    const float nearness = std::max(1.0f - vec3_dotf(seen, seen) / (FARTHEST * FARTHEST), 0.0f);
    const float centrality = (WIDEST_ANGLE - std::abs(heading_of(seen))) / (WIDEST_ANGLE - FULL_ANGLE);
    return light.brightness * nearness * std::clamp(centrality, 0.0f, 1.0f);
}

void shine(sDynLight& light, const Vec3& position, float share)
{
    light.age += frame_clock.frame_time;
    const sLightColour colour = light.colour * (curve_value(light.curve, light.age) * share);
    sLightParams params = light.light->params;
    params.colour = infrared_view ? infrared_tint(colour) : colour;
    params.position = position;
    light_set_params(*light.light, params);
}

// False when it is over.
bool update_light(sDynLight& light)
{
    if (light.kind == DynLightKind::ExplosionFlash || light.kind == DynLightKind::MuzzleFlash) {
        const Vec3 position = light.light->params.position;
        const std::optional<float> importance = importance_at(light, position);
        light.importance = importance.value_or(0.0f);
        shine(light, position, 1.0f);
        return importance && light.age <= light.curve.back().time;
    }
    if (const sWorld* object = world_object(light.object)) {
        light.importance = importance_at(light, object->position).value_or(0.0f);
        shine(light, object->position, std::lerp(STEADY_SHARE, 1.0f, cosmetic_rand.unit()));
    }
    return true;
}

void attach(sDynLight& light)
{
    const sLightParams& params = light.light->params;
    for (const ViewCell cell : viewdb_drawn_cells()) {
        sLightGroup* group = viewdb_group(cell);
        if (group && vec3_length(group->bounds.centre - params.position) <= group->bounds.radius + params.range) {
            group->attach_light(*light.light);
            light.groups.emplace_back(group);
        }
    }
    light.on_terrain = world_terrain != nullptr;
    if (light.on_terrain)
        terrain_attach_object(*world_terrain, *light.light);
}

void detach(sDynLight& light)
{
    for (const Ref<sLightGroup>& group : light.groups)
        group->detach_light(*light.light);
    light.groups.clear();
    if (std::exchange(light.on_terrain, false) && world_terrain)
        terrain_detach_object(*world_terrain, *light.light);
}

std::vector<sDynLight*> most_important()
{
    std::vector<sDynLight*> chosen;
    for (sDynLight& light : state.lights) {
        if (light.importance > LEAST_IMPORTANCE)
            chosen.push_back(&light);
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](auto* a, auto* b) { return a->importance > b->importance; });
    chosen.resize(std::min(chosen.size(), LIGHT_LIMITS[game_options.effects_level]));
    return chosen;
}

}  // namespace

void dynlight_init()
{
    dynlight_tidyup();
}

void dynlight_tidyup()
{
    std::for_each(state.lights.begin(), state.lights.end(), detach);
    state = {};
}

DynLightId dynlight_create(Handle object, const Vec3& offset, DynLightKind kind, i32 brightness,
                           const sDynLightOverrides& overrides)
{
    const sLightKindRow row = row_of(kind);
    const sWorld* carrier = world_object(object);
    sLightParams params{};
    params.colour = overrides.colour.value_or(row.colour);
    params.position = carrier ? carrier->position + offset : offset;
    params.range = overrides.range.value_or(row.range);
    Ref<sLight> light = light_create(LightKind::Point, LIGHT_ON, params);
    if (!light) {
        app_error_box("Unable to allocate memory for light");
        return 0;
    }
    const std::span<const sCurvePoint> curve = overrides.curve.empty() ? row.curve : overrides.curve;
    state.lights.push_back({.id = ++state.last_id,
                            .kind = kind,
                            .brightness = static_cast<float>(brightness),
                            .object = object,
                            .colour = params.colour,
                            .curve = {curve.begin(), curve.end()},
                            .light = std::move(light)});
    return state.last_id;
}

void dynlight_destroy(DynLightId id)
{
    const auto found =
        std::find_if(state.lights.begin(), state.lights.end(), [&](auto& light) { return light.id == id; });
    if (found != state.lights.end()) {
        detach(*found);
        state.lights.erase(found);
    }
}

void dynlight_update_all()
{
    for (auto light = state.lights.begin(); light != state.lights.end();) {
        detach(*light);
        light = update_light(*light) ? light + 1 : state.lights.erase(light);
    }
    for (sDynLight* light : most_important())
        attach(*light);
}
