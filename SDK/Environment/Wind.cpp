// The wind: layers by height that gust at random, and a few short-lived whirls near the camera.
#include "SDK/Environment/Wind.h"

#include "SDK/Environment/Reading.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/GEN/Maths/Rand.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"

namespace {

constexpr float GUST = 0.2f;  // either way

constexpr float WHIRL_SPREAD = 2.5f;  // metres either way
constexpr float WHIRL_FARTHEST = 60.0f;
constexpr float WHIRL_LEAST_RADIUS = 5.0f;
constexpr float WHIRL_RATE_PER_METRE = 2.2f;  // of its radius, at most
constexpr float WHIRL_LIFE_PER_METRE = 0.2f;
constexpr float WHIRL_FADE_TIME = 1.0f;

bool read_layer(sWindLayer& layer, sTokenFile& file)
{
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_wind_layer_maxheight: return read_value(file, layer.max_height);
        case TK_world_wind_layer_direction: return read_value(file, layer.direction);
        case TK_world_wind_layer_speed: return read_value(file, layer.speed);
        case TK_world_wind_layer_turbulencep: return read_value(file, layer.turbulence_probability);
        default: return true;
        }
    });
}

float random_within(float limit)
{
    return engine_rand.unit() * (2.0f * limit) - limit;
}

void age_whirl(sWhirl& whirl)
{
    whirl.life -= frame_clock.frame_time;
    if (whirl.active() && whirl.life < WHIRL_FADE_TIME)
        whirl.rate *= whirl.life;
}

sWhirl random_whirl(const sCamera& camera)
{
    const Vec3 forward = vec3_normalize_fast(camera.placement.rotation.forward);
    sWhirl whirl;
    whirl.centre = camera.placement.position;
    whirl.centre.x += random_within(WHIRL_SPREAD) * forward.x;
    whirl.centre.y += random_within(WHIRL_SPREAD) * forward.y;
    whirl.centre.z += (engine_rand.unit() * (WHIRL_FARTHEST - camera.near) + camera.near) * forward.z;
    whirl.radius = (engine_rand.unit() + 1.0f) * WHIRL_LEAST_RADIUS;
    whirl.axis = {engine_rand.unit(), engine_rand.unit(), engine_rand.unit()};
    if (whirl.axis == Vec3{})
        whirl.axis = AXIS_Z;
    whirl.rate = engine_rand.unit() * whirl.radius * WHIRL_RATE_PER_METRE;
    whirl.life = engine_rand.unit() * whirl.radius * WHIRL_LIFE_PER_METRE;
    return whirl;
}

void start_whirls(sWind& wind)
{
    for (const sWindLayer& layer : wind.layers) {
        const auto spare = std::ranges::find(wind.whirls, false, &sWhirl::active);
        if (spare == wind.whirls.end())
            return;
        if (engine_rand.unit() < layer.turbulence_probability)
            *spare = random_whirl(*render_camera());
    }
}

// False when the position lies in no whirl.
bool add_whirls(const sWind& wind, const Vec3& position, Vec3& displacement)
{
    bool caught = false;
    for (const sWhirl& whirl : wind.whirls) {
        const Vec3 offset = position - whirl.centre;
        if (whirl.active() && vec3_dotf(offset, offset) <= whirl.radius * whirl.radius) {
            displacement += vec3_rotate_axis(offset, whirl.axis, frame_clock.frame_time * whirl.rate) - offset;
            caught = true;
        }
    }
    return caught;
}

}  // namespace

bool wind_read(sWorldEnv& env, sTokenFile& file)
{
    env.wind = mem_make<sWind>();
    return env.wind && read_blocks(file, [&](TokenId id) {
               return id != TK_world_wind_layers
                      || read_elements(file, TK_world_wind_layer, env.wind->layers,
                                       [&](sWindLayer& layer) { return read_layer(layer, file); });
           });
}

void wind_update(sWind& wind)
{
    for (sWindLayer& layer : wind.layers) {
        layer.direction_variation = {random_within(GUST), random_within(GUST), random_within(GUST)};
        layer.speed_variation = random_within(GUST);
    }
    std::ranges::for_each(wind.whirls, age_whirl);
    start_whirls(wind);
}

float wind_at(const sWorldEnv& env, const Vec3& position, Vec3& displacement, bool use_whirls)
{
    displacement = {};
    if (!env.wind)
        return 0.0f;
    const auto layer =
        std::ranges::find_if(env.wind->layers, [&](const sWindLayer& each) { return each.max_height > position.y; });
    if (layer == env.wind->layers.end() || (use_whirls && add_whirls(*env.wind, position, displacement)))
        return 0.0f;
    const float speed = layer->speed + layer->speed_variation;
    displacement = (layer->direction + layer->direction_variation) * frame_clock.frame_time * speed;
    return speed;
}
