// `Smoke_Trail` and `Rocket Glow`, for things that fly on a flame.
#include "Source/Object/Effects/Trails.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Puffs.h"
#include "Source/Object/Effects/Ribbons.h"

namespace {

constexpr size_t MAX_OF_EACH_FORM = 128;
constexpr float FLICKER = 0.2f;
constexpr float LEAST_GLOW_PIXELS = 3.5f;
constexpr float FIRE_STAGE = 0.35f;
constexpr float CORE_SHARE = 0.5f, FIRE_SHARE = 0.5f;  // of the glow's radius
constexpr Colour CORE_COLOUR = 0xFFFFF6DC;

struct sTrailLook {
    sRibbonStyle ribbon;
    sPuffStyle puff;  // at each joint: from behind, the ribbon itself is not seen
    float glow_radius;
    Colour glow_colour;
    float flame_length;
};

// By TrailKind.
constexpr sTrailLook LOOKS[] = {
    {{2.8f, 0.22f, 1.7f, 0xC0B4B0AA, 0.05f},
     {Sprite::Smoke, 2.0f, 0.4f, 1.7f, 0x68B4B0AA, 0x10B4B0AA, 0.3f, 2.0f},
     1.1f,
     0xD0FF9A3C,
     3.0f},
    {{5.0f, 0.28f, 2.6f, 0xD8DCDCDC, 0.05f},
     {Sprite::Smoke, 3.2f, 0.5f, 2.4f, 0x70DCDCDC, 0x10DCDCDC, 0.3f, 2.0f},
     1.5f,
     0xD0FFB860,
     4.0f},
    {{2.5f, 0.25f, 1.3f, 0xB0F4F0EC, 0.07f},
     {Sprite::Smoke, 2.5f, 0.4f, 1.6f, 0x80F4F0EC, 0x10F4F0EC, 0.4f, 2.0f, 0.12f},
     2.2f,
     0xE0FFC884,
     0.0f},
};

struct sFollower : sWorld {
    Handle owner;
    Vec3 offset;
    const sTrailLook* look;
    float seconds_left;
    sRibbonHead head;  // of a trail
};

EffectList<sFollower> trails, glows;

template <EffectList<sFollower>& LIST>
void follower_construct(sFollower& follower)
{
    effect_construct(follower);
    follower.look = LOOKS;
    LIST.add(follower);
}

template <EffectList<sFollower>& LIST>
void follower_destroy(sFollower& follower)
{
    LIST.remove(follower);
    form_send(follower, form_World, MSG_DESTROY);
}

template <EffectList<sFollower>& LIST>
bool define_follower(Handle& form, const char* name)
{
    return world_register()
           && form_define<sFollower>(
               form, name, form_World,
               {method<follower_construct<LIST>>(MSG_CONSTRUCT), method<follower_destroy<LIST>>(MSG_DESTROY)});
}

Handle create_follower(Handle form, Handle owner_handle, TrailKind kind, float seconds, const Vec3& offset)
{
    const sWorld* owner = world_object(owner_handle);
    sFollower* follower = owner ? obj_create<sFollower>(form) : nullptr;
    if (!follower)
        return 0;
    follower->owner = owner_handle;
    follower->offset = offset;
    follower->look = &LOOKS[static_cast<size_t>(kind)];
    follower->seconds_left = seconds;
    follower->head.joint = follower->position = effect_point_on(*owner, offset);
    return follower->handle;
}

// False when it is over.
bool follow(sFollower& follower)
{
    const sWorld* owner = world_object(follower.owner);
    follower.seconds_left -= frame_clock.frame_time;
    if (!owner || follower.seconds_left < 0.0f)
        return false;
    follower.position = effect_point_on(*owner, follower.offset);
    follower.matrix.rotation = owner->matrix.rotation;
    return true;
}

void trail_step(sFollower& trail)
{
    if (!follow(trail)) {
        ribbon_finish(trail.head, trail.look->ribbon, trail.position);
        obj_delete(trail.handle);
    } else if (ribbon_extend(trail.head, trail.look->ribbon, trail.position)) {
        puff_create(trail.look->puff, {.position = trail.position,
                                       .velocity = puffs_wind() + cosmetic_in_sphere(1.0f),
                                       .rank = PuffRank::Lasting});
    }
}

void glow_step(sFollower& glow)
{
    if (!follow(glow))
        obj_delete(glow.handle);
}

void draw_glow(const sFollower& glow)
{
    const sTrailLook& look = *glow.look;
    const float flicker = cosmetic_between(1.0f - FLICKER, 1.0f + FLICKER);
    const float radius =
        std::max(look.glow_radius, sprite_radius_of_pixels(glow.position, LEAST_GLOW_PIXELS)) * flicker;
    // Added light alone would be lost against a bright sky.
    sprite_add({Sprite::Fireball, glow.position, radius * FIRE_SHARE, COLOUR_WHITE, 0, FIRE_STAGE});
    sprite_add({Sprite::Glow, glow.position, radius, look.glow_colour});
    sprite_add({Sprite::Star, glow.position, radius * CORE_SHARE, CORE_COLOUR});
    if (look.flame_length > 0.0f) {
        const Vec3 tip = glow.position - glow.matrix.rotation.forward * (look.flame_length * flicker);
        const float width = look.ribbon.start_radius * 2;
        streak_add(Sprite::Beam, {tip, width, look.glow_colour}, {glow.position, width, CORE_COLOUR});
    }
}

}  // namespace

Handle smoke_trail_create(Handle owner, TrailKind kind, float seconds, const Vec3& offset)
{
    return trails.size() < MAX_OF_EACH_FORM ? create_follower(form_Smoke_Trail, owner, kind, seconds, offset) : 0;
}

Handle rocket_glow_create(Handle owner, TrailKind kind, float seconds, const Vec3& offset)
{
    return glows.size() < MAX_OF_EACH_FORM ? create_follower(form_Rocket_Glow, owner, kind, seconds, offset) : 0;
}

bool smoke_trail_register()
{
    return define_follower<trails>(form_Smoke_Trail, "Smoke_Trail");
}

bool rocket_glow_register()
{
    return define_follower<glows>(form_Rocket_Glow, "Rocket Glow");
}

void smoke_trails_update()
{
    trails.for_each(trail_step);
    glows.for_each(glow_step);
}

void smoke_trails_draw()
{
    trails.for_each([](const sFollower& trail) { ribbon_draw_head(trail.head, trail.look->ribbon, trail.position); });
    glows.for_each(draw_glow);
}

void smoke_trails_tidy()
{
    trails.delete_all();
    glows.delete_all();
}
