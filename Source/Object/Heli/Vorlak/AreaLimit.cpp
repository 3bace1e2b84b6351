// What becomes of a Vorlak that leaves the playing area.
#include "Source/Object/Heli/Vorlak/AreaLimit.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/Settings.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/Launch.h"

namespace {

constexpr float AREA_LIMIT = 15000.0f;  // from the origin, along either axis
constexpr float FROZEN_ENGINE_DAMAGE = 400.0f;
constexpr float MISSILE_INTERVAL = 10.0f;

void freeze_engines(sVorlak& heli)
{
    if (sVorlakDamage* damage = vorlak_damage(heli)) {
        (*damage)[Component::LeftEngine].amount = (*damage)[Component::RightEngine].amount = FROZEN_ENGINE_DAMAGE;
        vorlak_component_update(heli, Component::LeftEngine, 0);
        vorlak_component_update(heli, Component::RightEngine, 0);
    }
}

}  // namespace

void vorlak_enforce_area_limit(sVorlak& heli)
{
    const bool outside = std::max(std::abs(heli.position.x), std::abs(heli.position.z)) > AREA_LIMIT;
    if (!outside || !player_heli || !heli.is_alive())
        return;
    if (game_settings.area == Area::Sib) {
        freeze_engines(heli);
    } else if ((heli.time_outside += frame_clock.frame_time) > MISSILE_INTERVAL) {
        heli.time_outside = 0.0f;
        vorlak_fire_guided(heli.handle);
    }
}
