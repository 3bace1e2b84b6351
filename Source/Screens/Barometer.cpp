// The barometer of the campaign screens: a needle whose height shows the average rating of the missions flown, from the
// best at the top of its scale to the worst 200 pixels below, and which drifts up and down about that height.
#include "Source/Screens/Barometer.h"

#include <algorithm>
#include <cmath>

#include "Source/World/Random.h"

namespace {

constexpr float NEEDLE_SPAN = 200.0f, BEST_RATING = 4.0f, UNFLOWN_RATING = 2.0f;

float random_speed()
{
    return static_cast<float>(random_next() & 0xfff) / 1024.0f;
}

float random_pause()
{
    return static_cast<float>(random_next() & 0xf) * 0.125f;
}

}  // namespace

i32 barometer_target(i32 missions_flown, i32 rating_total, i32 top)
{
    float rating = UNFLOWN_RATING;
    if (missions_flown > 0)
        rating = static_cast<float>(rating_total) / static_cast<float>(missions_flown);
    rating = std::clamp(rating, 0.0f, BEST_RATING);
    return static_cast<i32>(std::nearbyint((BEST_RATING - rating) * 0.25f * NEEDLE_SPAN)) + top;
}

void barometer_start(sBarometer& barometer, i32 target)
{
    barometer.target = target;
    barometer.y = static_cast<float>(target);
    barometer.speed = random_speed();
    if (random_next() & 1)
        barometer.speed = -barometer.speed;
    barometer.next_choice = random_pause();
}

void barometer_drift(sBarometer& barometer, float seconds)
{
    barometer.y += barometer.speed * seconds;
    barometer.next_choice -= seconds;
    if (barometer.next_choice < 0.0f) {
        barometer.speed = random_speed();
        if (static_cast<float>(barometer.target) < barometer.y)
            barometer.speed = -barometer.speed;
        barometer.next_choice = random_pause();
    }
}

i32 barometer_y(const sBarometer& barometer)
{
    return static_cast<i32>(std::nearbyint(barometer.y));
}
