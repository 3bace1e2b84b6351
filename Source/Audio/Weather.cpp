// What the weather sounds like: rain drums on the canopy while it falls, and thunder rolls now and then.
#include "Source/Audio/Weather.h"

#include <utility>

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Audio/Voices.h"
#include "Source/World/Random.h"

namespace {

// Seconds: the first clap comes soon after the rain sets in, and the others at longer, random intervals.
constexpr float FIRST_THUNDER_FROM = 3.0f, FIRST_THUNDER_TO = 10.0f;
constexpr float THUNDER_FROM = 15.0f, THUNDER_TO = 45.0f;
// Of the effects volume: some storms are farther off than others.
constexpr float FAINTEST_THUNDER = 0.5f;

struct sWeatherSounds {
    GameVoice rain, thunder;
    bool raining;
    float thunder_in;  // seconds
};

sWeatherSounds weather;

float seconds_between(float from, float to)
{
    return from + (to - from) * cosmetic_rand.unit();
}

void rumble()
{
    weather.thunder_in -= frame_clock.frame_time;
    if (weather.thunder_in > 0.0f)
        return;
    weather.thunder_in = seconds_between(THUNDER_FROM, THUNDER_TO);
    const float volume = seconds_between(FAINTEST_THUNDER, 1.0f) * game_options.effects_volume;
    weather.thunder = sound_start_voice_3d(weather.thunder,
                                           {.sample = sound_effect(FX_THUNDER), .flags = VOICE_FLAT, .volume = volume});
}

}  // namespace

void weather_sound_update(bool raining)
{
    if (!raining)
        return weather_sound_tidy();
    if (!std::exchange(weather.raining, true))
        weather.thunder_in = seconds_between(FIRST_THUNDER_FROM, FIRST_THUNDER_TO);
    weather.rain =
        sound_start_voice_3d(weather.rain, {.sample = sound_effect(FX_RAIN), .flags = VOICE_FLAT, .loop = true});
    rumble();
}

void weather_sound_tidy()
{
    weather.raining = false;
    sound_voice_free(weather.rain);
    sound_voice_free(weather.thunder);
}
