// The sound of a helicopter's engines: from outside, and for the player's also from the cockpit.
#include "Source/Object/Heli/EngineSound.h"

#include "Source/Audio/Ambient.h"
#include "Source/Audio/Voices.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/View/Camera.h"

namespace {

constexpr float PLAYER_PRIORITY = 1.0f, OTHER_PRIORITY = 0.8f;

struct sEngineVolumes {
    float interior, exterior;
};

sEngineVolumes engine_volumes(const sHelis& heli)
{
    const sMobileCamera* camera = main_camera_object();
    const bool inside = camera && camera->is_inside();
    const bool watching_player =
        camera && (camera->is_orbiting() ? camera->orbit_target : camera->follow) == player_heli;
    if (heli_is_heard_from_cabin(heli))
        return {game_options.effects_volume, 0.0f};
    return {0.0f, inside || watching_player ? game_options.rotor_volume * game_options.effects_volume
                                            : game_options.effects_volume};
}

// From the cockpit, a damaged engine is heard to run rough.
SampleHandle interior_run_sample(const sHelis& heli)
{
    const bool damaged = heli_component_damage(heli, Component::LeftEngine) >= DamageLevel::Moderate
                         || heli_component_damage(heli, Component::RightEngine) >= DamageLevel::Moderate;
    return sound_effect(damaged ? FX_ENGINE_DAMAGED_IN : FX_ENGINE_RUNNING_IN);
}

sSoundRequest interior_request(const sHelis& heli, float volume)
{
    return {.object = heli.handle, .flags = VOICE_AT_LISTENER, .volume = volume, .priority = PLAYER_PRIORITY};
}

// The running loop changes when an engine is damaged, or mended.
void follow_engine_damage(sHelis& heli, float volume)
{
    const SampleHandle playing = sound_voice_sample(heli.sound.interior), wanted = interior_run_sample(heli);
    const bool runs = playing == sound_effect(FX_ENGINE_RUNNING_IN) || playing == sound_effect(FX_ENGINE_DAMAGED_IN);
    if (!runs || playing == wanted)
        return;
    sSoundRequest request = interior_request(heli, volume);
    request.sample = wanted;
    request.loop = true;
    heli.sound.interior = sound_start_voice_3d(heli.sound.interior, request);
}

// `request` holds what all of the voice's samples share.
void play_on_voice(GameVoice& voice, sSoundRequest request, const sEngineSamples& samples, EngineState command)
{
    const auto queue = [&](SampleHandle sample, bool loop, u32 more_flags) {
        sSoundRequest next = request;
        next.sample = sample;
        next.loop = loop;
        next.flags |= more_flags;
        voice = sound_start_voice_3d_params(voice, next);
    };
    if (command == EngineState::Starting)
        queue(samples.start, false, VOICE_EVEN_IF_INAUDIBLE);
    if (command == EngineState::Starting || command == EngineState::Running)
        queue(samples.run, true, 0);
    else if (command == EngineState::Stopping)
        queue(samples.stop, false, 0);
    else if (sound_voice_sample(voice) != samples.stop)
        sound_voice_stop(voice);
}

}  // namespace

bool heli_is_heard_from_cabin(const sHelis& heli)
{
    const sMobileCamera* camera = main_camera_object();
    return heli.is_player() && camera && camera->is_inside();
}

void heli_load_engine_sounds(sHelis& heli)
{
    const sEngineSoundNames& names = heli.type->sounds;
    heli.sound.samples = {ambient_sound_load(names.start), ambient_sound_load(names.run),
                          ambient_sound_load(names.stop)};
}

void heli_free_engine_sounds(sHelis& heli)
{
    sound_voice_free(heli.sound.interior);
    sound_voice_free(heli.sound.exterior);
}

void heli_play_engine_sound(sHelis& heli, EngineState command)
{
    const sEngineVolumes volumes = engine_volumes(heli);
    const float priority = heli.is_player() ? PLAYER_PRIORITY : OTHER_PRIORITY;
    if (heli.is_player()) {
        const sEngineSamples interior = {sound_effect(FX_ENGINE_WINDUP_IN), interior_run_sample(heli),
                                         sound_effect(FX_ENGINE_WINDDOWN_IN)};
        play_on_voice(heli.sound.interior, interior_request(heli, volumes.interior), interior, command);
    }
    play_on_voice(heli.sound.exterior, {.object = heli.handle, .volume = volumes.exterior, .priority = priority},
                  heli.sound.samples, command);
}

void heli_set_engine_volumes(sHelis& heli)
{
    const sEngineVolumes volumes = engine_volumes(heli);
    if (heli.is_player())
        follow_engine_damage(heli, volumes.interior);
    sound_voice_set_volume(heli.sound.interior, volumes.interior);
    sound_voice_set_volume(heli.sound.exterior, volumes.exterior);
}
