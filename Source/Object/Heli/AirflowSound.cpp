// The rush of air past the player's cabin, which rises with the speed and tells fast flight from a hover.
#include "Source/Object/Heli/AirflowSound.h"

#include <algorithm>

#include "Source/Audio/SoundEffects.h"
#include "Source/Audio/Voices.h"
#include "Source/View/Camera.h"

namespace {

constexpr float QUIET_BELOW = 10.0f;  // metres a second: slower, the rotor's own wash is all there is
constexpr float LOUDEST_AT = 70.0f;   // metres a second

float airflow_volume(const sHelis& heli)
{
    const sMobileCamera* camera = main_camera_object();
    if (!heli.is_player() || !camera || !camera->is_inside())
        return 0.0f;
    const float speed = vec3_length(heli.velocity);
    return std::clamp((speed - QUIET_BELOW) / (LOUDEST_AT - QUIET_BELOW), 0.0f, 1.0f) * game_options.effects_volume;
}

}  // namespace

void heli_play_airflow(sHelis& heli)
{
    GameVoice& voice = heli.sound.airflow;
    const float volume = airflow_volume(heli);
    if (volume <= 0.0f) {
        sound_voice_free(voice);
        return;
    }
    voice = sound_start_voice_3d(
        voice, {.object = heli.handle, .sample = sound_effect(FX_WIND_BLOWING), .flags = VOICE_FLAT, .loop = true});
    sound_voice_set_volume(voice, volume);
}

void heli_free_airflow(sHelis& heli)
{
    sound_voice_free(heli.sound.airflow);
}
