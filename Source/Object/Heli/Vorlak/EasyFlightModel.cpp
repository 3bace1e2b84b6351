// `Easy_Flight_Model`, the member of a `Vorlak` that flies it by the player's controls (docs/flight.md).
#include "Source/Object/Heli/Vorlak/EasyFlightModel.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Audio/Radio.h"
#include "Source/Audio/Voices.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Heli/CockpitFeed.h"
#include "Source/Object/Heli/Vorlak/FlightStep.h"
#include "Source/World/Ground.h"
#include "Source/World/Random.h"

namespace {

constexpr float FIRST_STALL_DELAY = 1.0f;

constexpr float OVERTORQUE_ALLOWANCE = 45.0f, OVERTORQUE_INTERVAL = 7.5f;
constexpr float GREATEST_OVERTORQUE_DAMAGE = 10.0f;

// By DamageLevel.
constexpr float ENGINE_POWER_LOSS[] = {0.0f, 0.05f, 0.1f, 0.25f};
constexpr float LEAST_USEFUL_ROTOR_SPEED = 0.8f;
constexpr float LEAST_COLLECTIVE = 0.12f;
constexpr float FORWARD_ROTOR_TILT = PI / 2.0f, BACKWARD_ROTOR_TILT = PI / 6.0f;  // for each unit of the stick
// Metres a second downwards as it touches: slower is silent, faster a hard landing, and faster still a crash.
constexpr float GENTLEST_TOUCHDOWN = 0.5f, HARD_TOUCHDOWN = 3.0f, CRASHING_TOUCHDOWN = 6.0f;

void stand_on_ground(sEasyFlightModel& model, Mat34& matrix, const sLandingOffset& stance)
{
    easyheli_stand(matrix, stance);
    model.levelled = true;
    model.stall_vibration = {};
    model.stall_timer = FIRST_STALL_DELAY;
}

// The transmission bears it for a while in all, and then wears.
void check_torque(sEasyFlightModel& model, sVorlak& heli)
{
    if (heli.engines.torque <= TORQUE_WARNING)
        return;
    radio_say(VeskoraCall::Overtorque);
    model.overtorque_time += frame_clock.frame_time;
    model.overtorque_timer += frame_clock.frame_time;
    if (model.overtorque_timer <= OVERTORQUE_INTERVAL)
        return;
    model.overtorque_timer = 0.0f;
    if (model.overtorque_time > OVERTORQUE_ALLOWANCE)
        obj_send(heli, MSG_VORLAK_111, Component::Transmission, random_float(GREATEST_OVERTORQUE_DAMAGE));
}

float engine_power(const sVorlak& heli)
{
    const auto loss = [&](Component engine) {
        return ENGINE_POWER_LOSS[static_cast<size_t>(heli_component_damage(heli, engine))];
    };
    const bool driven = heli.engines.state != EngineState::Off && !is_destroyed(heli, Component::Rotor1);
    return driven ? 1.0f - loss(Component::LeftEngine) - loss(Component::RightEngine) : 0.0f;
}

sFlightWork prepare_work(sEasyFlightModel& model, sVorlak& heli)
{
    const sFlightInput input = flight_read_input();
    cockpit_feed.stick(input);
    const sShapedControls controls = flight_shape_input(input, model.ramps);
    const float authority = ramp_between(heli.engines.rotor_speed, LEAST_USEFUL_ROTOR_SPEED, 1.0f);
    const float lever = 0.5f - input.collective;
    const float collective = lever * engine_power(heli) * authority;
    const sAngles& limits = easyheli_data.rate_limits;
    return {.heli = heli,
            .model = model,
            .over_water = ground_surface_kind(heli.position.x, heli.position.z) == SurfaceKind::Water,
            .lever = lever,
            .collective = collective < LEAST_COLLECTIVE ? 0.0f : collective,
            .rotor_tilt = controls.pitch * (controls.pitch > 0.0f ? FORWARD_ROTOR_TILT : BACKWARD_ROTOR_TILT),
            .controls = controls,
            .rate_demands = {authority * limits.pitch * controls.pitch, authority * limits.yaw * controls.yaw,
                             authority * limits.roll * controls.roll}};
}

// As it comes down onto the ground or the water.
void sound_touchdown(const sEasyFlightModel& model, const sVorlak& heli, bool was_touching, float sink_rate)
{
    if (was_touching || model.contact_count == 0 || sink_rate < GENTLEST_TOUCHDOWN)
        return;
    const SoundEffect thump = sink_rate < HARD_TOUCHDOWN       ? FX_HELI_LAND_SOFT
                              : sink_rate < CRASHING_TOUCHDOWN ? FX_HELI_LAND_HARD
                                                               : FX_HELI_CRASH_SOFT;
    sound_play({.object = heli.handle, .sample = sound_effect(thump), .position = heli.position});
}

// The world log's trace of the player's flight: each time it leaves the ground or comes down on it, and each of the
// flying heights that it climbs through in between, once.
void trace_flight(sEasyFlightModel& model, const sVorlak& heli, bool was_touching)
{
    if (!heli.is_player())
        return;
    const bool touching = model.contact_count > 0;
    if (touching != was_touching) {
        world_log("The player's helicopter {}", touching ? "is on the ground" : "leaves the ground");
        model.climb_traced = !touching;
        model.heights_climbed = 0;
    }
    for (u32& next = model.heights_climbed;
         model.climb_traced && next < FLYING_HEIGHTS.size() && heli.height() > FLYING_HEIGHTS[next]; ++next)
        world_log("The player's helicopter climbs through {} m", FLYING_HEIGHTS[next]);
}

void easyheli_step(sEasyFlightModel& model, sVorlak& heli)
{
    if (!model.levelled)
        stand_on_ground(model, heli.matrix, heli.landing_offset);
    check_torque(model, heli);

    sFlightWork work = prepare_work(model, heli);
    const bool was_touching = model.contact_count > 0;
    const float sink_rate = -model.velocity.y;
    if (was_touching || easyheli_physics_pass(work, false))
        easyheli_physics_pass(work, true);
    sound_touchdown(model, heli, was_touching, sink_rate);

    // Thousands of small turns would otherwise leave the axes crooked.
    work.rotation() = mat3_look_along(work.rotation().forward, work.rotation().up);
    heli.position = work.position();
    heli.velocity = model.velocity;
    heli.angular_velocity = model.rates;
    trace_flight(model, heli, was_touching);
    flight_check_rotor_strike(work);
    flight_push_stick(work);
}

void easyheli_reset(sEasyFlightModel& model, bool relevel)
{
    model.pivot = {};
    if (relevel)
        model.levelled = false;
}

}  // namespace

bool easyheli_register()
{
    return form_Easy_Flight_Model
           || (easyheli_read_data(data_path("easyheli.dat"), easyheli_data)
               && form_define<sEasyFlightModel>(form_Easy_Flight_Model, "Easy_Flight_Model", form_Object,
                                                {method<easyheli_reset>(MSG_EASY_FLIGHT_MODEL_121),
                                                 method<easyheli_step>(MSG_EASY_FLIGHT_MODEL_STEP)}));
}

void easyheli_set_contact_group(sEasyFlightModel& model, VorlakPart part, PartState state)
{
    for (size_t index = 0; index < CONTACT_POINTS.size(); ++index) {
        const sContactPoint& point = CONTACT_POINTS[index];
        const u32 bit = 1u << index;
        if (point.part == part)
            model.active_points = point.state == state ? model.active_points | bit : model.active_points & ~bit;
    }
}

void easyheli_take_over(sVorlak& heli)
{
    heli.flight_model.levelled = true;
    heli.flight_model.velocity = heli.velocity;
    heli.flight_model.rates = heli.angular_velocity;
    flight_keys_raise_lever(HELI_WEIGHT / easyheli_data.max_thrust);
}
