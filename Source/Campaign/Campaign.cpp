#include "Source/Campaign/Campaign.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SECONDS_PER_HOUR = 3600.0f;

// What is left after so many hours, of a loss that grows by the rate each hour.
float decay(float seconds, float value, float hourly_rate, float scale)
{
    const float lost = (std::pow(hourly_rate, seconds / SECONDS_PER_HOUR) - 1.0f) * 100.0f * scale;
    return std::clamp(value - lost, 0.0f, 100.0f);
}

}  // namespace

float time_decay_percent_a(float seconds, float value)
{
    return decay(seconds, value, 1.1f, 0.2781662f);
}

float time_decay_percent_b(float seconds, float value)
{
    return decay(seconds, value, 1.09f, 0.33666566f);
}

float time_recover_percent(float seconds, float value)
{
    const float gained = (std::pow(1.2f, seconds / SECONDS_PER_HOUR) - 1.0f) * 100.0f * 0.057180673f;
    return std::clamp(value + gained, 0.0f, 100.0f);
}
