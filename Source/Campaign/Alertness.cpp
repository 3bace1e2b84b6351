// How a crew member's alertness falls while he is awake and comes back while he sleeps, hour by hour.
#include <algorithm>
#include <cmath>

#include "Source/Campaign/CampaignGui.h"

namespace {

constexpr float HOURS_PER_SECOND = 0.00027777778f;

// The value moved by a change that grows by the rate each hour; the rate is a single-precision value widened, and the
// power is taken in double.
float moved(float seconds, float value, float hourly_rate, double scale, double sign)
{
    const auto hours = static_cast<double>(seconds * HOURS_PER_SECOND);
    const double change = (std::pow(static_cast<double>(hourly_rate), hours) - 1.0) * 100.0 * scale;
    return static_cast<float>(std::clamp(value + sign * change, 0.0, 100.0));
}

}  // namespace

float time_decay_percent_a(float seconds, float value)
{
    return moved(seconds, value, 1.1f, 0.2781662, -1.0);
}

float time_decay_percent_b(float seconds, float value)
{
    return moved(seconds, value, 1.09f, 0.33666566, -1.0);
}

float time_recover_percent(float seconds, float value)
{
    return moved(seconds, value, 1.2f, 0.057180673, 1.0);
}
