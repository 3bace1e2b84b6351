#include "Source/Audio/Weather.h"

#include "Source/Audio/Voices.h"

namespace {

GameVoice rain_voice;

}  // namespace

void weather_sound_update(bool raining)
{
    if (raining)
        rain_voice =
            sound_start_voice_3d(rain_voice, {.sample = sound_effect(FX_RAIN), .flags = VOICE_FLAT, .loop = true});
    else
        weather_sound_tidy();
}

void weather_sound_tidy()
{
    sound_voice_free(rain_voice);
}
