// The figures of the player's flight model, from "easyheli.dat" (docs/flight.md).
#include "Source/Object/Heli/Vorlak/FlightData.h"

#include "Source/World/Loading.h"

namespace {

// The flight data gives its three speeds in km/h, which it has always read with four figures of MS_PER_KMH: each is
// 0.01% slower than the figure says, and the flight model was tuned so.
constexpr float KILOMETRES_AN_HOUR = 0.2777f;

// Those at which the drag along each axis takes up its share of the thrust.
constexpr Vec3 TERMINAL_SPEEDS = {30.0f, 9.0f, 300.0f};

float* field_of(sEasyHeliData& data, TokenId id)
{
    switch (id) {
    case KR_EH_Max_Thrust_Mult: return &data.thrust_multiplier;
    case KR_EH_Max_Trans_Lift_Mult: return &data.trans_lift_multiplier;
    case KR_EH_Min_TransLift_Speed: return &data.min_trans_lift_speed;
    case KR_EH_Max_TransLift_Speed: return &data.max_trans_lift_speed;
    case KR_EH_Gnd_Effect_Mult: return &data.ground_effect;
    case KR_EH_Extra_Gnd_Effect_Mult: return &data.extra_ground_effect;
    case KR_EH_Gnd_Effect_Height: return &data.ground_effect_height;
    case KR_EH_Cyclic_Multiplier: return &data.cyclic_multiplier;
    case KR_EH_Pedal_Multiplier: return &data.pedal_multiplier;
    case KR_EH_Full_Value_Yaw_Time: return &data.full_yaw_time;
    case KR_EH_Full_Value_Roll_Time: return &data.full_roll_time;
    case KR_EH_Max_Pitch_Rate: return &data.rate_limits.pitch;
    case KR_EH_Max_Yaw_Rate: return &data.rate_limits.yaw;
    case KR_EH_Max_Roll_Rate: return &data.rate_limits.roll;
    case KR_EH_Rot_Base_Drag: return &data.rot_base_drag;
    case KR_EH_Rot_Proportional_Drag: return &data.rot_proportional_drag;
    case KR_EH_Rot_Water_Base_Drag: return &data.rot_water_base_drag;
    case KR_EH_Rot_Water_Prop_Drag: return &data.rot_water_proportional_drag;
    case KR_EH_Pitch_Into_Wind: return &data.pitch_into_wind;
    case KR_EH_Yaw_Into_Wind: return &data.yaw_into_wind;
    case KR_EH_Base_Stability: return &data.base_stability;
    case KR_EH_Bounce_Torque: return &data.bounce_torque;
    case KR_EH_Max_Speed: return &data.max_speed;
    case KR_EH_Blade_Stall_Speed: return &data.stall_speed;
    case KR_EH_Max_Blade_Stall_Speed: return &data.max_stall_speed;
    case KR_EH_Max_Blade_Stall_Vib_Induced: return &data.stall_vibration;
    case KR_EH_Blade_Stall_G_For_Acc: return &data.stall_accident_rate;
    case KR_EH_Blade_Stall_Acc_Prob: return &data.stall_accident_chance;
    case KR_EH_Downward_Vortex_Speed: return &data.vortex_sink_speed;
    case KR_EH_Horiz_Vortex_Speed: return &data.vortex_ground_speed;
    case KR_EH_Max_Vortex_Speed_Eff: return &data.vortex_loss;
    case KR_EH_Max_G: return &data.max_g;
    case KR_EH_Draft_Speed: return &data.draft_speed;
    case KR_EH_Collective_Lag: return &data.collective_lag;
    case KR_EH_Cyclic_Lag: return &data.cyclic_lag;
    case KR_EH_Full_Value_Pitch_Time: return &data.full_pitch_time;
    default: return nullptr;
    }
}

void derive(sEasyHeliData& data)
{
    for (float* speed : {&data.max_speed, &data.stall_speed, &data.max_stall_speed})
        *speed *= KILOMETRES_AN_HOUR;
    for (float* rate : {&data.rate_limits.pitch, &data.rate_limits.yaw, &data.rate_limits.roll})
        *rate = radians(*rate);

    const float thrust = data.max_thrust = data.thrust_multiplier * HELI_WEIGHT;
    data.drag = {0.5f * thrust, fast_sqrt(std::max(thrust * thrust - HELI_WEIGHT * HELI_WEIGHT, 0.0f)), 0.5f * thrust};
    for (int axis = 0; axis < 3; ++axis)
        data.drag[axis] /= TERMINAL_SPEEDS[axis] * TERMINAL_SPEEDS[axis];
}

}  // namespace

bool easyheli_read_data(std::string_view path, sEasyHeliData& data)
{
    data = {};
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("Unable to open Heli param file file <{}>", path);
    const bool whole = read_game_blocks(*file, [&](TokenId id) {
        float* field = field_of(data, id);
        return !field || read_or_report(*file, "Cannot read a number", *field);
    });
    derive(data);
    return whole;
}
