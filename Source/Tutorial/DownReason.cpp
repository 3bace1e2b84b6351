// What the instructor says when the pupil goes down.
#include "Source/Tutorial/DownReason.h"

#include <cmath>

#include <fmt/core.h>

#include "Source/Object/Heli/Vorlak/EasyFlightModel.h"
#include "Source/World/Geometry.h"

namespace {

constexpr float NEAR_THE_GROUND = 8.0f;  // metres: lower, the ground is what was hit
constexpr float HARD_SINK = 4.0f;        // metres a second: a landing gentler than this does no harm
constexpr float STEEP_TILT = 25.0f;      // degrees: the blades' tips reach the ground
constexpr float KMH = 3.6f;
constexpr std::string_view OVER = "Lesson over: press Escape";
constexpr std::string_view NO_REASON = "You are down. The lesson is over: press Escape";  // when none can be told

}  // namespace

sFlightMoment flight_moment_of(const sHelis& heli)
{
    const float up = std::clamp(heli.matrix.rotation.up.y, -1.0f, 1.0f);
    return {.sink = -heli.velocity.y,
            .level_speed = std::hypot(heli.velocity.x, heli.velocity.z),
            .tilt = std::acos(up) * DEGREES_PER_RADIAN<float>,
            .height = heli.height()};
}

std::string tutor_down_text(const std::optional<sFlightMoment>& last)
{
    if (!last)
        return std::string(NO_REASON);
    const sFlightMoment& at = *last;
    if (const float speed = std::hypot(at.level_speed, at.sink); easyheli_overspeed(speed))
        return fmt::format("Too fast, {:.0f} km/h: the rotor broke. {}", speed * KMH, OVER);
    if (at.height > NEAR_THE_GROUND)
        return std::string(NO_REASON);
    if (at.sink > HARD_SINK)
        return fmt::format("You hit the ground sinking {:.0f} m/s. {}", at.sink, OVER);
    if (at.tilt > STEEP_TILT)
        return fmt::format("The rotor struck the ground, tilted {:.0f} degrees. Press Escape", at.tilt);
    return fmt::format("You hit the ground at {:.0f} km/h. {}", at.level_speed * KMH, OVER);
}
