// From the joystick and the flight keys to what the flight model is asked to do.
#include "Source/Object/Heli/Vorlak/FlightControls.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/ControlWords.h"
#include "Source/Object/Heli/Vorlak/FlightData.h"
#include "Source/World/Geometry.h"

namespace {

using enum FlightKey;

constexpr float FULL_DEFLECTION = 0.5f;
constexpr float KEY_ACCELERATION = 0.25f;
constexpr float KEY_RELEASE = 0.25f;  // what is left of the value after a frame
constexpr float CLEAR_DIFFERENCE = 0.05f;

constexpr float STICK_DEAD_ZONE = 0.12f;
constexpr float CYCLIC_DEAD_BAND = 0.05f, YAW_DEAD_BAND = 0.0005f;
constexpr float SUSTAINED_ROLL = 0.05f;  // the product of this frame's input and the last one's

// By hundredths of the pedals' travel.
constexpr float YAW_RESPONSE[] = {
    0.0f,   0.0f,   0.0f,   0.0f,   0.0f,   0.0f,   0.0f,   0.0f,   0.0f,    0.0f,    //
    0.025f, 0.03f,  0.035f, 0.04f,  0.045f, 0.05f,  0.055f, 0.06f,  0.0675f, 0.075f,  //
    0.085f, 0.095f, 0.105f, 0.115f, 0.13f,  0.145f, 0.16f,  0.175f, 0.19f,   0.205f,  //
    0.225f, 0.245f, 0.27f,  0.3f,   0.33f,  0.36f,  0.39f,  0.42f,  0.45f,   0.48f,  0.5f,
};

struct sKeyChannel {
    float rate;
    float value;
    bool pressed;
};

std::array<sKeyChannel, 8> channels;

sKeyChannel& channel(FlightKey key)
{
    return channels[static_cast<size_t>(key)];
}

// The two throttle channels move together, and stay where they are left.
void advance(FlightKey key)
{
    sKeyChannel& own = channel(key);
    const bool pressed = std::exchange(own.pressed, false);
    if (key == ThrottleUp || key == ThrottleDown) {
        const float step = pressed ? KEY_ACCELERATION * frame_clock.frame_time : 0.0f;
        for (const FlightKey each : {ThrottleUp, ThrottleDown})
            channel(each).value += key == ThrottleUp ? step : -step;
    } else if (pressed) {
        own.rate += KEY_ACCELERATION;
        own.value += own.rate * frame_clock.frame_time;
    } else {
        own.rate = 0.0f;
        own.value *= KEY_RELEASE;
    }
}

void flight_keys_update()
{
    for (size_t key = 0; key < channels.size(); ++key)
        advance(static_cast<FlightKey>(key));
    for (sKeyChannel& each : channels)
        each.value = std::clamp(each.value, 0.0f, FULL_DEFLECTION);
}

float overridden(float axis, float by_keys)
{
    return std::abs(by_keys) > CLEAR_DIFFERENCE ? by_keys : axis;
}

float key_difference(FlightKey positive, FlightKey negative)
{
    return channel(positive).value - channel(negative).value;
}

float stick_turn(float input)
{
    return std::abs(input) <= STICK_DEAD_ZONE ? 0.0f : -input;
}

float less_dead_band(float value, float band)
{
    approach_value(value, 0.0f, band);
    return value;
}

// It grows gradually, but eases off at once.
float ramp_yaw(float& demand, float pedals)
{
    const auto index = static_cast<size_t>(round_to_int(std::abs(pedals) * 100.0f));
    const float target = YAW_RESPONSE[std::min(index, std::size(YAW_RESPONSE) - 1)];
    const float so_far = demand * pedals > 0.0f ? std::abs(demand) : 0.0f;
    return demand =
               std::copysign(std::min(so_far + frame_clock.frame_time / easyheli_data.full_yaw_time, target), pedals);
}

float ramp_roll(sControlRamps& ramps, float roll)
{
    const float seconds = frame_clock.frame_time;
    const bool sustained = roll * std::exchange(ramps.previous_roll, roll) > SUSTAINED_ROLL;
    ramps.roll_factor =
        sustained ? std::min(ramps.roll_factor + seconds / easyheli_data.full_roll_time, 1.0f) : seconds;
    return ramps.roll_factor * roll;
}

}  // namespace

void flight_key_press(FlightKey key)
{
    if (static_cast<size_t>(key) < channels.size())
        channel(key).pressed = true;
}

void flight_keys_reset()
{
    channels = {};
}

void flight_keys_raise_lever(float lever)
{
    if (!keyboard_collective)
        return;
    const float each = std::clamp(lever / 2, 0.0f, FULL_DEFLECTION);
    for (const FlightKey key : {ThrottleUp, ThrottleDown})
        channel(key).value = std::max(channel(key).value, each);
}

sFlightInput flight_read_input()
{
    flight_keys_update();
    if (keyboard_collective) {
        const float lever = channel(ThrottleUp).value + channel(ThrottleDown).value;
        input_collective = overridden(input_collective, FULL_DEFLECTION - lever);
    }
    return {.pitch = overridden(input_pitch, key_difference(Back, Forward)),
            .roll = overridden(input_roll, key_difference(Right, Left)),
            .collective = input_collective,
            .pedals = overridden(input_yaw, key_difference(YawRight, YawLeft))};
}

sShapedControls flight_shape_input(const sFlightInput& input, sControlRamps& ramps)
{
    return {.pitch = less_dead_band(stick_turn(input.pitch), CYCLIC_DEAD_BAND),
            .yaw = less_dead_band(ramp_yaw(ramps.yaw_demand, input.pedals), YAW_DEAD_BAND),
            .roll = less_dead_band(ramp_roll(ramps, stick_turn(input.roll)), CYCLIC_DEAD_BAND)};
}
