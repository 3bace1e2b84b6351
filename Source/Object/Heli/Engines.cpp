// A helicopter's engines and fuel.
#include "Source/Object/Heli/Engines.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Audio/Radio.h"
#include "Source/Core/Reports.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Heli/EngineSound.h"
#include "Source/Object/Heli/Vorlak/Components.h"

namespace {

constexpr float SMOKE_AFTER_STOPPING = 60.0f;  // seconds
using enum EngineState;

constexpr float POWER_CHANGE = 0.125f;  // a second
constexpr float ROTOR_DRAG = 0.2f;      // of its speed, a second
constexpr float FUEL_TO_START = 10.0f;
constexpr u32 FUEL_CHECK_FRAMES = 64, FUEL_CHECK_PHASE = 42;
// By EngineState, in the world log's line of the player's engines.
constexpr const char* STATE_WORDS[] = {"are off", "start", "run", "stop"};

bool command_fits(EngineState state, EngineState command)
{
    return command == Off || command == Running || (command == Starting && state == Off)
           || (command == Stopping && state == Running);
}

bool crew_starts_engines(const sHelis& heli)
{
    radio_say(PilotCall::StartEngines);
    if (heli.fuel < FUEL_TO_START || is_destroyed(heli, Component::RotorAssembly) || vorlak_has_lost_engines(heli))
        return false;
    radio_say(is_destroyed(heli, Component::LeftEngine)    ? OfficerCall::StartingEnginesLeftOnly
              : is_destroyed(heli, Component::RightEngine) ? OfficerCall::StartingEnginesRightOnly
                                                           : OfficerCall::StartingEngines);
    return true;
}

// The rotor is driven up at once, but runs down by itself.
void turn_rotor(sHeliEngines& engines)
{
    const float coasting = engines.rotor_speed - ROTOR_DRAG * engines.rotor_speed * frame_clock.frame_time;
    engines.rotor_speed = std::max(engines.power, std::min(coasting, 1.0f));
}

void heli_engines_off_step(sHelis& heli)
{
    float& delay = heli.engines.start_delay;
    if (delay <= 0.0f)
        return;
    delay = std::max(delay - frame_clock.frame_time, 0.0f);
    if (delay == 0.0f)
        obj_send(heli, Set_Engines, Starting);
}

void heli_engines_starting_step(sHelis& heli)
{
    heli.engines.power += POWER_CHANGE * frame_clock.frame_time;
    if (heli.engines.power > 1.0f)
        obj_send(heli, Set_Engines, Running);
}

void heli_engines_stopping_step(sHelis& heli)
{
    heli.engines.power -= POWER_CHANGE * frame_clock.frame_time;
    if (heli.engines.power < 0.0f)
        obj_send(heli, Set_Engines, Off);
}

}  // namespace

void heli_engine_command(sHelis& heli, EngineState command)
{
    if (!command_fits(heli.engines.state, command))
        return;
    if (heli.is_player() && command == Starting && !crew_starts_engines(heli))
        return;
    if (heli.is_player() && command == Stopping)
        radio_say(PilotCall::StopEngines);
    heli_play_engine_sound(heli, command);

    heli.engines.state = command;
    if (heli.is_player())
        world_log("The player's engines {}", STATE_WORDS[static_cast<size_t>(command)]);
    if (command == Running)
        heli.engines.power = 1.0f;
    if (command == Off) {
        heli.engines.power = 0.0f;
        for (Handle& smoke : heli.smoke)
            smoke_set_param(std::exchange(smoke, 0), SMOKE_AFTER_STOPPING);
    }
    if (heli.is_mirrored_from_here())
        net_send(sNetEngines{.heli = heli.handle, .command = static_cast<u32>(command)});
}

void heli_receive_engine_command(sHelis& heli, const sNetEngines& message)
{
    obj_send(heli, Set_Engines, static_cast<EngineState>(message.command));
}

void heli_engines_step(sHelis& heli)
{
    switch (heli.engines.state) {
    case Off: heli_engines_off_step(heli); break;
    case Starting: heli_engines_starting_step(heli); break;
    case Running: break;
    case Stopping: heli_engines_stopping_step(heli); break;
    }
    turn_rotor(heli.engines);
}

void heli_burn_fuel(sHelis& heli)
{
    heli.fuel = std::max(heli.fuel - frame_clock.frame_time * heli.engines.power, 0.0f);
    if (heli.fuel == 0.0f && heli.engines_running() && frame_clock.frame_number % FUEL_CHECK_FRAMES == FUEL_CHECK_PHASE)
        obj_send(heli, Set_Engines, Stopping);
}
