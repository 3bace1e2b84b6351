// What the player hears of the helicopter and the air about it, besides its engines: the rotor shuddering, the blades
// slapping in their own downwash, the wind buffeting the canopy, and the wind that blows outside.
#include "Source/Object/Heli/Vorlak/FlightSounds.h"

#include <algorithm>
#include <cmath>

#include "SDK/Environment/Wind.h"
#include "Source/Audio/Voices.h"
#include "Source/Object/Heli/EngineSound.h"
#include "Source/Object/Heli/Vorlak/FlightStep.h"
#include "Source/View/Camera.h"
#include "Source/World/Ground.h"

namespace {

// Of the effects volume, against the engines' own loop.
constexpr float SHUDDER_VOLUME = 0.8f, SLAP_VOLUME = 0.9f, BUFFET_VOLUME = 1.0f;
constexpr float OVERTORQUE_SHUDDER = 0.45f;  // a sound rotor, driven past its limit, shudders less
constexpr float PRIORITY = 1.0f;             // as high as the player's engines: the world's sounds give way
constexpr float TURNING_ROTOR = 0.3f;        // of its speed, below which it neither shudders nor slaps
// The wind is heard even when it is still, and louder by this share for each metre a second that it blows.
constexpr float WIND_VOLUME = 0.8f, STILL_WIND = 0.5f, WIND_GAIN = 0.15f;
// The buffeting grows from nothing to its loudest over these: shares of the greatest speed, and metres a second down.
constexpr float BUFFET_SPEED_FROM = 0.7f, BUFFET_SPEED_TO = 1.0f;
constexpr float BUFFET_SINK_FROM = 10.0f, BUFFET_SINK_TO = 20.0f;

struct sFlightSounds {
    GameVoice shudder, slap_inside, slap_outside, buffet, wind;
};

sFlightSounds sounds;

bool damaged_but_working(const sVorlak& heli, Component component)
{
    const DamageLevel level = heli_component_damage(heli, component);
    return level == DamageLevel::Light || level == DamageLevel::Moderate;
}

bool rotor_turns(const sVorlak& heli)
{
    return heli.engines.rotor_speed > TURNING_ROTOR && !is_destroyed(heli, Component::Rotor1);
}

// A damaged rotor, or the limit warning.
float shudder(const sVorlak& heli)
{
    const bool damaged = damaged_but_working(heli, Component::RotorAssembly)
                         || damaged_but_working(heli, Component::Rotor1)
                         || damaged_but_working(heli, Component::Rotor2);
    if (!rotor_turns(heli))
        return 0.0f;
    return damaged ? SHUDDER_VOLUME : heli.engines.torque > TORQUE_WARNING ? OVERTORQUE_SHUDDER : 0.0f;
}

float slap(const sVorlak& heli)
{
    return rotor_turns(heli) ? SLAP_VOLUME * heli.flight_model.vortex_share : 0.0f;
}

// Flown fast, or sinking fast.
float buffet(const sVorlak& heli)
{
    const Vec3& velocity = heli.velocity;
    const float speed = std::hypot(velocity.x, velocity.z) / easyheli_data.max_speed;
    return BUFFET_VOLUME
           * std::max(ramp_between(speed, BUFFET_SPEED_FROM, BUFFET_SPEED_TO),
                      ramp_between(-velocity.y, BUFFET_SINK_FROM, BUFFET_SINK_TO));
}

// Heard in the open, where one of the flight's views is outside the cabin; a frozen camera hears nothing of it.
float wind(bool in_cabin)
{
    const sMobileCamera* camera = main_camera_object();
    if (!camera || !world_env || in_cabin || camera->view_mode < ViewMode::Chase)
        return 0.0f;
    Vec3 drift;
    const float speed = wind_at(*world_env, camera->position, drift, false);
    return WIND_VOLUME * std::min(STILL_WIND + WIND_GAIN * speed, 1.0f);
}

// Goes on at that share of the effects volume, or ends at 0.
void hold_loop(GameVoice& voice, SoundEffect effect, float share, sSoundRequest request)
{
    if (share <= 0.0f)
        return sound_voice_free(voice);
    request.sample = sound_effect(effect);
    request.volume = share * game_options.effects_volume;
    request.priority = PRIORITY;
    request.loop = true;
    voice = sound_start_voice_3d(voice, request);
}

}  // namespace

void vorlak_flight_sounds_update(const sVorlak& heli)
{
    const bool alive = heli.is_alive(), in_cabin = heli_is_heard_from_cabin(heli);
    // Those of the cabin are heard only there; the slap of the blades carries, and is heard outside from the
    // helicopter.
    const float cabin = alive && in_cabin ? 1.0f : 0.0f;
    const sSoundRequest flat = {.object = heli.handle, .flags = VOICE_FLAT};
    hold_loop(sounds.shudder, FX_ROTOR_VIBRATION, cabin * shudder(heli), flat);
    hold_loop(sounds.buffet, FX_WIND_BUFFETING, cabin * buffet(heli), flat);
    const float blades = alive ? slap(heli) : 0.0f;
    hold_loop(sounds.slap_inside, FX_CAVITATION, cabin * blades, flat);
    hold_loop(sounds.slap_outside, FX_CAVITATION, (1.0f - cabin) * blades, {.object = heli.handle});
    hold_loop(sounds.wind, FX_WIND_BLOWING, wind(in_cabin), {.flags = VOICE_FLAT});
}

void vorlak_flight_sounds_stop()
{
    for (GameVoice* voice : {&sounds.shudder, &sounds.slap_inside, &sounds.slap_outside, &sounds.buffet, &sounds.wind})
        sound_voice_free(*voice);
}
