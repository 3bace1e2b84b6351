// What a projectile meets on its way, and what comes of it.
#include "Source/Object/Weapons/Impact.h"

#include "Source/Audio/Voices.h"
#include "Source/Object/Weapons/Blastwave.h"
#include "Source/View/Craters.h"
#include "Source/View/DynamicLights.h"
#include "Source/View/MainCamera.h"
#include "Source/World/Ground.h"

namespace {

// Metres. A smaller blast is a crack without a flash.
constexpr float SMALLEST_LOUD_BLAST = 6.0f;
constexpr sSoundRange BLAST_HEARD = {150.0f, 5000.0f};
constexpr sSoundRange RICOCHET_HEARD = {15.0f, 300.0f};
constexpr i32 FLASH_BRIGHTNESS = 6;

void show_explosion(const sWeaponType& kind, const Vec3& position, Impact impact)
{
    explode_look(kind.explosion, position, impact, kind.explosion_scale);
    if (kind.blast.radius < SMALLEST_LOUD_BLAST) {
        sound_play_ranged({.sample = sound_effect_between(FX_RICOCHET_1, FX_RICOCHET_5), .position = position},
                          RICOCHET_HEARD);
        return;
    }
    sound_play_ranged({.sample = sound_effect_between(FX_EXPLODE_1, FX_EXPLODE_5), .position = position}, BLAST_HEARD);
    if (effect_visible_from_camera(position))
        dynlight_create(0, position, DynLightKind::ExplosionFlash, FLASH_BRIGHTNESS);
}

bool digs_crater(const sBlastType& blast, const Vec3& position)
{
    return blast.crater && ground_covers(position.x, position.z) && impact_on_terrain(position) == Impact::Ground
           && position.y - ground_height_at(position.x, position.z) < blast.radius / 2;
}

}  // namespace

void weapon_strike(const sWeapon& weapon, const sHit& hit)
{
    const sWeaponType& kind = weapon.kind();
    if (!weapon.is_remote_copy()) {
        handle_send(hit.object, MSG_WORLD_123, weapon.type, vec3_normalize(weapon.velocity), weapon.owner, kind.damage);
        blastwave_create(weapon.position, kind.blast, weapon.owner);
    }
    show_explosion(kind, weapon.position, hit.impact);
    if (digs_crater(kind.blast, weapon.position))
        crater_create(weapon.position);
}
