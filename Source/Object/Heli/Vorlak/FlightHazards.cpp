// What the air does to a helicopter that is flown too fast, or that sinks into its own downwash.
#include "Source/Core/Options.h"
#include "Source/Object/Heli/Vorlak/FlightStep.h"
#include "Source/View/Camera.h"
#include "Source/World/Random.h"

namespace {

constexpr float OVERSPEED_MARGIN = 15.0f;
constexpr float OVERSPEED_INTERVAL = 0.2f, OVERSPEED_BREAK_CHANCE = 0.125f;

constexpr float VIBRATION_INTERVAL = 0.2f, VIBRATION_DECAY = 0.25f;
constexpr float ACCIDENT_RATE_GAIN = 0.15f;

constexpr float ROTOR_SHAKE = 0.005f, STALL_SHAKE = 0.02f;  // metres

// From 0 at half collective to 1.
float blade_load(const sFlightWork& work)
{
    return ramp_between(work.collective, 0.5f, 1.0f);
}

float stall_depth(const sFlightWork& work)
{
    return ramp_between(work.level_speed(), easyheli_data.stall_speed, easyheli_data.max_stall_speed);
}

void stall_blades(sFlightWork& work, float depth)
{
    const sEasyHeliData& data = easyheli_data;
    sEasyFlightModel& model = work.model;
    const float amplitude = blade_load(work) * (depth < 1.0f ? depth - 0.5f : 1.0f);
    for (float* vibration : {&model.stall_vibration.pitch, &model.stall_vibration.roll})
        *vibration = (data.stall_vibration - random_float(2.0f * data.stall_vibration)) * amplitude;

    const float gentler_rate = std::min(std::abs(model.rates.pitch), std::abs(model.rates.roll));
    if (gentler_rate > ACCIDENT_RATE_GAIN * data.stall_accident_rate && random_float(1.0f) < data.stall_accident_chance)
        obj_send(work.heli, MSG_APPLY_FULL_DAMAGE);
}

float rotor_drive(const sFlightWork& work)
{
    const sHeliEngines& engines = work.heli.engines;
    return engines.state == EngineState::Off ? 0.0f
           : engines.rotor_speed < 1.0f      ? engines.rotor_speed
                                             : work.collective;
}

Vec3 shake(float amplitude)
{
    return Vec3{0.5f - cosmetic_rand.unit(), 0.5f - cosmetic_rand.unit(), 0.5f - cosmetic_rand.unit()} * amplitude;
}

}  // namespace

bool easyheli_overspeed(float speed)
{
    return speed > easyheli_data.max_speed + OVERSPEED_MARGIN;
}

void flight_check_overspeed(sFlightWork& work)
{
    sEasyFlightModel& model = work.model;
    if (!easyheli_overspeed(vec3_length(model.velocity)) || is_destroyed(work.heli, Component::Rotor1)
        || (model.overspeed_timer -= work.seconds) > 0.0f)
        return;
    model.overspeed_timer = OVERSPEED_INTERVAL;
    if (random_float(1.0f) < OVERSPEED_BREAK_CHANCE)
        obj_send(work.heli, MSG_APPLY_FULL_DAMAGE);
}

float flight_vortex_share(const sFlightWork& work)
{
    const sEasyHeliData& data = easyheli_data;
    const float slowness = 1.0f - ramp_between(work.level_speed(), 0.0f, data.vortex_ground_speed);
    const float sink = ramp_between(-work.model.velocity.y, data.vortex_sink_speed, 2.0f * data.vortex_sink_speed);
    return std::max(slowness * sink * work.collective * work.rotation().up.y, 0.0f);
}

float flight_vortex_loss(const sFlightWork& work)
{
    return game_options.flight_vortex ? work.model.vortex_share * easyheli_data.vortex_loss : 0.0f;
}

void flight_blade_stall(sFlightWork& work)
{
    if (!game_options.flight_stall)
        return;
    sEasyFlightModel& model = work.model;
    model.rates.pitch -= model.stall_vibration.pitch;
    model.rates.roll -= model.stall_vibration.roll;
    model.stall_vibration.pitch *= VIBRATION_DECAY;
    model.stall_vibration.roll *= VIBRATION_DECAY;
    if ((model.stall_timer -= work.seconds) > 0.0f)
        return;
    model.stall_timer = VIBRATION_INTERVAL;
    if (const float depth = stall_depth(work); depth > 0.5f)
        stall_blades(work, depth);
}

void flight_shake_cockpit(const sFlightWork& work)
{
    view_shake_offset =
        handle_send(cockpit_object, MSG_SHAPE_VISIBLE) ? shake(ROTOR_SHAKE * rotor_drive(work)) : Vec3{};
    if (game_options.flight_stall)
        view_shake_offset += shake(STALL_SHAKE * blade_load(work) * stall_depth(work));
}
