// How the controls, the air stream and the helicopter's own stability turn it.
#include "Source/Core/Options.h"
#include "Source/Object/Heli/Vorlak/FlightStep.h"
#include "Source/World/Geometry.h"

namespace {

constexpr Vec3 TAIL_POINT = {0.0f, 1.0f, -10.45f};  // where the air stream pushes
constexpr float VERTICAL_STREAM = 0.5f;
constexpr float LEAST_MOMENT = 0.01f;
constexpr float PITCH_WEATHERCOCK = 0.02f;
constexpr float YAW_WEATHERCOCK_LINEAR = 0.3f, YAW_WEATHERCOCK_SQUARE = 0.009f;

constexpr float STABILITY_OPTION_GAIN = 4.0f;
constexpr float LEAST_RIGHTED_TILT = 16.0f;  // the sine of the tilt, times the stability
constexpr float RIGHTING_AGAINST_TURN = 0.005f, RIGHTING_WITH_TURN = 0.01f;

constexpr float FULL_ROLL_SPEED = 60.0f, FREE_BANK = 0.1f, LEAST_ROLL_AUTHORITY = 0.01f;

constexpr float FAST_GROUND_YAW = 0.05f, LEAST_GROUND_YAW = 0.01f;
constexpr float FAST_GROUND_YAW_DECAY = 0.5f, SLOW_GROUND_YAW_DECAY = 0.25f;

void blow_round(float& rate, float limit, float moment, float gain)
{
    if (std::abs(moment) > LEAST_MOMENT && std::abs(rate) < limit)
        kick_rate(rate, -moment * gain);
}

void weathercock(sFlightWork& work)
{
    const sEasyHeliData& data = easyheli_data;
    const Vec3& velocity = work.body_velocity;
    if (velocity.z <= 0.0f)
        return;
    const Vec3 moment = vec3_cross({-velocity.x, -VERTICAL_STREAM * velocity.y, -velocity.z}, TAIL_POINT);
    const float air_speed = work.air_velocity.z;
    const float fin = 1.0f + (YAW_WEATHERCOCK_LINEAR + YAW_WEATHERCOCK_SQUARE * air_speed) * air_speed;
    blow_round(work.model.rates.pitch, data.rate_limits.pitch, moment.x,
               PITCH_WEATHERCOCK * data.pitch_into_wind * velocity.z * work.share());
    blow_round(work.model.rates.yaw, data.rate_limits.yaw, moment.y, data.yaw_into_wind * fin * work.share());
}

// `tilt` is the sine of the angle that a positive rate increases.
void right_itself(float& rate, float tilt, float seconds)
{
    const float measure =
        tilt * easyheli_data.base_stability * (game_options.flight_stability ? STABILITY_OPTION_GAIN : 1.0f);
    if (std::abs(measure) > LEAST_RIGHTED_TILT)
        rate -= measure * seconds * (measure * rate > 0.0f ? RIGHTING_AGAINST_TURN : RIGHTING_WITH_TURN);
}

// At low speed the stick is weaker the farther it has banked already.
float roll_authority(const sFlightWork& work)
{
    const Mat3& body = work.rotation();
    const float bank = vec3_dotf(body.up, heading_vector(heading_of(body.forward) + HALF_PI));
    const float speed = work.body_velocity.z;
    if (bank * work.controls.roll >= 0.0f || speed >= FULL_ROLL_SPEED || std::abs(bank) <= FREE_BANK)
        return 1.0f;
    const float bank_left = (1.0f - LEAST_ROLL_AUTHORITY) * (1.0f - std::abs(bank)) / (1.0f - FREE_BANK);
    return 0.5f * (speed / FULL_ROLL_SPEED + bank_left) + LEAST_ROLL_AUTHORITY;
}

void drive_rate(float& rate, float demand, float input, float gain)
{
    if (input > 0.0f ? rate < demand : rate > demand)
        rate += input * gain;
}

void apply_controls(sFlightWork& work)
{
    sAngles& rates = work.model.rates;
    const float cyclic = easyheli_data.cyclic_multiplier * work.seconds;
    drive_rate(rates.pitch, work.rate_demands.pitch, work.controls.pitch, cyclic);
    drive_rate(rates.yaw, work.rate_demands.yaw, work.controls.yaw, easyheli_data.pedal_multiplier * work.seconds);
    drive_rate(rates.roll, work.rate_demands.roll, work.controls.roll, cyclic * roll_authority(work));
}

void damp_rates(sFlightWork& work)
{
    const sEasyHeliData& data = easyheli_data;
    sAngles& rates = work.model.rates;
    Vec3 damped = {rates.pitch, rates.yaw, rates.roll};
    if (work.is_afloat())
        vector_damp(damped, data.rot_water_proportional_drag, data.rot_water_base_drag, work.seconds);
    else
        vector_damp(damped, data.rot_proportional_drag, data.rot_base_drag, work.seconds);
    rates = {damped.x, damped.y, damped.z};

    if (work.model.contact_count > 0 && !work.over_water) {
        rates.yaw *= std::abs(rates.yaw) >= FAST_GROUND_YAW ? FAST_GROUND_YAW_DECAY : SLOW_GROUND_YAW_DECAY;
        if (std::abs(rates.yaw) < LEAST_GROUND_YAW)
            rates.yaw = 0.0f;
    }
}

void turn_about_pivot(sFlightWork& work)
{
    const sEasyFlightModel& model = work.model;
    Mat3& body = work.rotation();
    const Vec3 old_pivot = model.pivot * body;
    mat3_rotate_y(body, model.rates.yaw * work.seconds);
    mat3_rotate_x(body, model.rates.pitch * work.seconds);
    mat3_rotate_z(body, model.rates.roll * work.seconds);

    Vec3 shift = old_pivot - model.pivot * body;
    if (model.contact_count > 0 && !work.over_water)
        shift.y = std::max(shift.y, 0.0f);
    work.position() += shift;
}

}  // namespace

void flight_turn(sFlightWork& work)
{
    weathercock(work);
    right_itself(work.model.rates.roll, work.rotation().right.y, work.seconds);
    right_itself(work.model.rates.pitch, -work.rotation().forward.y, work.seconds);
    apply_controls(work);
    damp_rates(work);
    turn_about_pivot(work);
}
