// The combat screen's settings: each stepped through its choices, and the texts that show them.
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "Source/Screens/CombatScreen.h"

namespace {

constexpr i32 NOT_FLOWN_STRING = 295;
constexpr std::array<i32, 8> RESULT_STRINGS = {NOT_FLOWN_STRING, 223, 224, 225, 226, 292, 293, 294};
constexpr i32 FIRST_WEATHER_STRING = 289;
constexpr i32 CHOICES = 3;  // of weather and of difficulty

template <class Choice>
Choice step_choice(Choice choice, i32 step)
{
    return static_cast<Choice>((static_cast<i32>(choice) + step + CHOICES) % CHOICES);
}

float step_time(float time_of_day, float step)
{
    float time = time_of_day + step;
    if (time >= SECONDS_PER_DAY)
        time -= SECONDS_PER_DAY;
    if (time < 0.0f)
        time += SECONDS_PER_DAY;
    return time;
}

}  // namespace

std::string combat_time_text(float time_of_day)
{
    const long seconds = std::lrint(time_of_day);
    return fmt::format("{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60);
}

i32 combat_result_string(i32 level)
{
    return level >= 0 && level < static_cast<i32>(RESULT_STRINGS.size()) ? RESULT_STRINGS[static_cast<size_t>(level)]
                                                                         : NOT_FLOWN_STRING;
}

i32 combat_weather_string(MissionWeather weather)
{
    return FIRST_WEATHER_STRING + static_cast<i32>(weather);
}

void combat_change_setting(sMissionSetEntry& entry, i32 setting)
{
    switch (setting) {
    case 0: entry.weather = step_choice(entry.weather, 1); break;
    case 1: entry.weather = step_choice(entry.weather, -1); break;
    case 2: entry.time_of_day = step_time(entry.time_of_day, TIME_OF_DAY_STEP); break;
    case 3: entry.time_of_day = step_time(entry.time_of_day, -TIME_OF_DAY_STEP); break;
    case 4: entry.difficulty = step_choice(entry.difficulty, 1); break;
    case 5: entry.difficulty = step_choice(entry.difficulty, -1); break;
    default: break;
    }
}
