// What the cockpit shows of the player's helicopter: the readings, the stick, the lamps and the damage that it feeds.
#include "Source/Cockpit/HeliFeed.h"

#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Instruments.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Object/Heli/Engines.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/Object/Heli/Vorlak/FlightControls.h"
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

void follow_heli(const sHelis& heli, const sCockpitReadings& readings, float collective)
{
    cockpit_set_readings(readings);
    cockpit_set_lamp(Lamp::OverTorque, readings.torque > TORQUE_LIMIT);
    if (sInstrumentState* state = cockpit_instrument_state()) {
        state->velocity = heli.velocity;
        state->attitude = heli.angles;
        state->altitude = std::max(heli.height(), 0.0f);
        state->gear_up = heli.gear_up;
        state->collective = collective;
    }
}

void show_stick(const sFlightInput& input)
{
    if (sInstrumentState* state = cockpit_instrument_state()) {
        state->stick_pitch = input.pitch;
        state->stick_roll = input.roll;
        state->pedals = input.pedals;
    }
}

void vorlak_cockpit_lamps(const sHelis& heli)
{
    if (!heli.is_player())
        return;
    for (const sLampCause& cause : LAMP_CAUSES)
        cockpit_set_lamp(cause.lamp, heli_component_damage(heli, cause.component) >= cause.level);
    cockpit_set_lamp(Lamp::Gun, heli_component_damage(heli, Component::Gun) >= Moderate
                                    || is_destroyed(heli, Component::Hydraulics));
    cockpit_set_lamp(Lamp::LowFuel, heli.low_on_fuel());
}

void show_hud_hit(const sHelis& heli)
{
    if (heli.is_player() && toss())
        cockpit_set_damage(heli_component_damage(heli, Component::Hud));
}

void show_cockpit_hit(const sHelis& heli)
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

void show_repair(const sHelis& heli)
{
    if (!heli.is_player())
        return;
    for (u32 display = 0; display < MFD_COUNT; ++display)
        mfd_set_damage(None, display);
    cockpit_set_damage(None);
    cockpit_damage_instruments(None, ALL_INSTRUMENTS);
}

}  // namespace

void cockpit_take_feed()
{
    cockpit_feed = {follow_heli, show_stick, vorlak_cockpit_lamps, show_hud_hit, show_cockpit_hit, show_repair};
}
