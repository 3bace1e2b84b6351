// `Smoke`: it trails from its owner, or stands as a column.
#include "Source/Object/Effects/Smoke.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Audio/Ambient.h"
#include "Source/Audio/SoundEffects.h"
#include "Source/Audio/Voices.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Puffs.h"

namespace {

constexpr size_t MAX_SMOKES = 96;
constexpr float THINNING_SECONDS = 20.0f;  // at the end of its life
constexpr float FLAME_SECONDS = 75.0f;     // that a column burns for
constexpr float FLAME_INTERVAL = 0.07f;
constexpr float THICKEST = 0.1f, THINNEST = 10.0f;
constexpr float SWIRL = 1.8f;       // a puff that starts off centre leaves at so many times that distance a second
constexpr float PUFF_PITCH = 0.5f;  // of their width, along the way of something that moves
constexpr float MOST_PUFFS_A_SECOND = 40.0f;
constexpr sSoundRange FIRE_HEARD = {15.0f, 500.0f};  // metres

struct sSmokeLook {
    sPuffStyle puff;  // its radii are shares of the smoke's two sizes
    float interval;   // seconds between the puffs of thick smoke that stands still
    float rise;       // metres a second, at first
    bool burns;
};

// By SmokeKind.
constexpr sSmokeLook LOOKS[] = {
    {{Sprite::Smoke, 2.5f, 0.5f, 0.6f, 0xB0F0F0F0, 0x20F0F0F0, 1.5f, 1.0f}, 0.16f, 1.5f, false},
    {{Sprite::Smoke, 3.5f, 0.5f, 0.8f, 0xC06E6C6A, 0x289A9896, 2.0f, 1.0f}, 0.18f, 2.0f, false},
    {{Sprite::Smoke, 4.5f, 0.5f, 1.0f, 0xE0242220, 0x38545250, 2.5f, 1.0f}, 0.2f, 2.5f, false},
    {{Sprite::Smoke, 4.5f, 0.5f, 1.0f, 0xE0242220, 0x38545250, 3.0f, 1.0f, 0.12f}, 0.2f, 3.0f, true},
    {{Sprite::Smoke, 13.0f, 0.6f, 1.7f, 0xE0201E1C, 0x30787674, 1.9f, 0.25f, 0.11f}, 0.45f, 4.0f, true},
};

// Its radii are shares of the smoke's size.
constexpr sPuffStyle FLAME = {Sprite::Flame, 0.7f, 0.55f, 0.3f, 0xE0FFB848, 0x70FF4008, 5.0f, 1.0f};
constexpr sPuffStyle FIRE_GLOW = {Sprite::Glow, 0.25f, 1.5f, 1.7f, 0x20FF7A20, 0x18FF5A10};

struct sSmoke : sWorld {
    Handle owner;
    Vec3 offset;
    SmokeKind kind;
    float size, final_size, spacing;
    float age, seconds_left;
    float puffs_due, flames_due;  // fractions, carried over
};

EffectList<sSmoke> smokes;

void smoke_construct(sSmoke& smoke)
{
    effect_construct(smoke);
    smokes.add(smoke);
}

void smoke_destroy(sSmoke& smoke)
{
    smokes.remove(smoke);
    form_send(smoke, form_World, MSG_DESTROY);
}

// The oldest column makes way for a new smoke.
bool make_room()
{
    smokes.for_each([](const sSmoke& smoke) {
        if (smokes.size() >= MAX_SMOKES && !smoke.owner)
            obj_delete(smoke.handle);
    });
    return smokes.size() < MAX_SMOKES;
}

Vec3 source_of(const sSmoke& smoke)
{
    const sWorld* owner = world_object(smoke.owner);
    return owner ? effect_point_on(*owner, smoke.offset) : smoke.offset;
}

// Spreads what is due over the way that the source has come in this frame.
void emit(const sSmoke& smoke, const Vec3& from, float& due, float count, const sPuffStyle& style, float rise)
{
    for (due += count; due >= 1.0f; due -= 1.0f) {
        const float earlier = std::min((due - 1.0f) / count, 1.0f);
        const Vec3 jitter = cosmetic_in_sphere(smoke.size / 3);
        puff_create(style, {.position = vec3_lerp(smoke.position, from, earlier) + Vec3{jitter.x, 0.0f, jitter.z},
                            .velocity = AXIS_Y * rise + jitter * SWIRL,
                            .age = earlier * frame_clock.frame_time,
                            .rank = PuffRank::Lasting});
    }
}

sPuffStyle sized(sPuffStyle style, float start, float end)
{
    style.start_radius *= start;
    style.end_radius *= end;
    return style;
}

void emit_smoke(sSmoke& smoke, const sSmokeLook& look, const Vec3& from, bool burning)
{
    const float seconds = frame_clock.frame_time;
    const float thinness = 1.0f + smoke.spacing / THINNEST;
    const float opacity = std::min(smoke.seconds_left / std::min(smoke.age, THINNING_SECONDS), 1.0f) / thinness;
    sPuffStyle style = sized(look.puff, smoke.size, smoke.final_size);
    style.start_colour = colour_faded(style.start_colour, opacity);
    style.end_colour = colour_faded(style.end_colour, opacity);
    style.firelit = burning ? style.firelit : 0.0f;

    const float wanted =
        std::max(seconds / look.interval, vec3_length(smoke.position - from) / (smoke.size * PUFF_PITCH)) / thinness;
    emit(smoke, from, smoke.puffs_due, std::min(wanted, MOST_PUFFS_A_SECOND * seconds), style, look.rise);
}

void emit_flames(sSmoke& smoke, const sSmokeLook& look, const Vec3& from)
{
    const float count = frame_clock.frame_time / FLAME_INTERVAL;
    if (smoke.flames_due + count >= 1.0f)
        puff_create(FIRE_GLOW, {.position = smoke.position, .scale = smoke.size, .rank = PuffRank::Lasting});
    emit(smoke, from, smoke.flames_due, count, sized(FLAME, smoke.size, smoke.size), look.rise / 2);
}

// The fire roars and crackles while its flames last; the smoke that goes on after it is silent.
void sound_fire(sSmoke& smoke, bool burning)
{
    if (burning && !smoke.ambient.is_started())
        smoke.ambient.voice =
            sound_start_voice({.object = smoke.handle, .sample = sound_effect(FX_BURNING), .loop = true}, FIRE_HEARD);
    else if (!burning && smoke.ambient.is_started())
        ambient_sound_stop(smoke.ambient);
}

void smoke_step(sSmoke& smoke)
{
    smoke.age += frame_clock.frame_time;
    smoke.seconds_left -= frame_clock.frame_time;
    if (smoke.seconds_left <= 0.0f || (smoke.owner && !world_object(smoke.owner)))
        return obj_delete(smoke.handle);

    const Vec3 from = std::exchange(smoke.position, source_of(smoke));
    const sSmokeLook& look = LOOKS[static_cast<size_t>(smoke.kind)];
    const bool burning = look.burns && (smoke.kind != SmokeKind::Column || smoke.age < FLAME_SECONDS);
    emit_smoke(smoke, look, from, burning);
    sound_fire(smoke, burning);
    if (burning)
        emit_flames(smoke, look, from);
}

}  // namespace

Handle smoke_create(Handle owner, const sSmokeSettings& settings)
{
    sSmoke* smoke = make_room() ? obj_create<sSmoke>(form_Smoke) : nullptr;
    if (!smoke)
        return 0;
    smoke->owner = owner;
    smoke_configure(smoke->handle, settings);
    return smoke->handle;
}

bool smoke_configure(Handle handle, const sSmokeSettings& settings)
{
    constexpr float LEAST_SIZE = 0.1f;
    sSmoke* smoke = obj_as<sSmoke>(handle, form_Smoke);
    if (!smoke)
        return false;
    smoke->offset = settings.position;
    smoke->kind = std::min(settings.kind, SmokeKind::Column);
    smoke->seconds_left = settings.lifetime;
    smoke->size = std::max(settings.size, LEAST_SIZE);
    smoke->final_size = settings.final_size;
    smoke->spacing = std::clamp(settings.spacing, THICKEST, THINNEST);
    smoke->position = source_of(*smoke);
    return true;
}

void smoke_set_param(Handle handle, float seconds)
{
    if (sSmoke* smoke = obj_as<sSmoke>(handle, form_Smoke))
        smoke->seconds_left = seconds;
}

void smoke_detach(Handle smoke)
{
    if (obj_as<sSmoke>(smoke, form_Smoke))
        obj_delete(smoke);
}

void smokes_detach_owner(Handle owner)
{
    smokes.for_each([&](const sSmoke& smoke) {
        if (owner && smoke.owner == owner)
            obj_delete(smoke.handle);
    });
}

bool smoke_register()
{
    return world_register()
           && form_define<sSmoke>(form_Smoke, "Smoke", form_World,
                                  {method<smoke_construct>(MSG_CONSTRUCT), method<smoke_destroy>(MSG_DESTROY)});
}

void smokes_update()
{
    smokes.for_each(smoke_step);
}

void smokes_tidy()
{
    smokes.delete_all();
}
