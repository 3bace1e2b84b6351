// What is seen of a gun: its flash, and `Shell Cases`.
#include "Source/Object/Effects/Gunfire.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Puffs.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/Mobile.h"

namespace {

constexpr float FLASH_SECONDS = 0.05f;
constexpr float SAME_MUZZLE = 1.0f;  // metres
constexpr float TONGUE_RADII = 6.0f, GLOW_RADII = 3.0f, STAR_RADII = 2.0f;
constexpr float LEAST_FLASH_PIXELS = 1.2f;
constexpr Colour FLASH_CORE = 0xFFFFEEB8, FLASH_RIM = 0xFFFF9830, FLASH_GLOW = 0x70FF9830;
constexpr float GUN_SMOKE_SPEED = 12.0f;
constexpr sPuffStyle GUN_SMOKE = {Sprite::Smoke, 0.8f, 0.8f, 3.0f, 0x50C8C4BC, 0x08C8C4BC, 0.5f, 3.0f};

constexpr Colour BRASS = 0xFFE0B458;
constexpr sPuffStyle SHELL_CASE = {Sprite::Chip, 1.5f, 0.11f, 0.11f, BRASS, BRASS, -GRAVITY, 0.3f};

// In the owner's frame.
struct sMuzzleFlash {
    Handle owner;
    Vec3 position, direction;
    float size;
    float seconds_left;
};

std::vector<sMuzzleFlash> flashes;

struct sShellCases : sWorld {
    float capacity;
    float in_air;  // as it was at that time
    float time;
};

void draw_flash(const sMuzzleFlash& flash, const sWorld& owner)
{
    const Vec3 muzzle = effect_point_on(owner, flash.position);
    const float radius = std::max(flash.size, sprite_radius_of_pixels(muzzle, LEAST_FLASH_PIXELS));
    const Vec3 tongue = flash.direction * owner.matrix.rotation * (flash.size * TONGUE_RADII);
    const auto variant = static_cast<u8>(cosmetic_rand.next());
    streak_add(Sprite::Beam, {muzzle + tongue, flash.size, FLASH_RIM}, {muzzle, flash.size, FLASH_CORE});
    sprite_add({Sprite::Glow, muzzle, radius * GLOW_RADII, FLASH_GLOW});
    sprite_add({Sprite::Star, muzzle, radius * STAR_RADII, FLASH_CORE, variant});
}

}  // namespace

void muzzle_flash_create(Handle handle, const Vec3& position, const Vec3& direction, float size)
{
    const sWorld* owner = world_object(handle);
    if (!owner)
        return;
    const Mat3 to_local = mat3_transposed(owner->matrix.rotation);
    const Vec3 muzzle = (position - owner->position) * to_local;
    std::erase_if(flashes, [&](const sMuzzleFlash& flash) {
        return flash.owner == handle && vec3_length(flash.position - muzzle) < SAME_MUZZLE;
    });
    // This frame's time has yet to be taken off, and it must be seen once however long that is.
    flashes.push_back({handle, muzzle, direction * to_local, size * cosmetic_between(0.75f, 1.25f),
                       FLASH_SECONDS + frame_clock.frame_time});
    puff_create(GUN_SMOKE, {.position = position,
                            .velocity = object_velocity(*owner) + direction * (GUN_SMOKE_SPEED * size),
                            .scale = size,
                            .rank = PuffRank::Lasting});
}

void muzzle_flashes_update()
{
    for (sMuzzleFlash& flash : flashes)
        flash.seconds_left -= frame_clock.frame_time;
    std::erase_if(flashes, [](const sMuzzleFlash& flash) { return flash.seconds_left <= 0.0f; });
}

void muzzle_flashes_draw()
{
    for (const sMuzzleFlash& flash : flashes) {
        if (const sWorld* owner = world_object(flash.owner))
            draw_flash(flash, *owner);
    }
}

void muzzle_flashes_tidy()
{
    flashes = {};
}

Handle shell_case_eject(u32 capacity)
{
    sShellCases* cases = obj_create<sShellCases>(form_Shell_Cases);
    if (!cases)
        return 0;
    cases->capacity = static_cast<float>(capacity);
    return cases->handle;
}

void shell_case_emit(Handle emitter, const Vec3& position, const Vec3& velocity, float speed)
{
    sShellCases* cases = obj_as<sShellCases>(emitter, form_Shell_Cases);
    if (!cases)
        return;
    const float elapsed = game_state.sim_time - std::exchange(cases->time, game_state.sim_time);
    cases->in_air = std::max(cases->in_air - cases->capacity * elapsed / SHELL_CASE.seconds, 0.0f);
    if (cases->in_air + 1.0f > cases->capacity)
        return;
    cases->in_air += 1.0f;
    puff_create(SHELL_CASE, {.position = position,
                             .velocity = velocity + (cosmetic_in_sphere(1.0f) - AXIS_Y) * (speed / 2),
                             .floor = ground_height_at(position.x, position.z),
                             .rank = PuffRank::Lasting});
}

bool shell_cases_register()
{
    return world_register()
           && form_define<sShellCases>(form_Shell_Cases, "Shell Cases", form_World,
                                       {method<effect_construct>(MSG_CONSTRUCT)});
}
