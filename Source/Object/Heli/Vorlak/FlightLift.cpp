// How hard the rotor pulls, and which way.
#include "Source/Core/Options.h"
#include "Source/Object/Heli/Vorlak/FlightStep.h"
#include "Source/World/Geometry.h"

namespace {

constexpr float HOVER_THRUST = 102.4f;  // the part of the thrust that goes by the rotor's speed
constexpr float THICK_AIR_HEIGHT = 50.0f, THIN_AIR_HEIGHT = 400.0f, THIN_AIR_LIFT = 0.8f;
constexpr float LEAST_LIFT = 0.0001f;

constexpr float AUTOROTATION_ROTOR_SPEED = 0.3f, AUTOROTATION_HEIGHT = 5.0f;
constexpr float AUTOROTATION_SINK_SPEED = 3.0f;
constexpr float AUTOROTATION_LIFT = 410.0f, AUTOROTATION_LEVER_GAIN = 2.0f;
constexpr float AUTOROTATION_DRAIN = 0.75f;  // of the energy, a second, with the lever right up

constexpr float SIDEWAYS_ROTOR_TILT = 0.77f;  // for each unit of the stick
constexpr float NOSE_OVER_BLEND = 5.0f;
constexpr float BLEND_FADES_FROM = 0.5f, BLEND_ENDS_AT = 0.7f;  // radians, nose down

constexpr float GROUND_EFFECT_GAIN = 0.09f;
constexpr float STABLE_FORCE_BAND = 32.0f;

float powered_lift(const sFlightWork& work)
{
    const float thrust = work.heli.engines.rotor_speed * HOVER_THRUST + easyheli_data.max_thrust - HOVER_THRUST;
    const float thinness = ramp_between(work.height, THICK_AIR_HEIGHT, THIN_AIR_HEIGHT);
    return thrust * work.collective * std::lerp(1.0f, THIN_AIR_LIFT, thinness);
}

// The descent drives the rotor, and the lever spends what it has stored.
float autorotation_lift(sFlightWork& work)
{
    sEasyFlightModel& model = work.model;
    if (std::exchange(model.autorotating, true))
        model.rotor_energy -= work.lever * AUTOROTATION_DRAIN * work.seconds;
    else
        model.rotor_energy = 1.0f;
    const float descent = ramp_between(-model.velocity.y, 0.0f, AUTOROTATION_SINK_SPEED);
    return model.rotor_energy * descent * AUTOROTATION_LIFT * (1.0f + work.lever * AUTOROTATION_LEVER_GAIN);
}

float rotor_lift(sFlightWork& work)
{
    if (work.heli.engines.rotor_speed >= AUTOROTATION_ROTOR_SPEED)
        work.model.autorotating = false;
    else if (work.height > AUTOROTATION_HEIGHT)
        return autorotation_lift(work);
    return powered_lift(work);
}

float translational_lift(const sFlightWork& work)
{
    const sEasyHeliData& data = easyheli_data;
    return data.trans_lift_multiplier * HELI_WEIGHT
           * ramp_between(work.level_speed(), data.min_trans_lift_speed, data.max_trans_lift_speed);
}

Vec3 thrust_axis(const sFlightWork& work)
{
    Mat3 disc = work.rotation();
    mat3_rotate_x(disc, work.rotor_tilt);
    mat3_rotate_z(disc, work.controls.roll * SIDEWAYS_ROTOR_TILT);
    return disc.up;
}

// Nosing over to gather speed costs less height than the tilt of the disc would.
float blend_vertical_lift(float vertical, float lift, const Mat3& body)
{
    const float nose_down = -std::atan2(body.forward.y, flat_distance(body.forward, {}));
    if (nose_down <= 0.0f || nose_down >= BLEND_ENDS_AT)
        return vertical;
    const float weight = NOSE_OVER_BLEND * (1.0f - ramp_between(nose_down, BLEND_FADES_FROM, BLEND_ENDS_AT));
    const float tilt = std::atan2(flat_distance(body.up, {}), body.up.y);
    return (lift * weight + vertical) / (weight + 1.0f) * (1.0f - tilt / HALF_PI);
}

float ground_effect(float height)
{
    const sEasyHeliData& data = easyheli_data;
    const float strength = game_options.flight_ground_effect ? data.extra_ground_effect : data.ground_effect;
    return 1.0f + GROUND_EFFECT_GAIN * strength * (1.0f - ramp_between(height, 0.0f, data.ground_effect_height));
}

}  // namespace

Vec3 flight_lift(sFlightWork& work)
{
    Vec3 force{};
    if (const float lift = rotor_lift(work) + translational_lift(work); lift > LEAST_LIFT) {
        force = thrust_axis(work) * lift;
        force.y = blend_vertical_lift(force.y, lift, work.rotation()) * ground_effect(work.height);
    }
    force.y -= HELI_WEIGHT;
    if (game_options.flight_stability)
        approach_value(force.y, 0.0f, STABLE_FORCE_BAND);
    return force;
}
