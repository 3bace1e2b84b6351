// The joystick stiffens as the rotor gathers speed, and swings against the helicopter's acceleration.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/ForceFeedback.h"
#include "Source/Object/Heli/Vorlak/FlightStep.h"
#include "Source/World/Geometry.h"

namespace {

constexpr float UNFELT_SPEED = 0.5f;
constexpr float FORCE_PER_ACCELERATION = 1000.0f, GREATEST_FORCE = 10000.0f;
constexpr float SHORTEST_WINDOW = 0.01f, LONGEST_WINDOW = 0.1f;
constexpr float BLEND_RATE = 0.1f;
constexpr int DAMPING = 7500;
constexpr float FULL_SPRING = 5000.0f;

// In the body's frame.
Vec3 felt_force(sFlightWork& work, float seconds)
{
    Vec3 velocity = work.model.velocity;
    for (int axis = 0; axis < 3; ++axis)
        approach_value(velocity[axis], 0.0f, UNFELT_SPEED);
    const Vec3 change = velocity - std::exchange(work.model.felt_velocity, velocity);
    return vec3_mul_mat3_transposed(change * (FORCE_PER_ACCELERATION / seconds), work.rotation());
}

}  // namespace

void flight_push_stick(sFlightWork& work)
{
    if (!ff_enabled || !work.heli.is_player())
        return;
    const float seconds = frame_clock.frame_time;
    const float window = std::clamp(seconds, SHORTEST_WINDOW, LONGEST_WINDOW);
    Vec3& remainder = work.model.stick_remainder;
    remainder += felt_force(work, seconds) * std::min(window / seconds, 1.0f);
    const Vec3 force = remainder * (window * BLEND_RATE);
    remainder -= force;

    ff_set_spring(DAMPING, round_to_int(work.heli.engines.rotor_speed * FULL_SPRING),
                  round_to_int(std::min(std::hypot(force.x, force.z), GREATEST_FORCE)), std::atan2(-force.x, -force.z));
}
