// One frame of rain or snow.
#include "SDK/Environment/Precipitation.h"
#include "SDK/Environment/Scopes.h"
#include "SDK/Environment/Wind.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Terrain/Tile.h"

namespace {

constexpr float FLUTTER_CHANCE = 0.1f;
constexpr float FLUTTER_LEAST_RATE = 0.4f, FLUTTER_RATE_RANGE = 0.8f;  // radians a second, for each step of the swing
constexpr u32 FLUTTER_SWING_FRAMES = 16;

constexpr float SPLASH_DEPTH = 2.0f;  // metres beyond the near plane and the bias
constexpr float SPLASH_TIME = 1.0f;
constexpr u16 FIRST_SPLASH_FRAME = 1;

constexpr float STREAK_CORNER = 0.7071f;
constexpr float STREAK_TILT_PER_WIND_SPEED = radians(10.0f);

struct sPass {
    const sWorldEnv& env;
    sPrecipitation& precip;
    const sTerrainTile& ground;
    const sCamera& camera;
    Mat34 to_view;
    Vec3 eye, forward;
};

bool in_view(const sParticle& drop)
{
    return !(drop.flags & PARTICLE_HIDDEN);
}

void classify(const sPass& pass, sParticle& drop)
{
    drop.flags = (drop.flags & ~PARTICLE_HIDDEN) | particle_clip_classify(drop, pass.to_view) | PARTICLE_CLIP;
}

void precip_flutter(RandomGenerator& random, Vec3& step)
{
    if (random.unit() >= FLUTTER_CHANCE)
        return;
    const u32 frame = frame_clock.frame_number;
    const float rate =
        (random.unit() * FLUTTER_RATE_RANGE + FLUTTER_LEAST_RATE) * (frame & FLUTTER_SWING_FRAMES ? -1 : 1);
    const float angle = rate * frame_clock.frame_time * static_cast<float>(frame % FLUTTER_SWING_FRAMES);
    step = vec3_rotate_axis(step, AXIS_Z, angle);
}

// Adds the wind to a drop's step, and answers how far upwind the drop should start again.
Vec3 precip_wind(const sPass& pass, const sParticle& drop, Vec3& step)
{
    if (!pass.env.wind)
        return {};
    Vec3 drift;
    wind_at(pass.env, drop.position, drift, in_view(drop));
    step += drift;

    const float steepness = -vec3_normalize_fast(step).y;
    if (steepness == 0.0f)
        return {};
    const float height = pass.precip.volume_rel_height;
    Vec3 offset = {};
    float floor = 0.0f;
    for (const sWindLayer& layer : pass.env.wind->layers) {
        if (std::exchange(floor, layer.max_height) < pass.eye.y + height)
            offset -= Vec3{layer.direction.x, 0.0f, layer.direction.z} * (height / steepness);
    }
    return offset;
}

// Anywhere over the volume, level with the camera.
Vec3 random_place(const sPass& pass)
{
    const auto across = [&] { return (2.0f * pass.precip.random.unit() - 1.0f) * pass.precip.volume_radius; };
    return pass.eye + Vec3{across(), 0.0f, across()};
}

void respawn_at_top(const sPass& pass, sParticle& drop, const Vec3& upwind)
{
    drop.position = random_place(pass) + upwind + AXIS_Y * pass.precip.volume_rel_height;
}

void make_fresh(const sPass& pass, sParticle& drop)
{
    drop.flags &= ~PARTICLE_ON_SCREEN;
    drop.frame = 0;
    drop.size = precip_new_drop_size(pass.precip);
}

float ground_under(const sPass& pass, const Vec3& point)
{
    return terrain_sample_height(pass.ground, terrain_sample_near(pass.ground, point.x, point.z));
}

// Over the whole of their fall: raindrops have one speed, so a gap among them would come round again and again.
void precip_respawn_scatter(const sPass& pass, sParticle& drop)
{
    make_fresh(pass, drop);
    drop.position = random_place(pass);
    const float height = pass.precip.volume_rel_height;
    const float lowest = std::max(pass.eye.y - height, ground_under(pass, drop.position));
    drop.position.y = std::lerp(lowest, pass.eye.y + height, pass.precip.random.unit());
}

void precip_splash_update(const sPass& pass, sParticle& drop, const Vec3& upwind)
{
    drop.age -= frame_clock.frame_time;
    if (drop.age >= 0.0f) {
        const auto frames = static_cast<i32>(pass.precip.emitter->frames.size());
        drop.frame = static_cast<u16>(frames - std::max(round_to_int(drop.age * static_cast<float>(frames - 1)), 1));
        return;
    }
    make_fresh(pass, drop);
    respawn_at_top(pass, drop, upwind);
    classify(pass, drop);
}

bool still_falling(const sPass& pass, const sParticle& drop)
{
    const Vec3& p = drop.position;
    return p.y - drop.size >= pass.eye.y - pass.precip.volume_rel_height && p.y - ground_under(pass, p) >= drop.size;
}

void fade_with_distance(const sPass& pass, sParticle& drop)
{
    const Vec3 offset = drop.position - pass.eye;
    const float share = std::min(fast_sqrt(vec3_dotf(offset, offset)) / pass.precip.volume_radius, 1.0f);
    drop.colour = colour_with_alpha(drop.colour, static_cast<u8>(UINT8_MAX - round_to_int(share * UINT8_MAX)));
}

void start_splash(const sPass& pass, sParticle& drop, float depth)
{
    const Vec2 centre = camera_project(pass.camera, drop.position);
    const Vec2 span = camera_project(pass.camera, drop.position + Vec3{drop.size, drop.size, drop.size}) - centre;
    drop.position = {centre.x, centre.y, (1.0f - pass.camera.near / depth) * pass.camera.depth_scale};
    drop.size = std::hypot(span.x, span.y);
    drop.frame = FIRST_SPLASH_FRAME;
    drop.age = SPLASH_TIME;
    drop.flags = (drop.flags & ~PARTICLE_TURNED) | PARTICLE_ON_SCREEN;
    classify(pass, drop);
}

void precip_drop_update(const sPass& pass, sParticle& drop, const Vec3& step, const Vec3& upwind)
{
    const sPrecipitation& precip = pass.precip;
    drop.position += step;
    if (!still_falling(pass, drop))
        respawn_at_top(pass, drop, upwind);

    const float depth = (drop.position * pass.to_view).z;
    if (std::abs(depth) > precip.volume_radius)
        drop.position -= pass.forward * std::copysign(2.0f * precip.volume_radius, depth);
    if (in_view(drop))
        fade_with_distance(pass, drop);
    classify(pass, drop);

    if (precip.emitter->frames.size() > FIRST_SPLASH_FRAME && vec3_dotf(step, pass.forward) < 0.0f && in_view(drop)
        && depth > 0.0f && depth < pass.camera.near + precip.near_z_bias + SPLASH_DEPTH)
        start_splash(pass, drop, depth);
}

void update_drop(const sPass& pass, sParticle& drop)
{
    sPrecipitation& precip = pass.precip;
    if (precip.respawn_all)
        precip_respawn_scatter(pass, drop);
    const bool splash = drop.flags & PARTICLE_ON_SCREEN;
    // A splash's size is in pixels.
    Vec3 step = -AXIS_Y * ((splash ? precip.drop_size : drop.size) * precip.speed * frame_clock.frame_time);
    if (precip.kind == PrecipitationKind::Snow && in_view(drop))
        precip_flutter(precip.random, step);
    const Vec3 upwind = precip_wind(pass, drop, step);
    if (splash)
        precip_splash_update(pass, drop, upwind);
    else
        precip_drop_update(pass, drop, step, upwind);
}

// Rain stands upright, facing the camera's heading, and leans with the wind.
void orient_streaks(const sPass& pass)
{
    Vec3 drift;
    const float tilt = wind_at(pass.env, pass.eye, drift, false) * STREAK_TILT_PER_WIND_SPEED;
    const Vec3 axis = vec3_normalize({-drift.z, 0.0f, drift.x});
    const Mat3 turn = mat3_axis_angle(AXIS_Y, std::atan2(pass.forward.x, pass.forward.z))
                      * (axis == Vec3{} ? MAT3_IDENTITY : mat3_axis_angle(axis, tilt));
    const Vec3 right = turn.right * STREAK_CORNER, up = turn.up * STREAK_CORNER;
    pass.precip.emitter->corners = {up - right, up + right, right - up, -right - up};
}

void draw_drops(const sPass& pass)
{
    rstate_set_stage(0, StageState::Address, TextureAddress::Clamp);
    particle_emitter_draw(*pass.precip.emitter, pass.to_view);
    const DepthModeScope over_everything(DepthMode::Off);
    zsort_flush();
}

float turn_of(Vec2 from, Vec2 to, Vec2 point)
{
    const Vec2 along = to - from, across = point - from;
    return along.x * across.y - along.y * across.x;
}

bool within(std::span<const Vec2> outline, Vec2 point)
{
    bool left = false, right = false;
    for (size_t corner = 0; corner < outline.size(); ++corner) {
        const float turn = turn_of(outline[corner], outline[(corner + 1) % outline.size()], point);
        left |= turn > 0.0f;
        right |= turn < 0.0f;
    }
    return left != right;  // and an outline without area holds nothing
}

}  // namespace

void precip_draw_pass(const sWorldEnv& env, sPrecipitation& precip)
{
    const sCamera& camera = *render_camera();
    const Vec3 eye = camera.placement.position;
    const sTerrainTile* ground = env.terrain ? terrain_tile_at(*env.terrain, eye.x, eye.z) : nullptr;
    if (!ground || !precip.emitter)
        return;
    precip.respawn_all |= vec3_length(eye - std::exchange(precip.last_eye, eye)) > precip.volume_radius;
    precip.random = {frame_clock.frame_number ^ std::bit_cast<u32>(frame_clock.frame_time)};

    prim3d_set_view_matrix();
    const Vec3 forward = vec3_normalize_fast(camera.placement.rotation.forward);
    const sPass pass = {env, precip, *ground, camera, prim3d_view().to_view, eye, forward};
    for (sParticle& drop : particle_emitter_particles(*precip.emitter))
        update_drop(pass, drop);
    precip.respawn_all = false;

    if (precip.kind == PrecipitationKind::Rain)
        orient_streaks(pass);
    draw_drops(pass);
}

u32 precip_wipe(sPrecipitation& precip, std::span<const Vec2> outline)
{
    if (!precip.emitter || outline.empty())
        return 0;
    u32 wiped = 0;
    for (sParticle& drop : particle_emitter_particles(*precip.emitter)) {
        if (drop.flags & PARTICLE_ON_SCREEN && drop.age >= 0.0f
            && within(outline, {drop.position.x, drop.position.y})) {
            drop.age = -1.0f;
            drop.flags |= PARTICLE_HIDDEN;
            ++wiped;
        }
    }
    return wiped;
}
