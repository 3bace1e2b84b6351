#include "Source/Object/Heli/Vorlak/CockpitDamage.h"

#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Instruments.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Object/Heli/Engines.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/World/Random.h"

namespace {

using enum DamageLevel;

constexpr u32 EXPOSED_INSTRUMENTS = 0x3;

struct sLampCause {
    Lamp lamp;
    Component component;
    DamageLevel level;
};

constexpr sLampCause LAMP_CAUSES[] = {
    {Lamp::LeftEngine, Component::LeftEngine, Light},
    {Lamp::RightEngine, Component::RightEngine, Light},
    {Lamp::Radar, Component::Radar, Moderate},
    {Lamp::Navigation, Component::Navigation, Light},
    {Lamp::Ecm, Component::EcmRwr, Light},
    {Lamp::LeftEngineWarning, Component::LeftEngine, Moderate},
    {Lamp::RightEngineWarning, Component::RightEngine, Moderate},
    {Lamp::Transmission, Component::Transmission, Moderate},
    {Lamp::Hydraulics, Component::Hydraulics, Moderate},
    {Lamp::LeftEngineOut, Component::LeftEngine, Severe},
    {Lamp::RightEngineOut, Component::RightEngine, Severe},
};

bool toss()
{
    return cosmetic_rand.unit() < 0.5f;
}

}  // namespace

void vorlak_cockpit_lamps(const sHelis& heli)
{
    if (!heli.is_player())
        return;
    for (const sLampCause& cause : LAMP_CAUSES)
        cockpit_set_lamp(cause.lamp, heli_component_damage(heli, cause.component) >= cause.level);
    cockpit_set_lamp(Lamp::Gun, heli_component_damage(heli, Component::Gun) >= Moderate
                                    || is_destroyed(heli, Component::Hydraulics));
    cockpit_set_lamp(Lamp::LowFuel, heli.type && heli_is_low_on_fuel(heli));
}

void vorlak_hud_rule(const sHelis& heli)
{
    if (heli.is_player() && toss())
        cockpit_set_damage(heli_component_damage(heli, Component::Hud));
}

void vorlak_cockpit_rule(const sHelis& heli)
{
    if (!heli.is_player())
        return;
    const DamageLevel level = heli_component_damage(heli, Component::Cockpit);
    for (u32 display = 0; display < MFD_COUNT; ++display) {
        if (toss())
            mfd_set_damage(level, display);
    }
    cockpit_damage_instruments(level, EXPOSED_INSTRUMENTS);
}

void vorlak_repair_cockpit(const sHelis& heli)
{
    if (!heli.is_player())
        return;
    for (u32 display = 0; display < MFD_COUNT; ++display)
        mfd_set_damage(None, display);
    cockpit_set_damage(None);
    cockpit_damage_instruments(None, ALL_INSTRUMENTS);
}
