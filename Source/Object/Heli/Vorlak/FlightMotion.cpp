// The flight model's sub-steps, and the part of each that moves the helicopter along.
#include "SDK/Environment/Wind.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Heli/Vorlak/FlightStep.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/Random.h"

namespace {

constexpr float GUST_STRENGTH = 6.5f;  // of the wind's speed
constexpr float LONGEST_GUST = 0.75f, GUST_CHANCE = 0.75f, GUST_DECAY = 0.75f;
constexpr float VERTICAL_GUST = 0.25f;

constexpr float SINKING_DRAG = 0.2f;  // of that of a climb
constexpr float STOPPED_ROTOR_SPEED = 0.2f, STOPPED_ROTOR_DRAG = 0.2f;
constexpr float GREATEST_UPWARD_DRAG = 200.0f;

constexpr float LIMITING_SPEED = 70.0f, GREATEST_SPEED = 100.0f;
constexpr float ONE_G = 10.0f;
constexpr float GREATEST_VELOCITY_CHANGE = 10.0f;
constexpr float CEILING = 500.0f;

constexpr int LEVEL_AXES[] = {0, 2};

struct sDamping {
    float proportional, constant;
};

constexpr sDamping AFLOAT = {1.0f, 0.0f}, ABOVE_WATER = {0.0f, 0.001f};
// By the number of contacts. The first is what lets a hover stand still.
constexpr sDamping OVER_LAND[] = {{0.0f, 1.0f}, {0.001f, 2.0f}, {0.0f, 4.0f}, {0.0f, 6.0f}};

void update_gust(sEasyFlightModel& model, float wind_speed, const sFlightWork& work)
{
    if ((model.gust_timer -= work.seconds) >= 0.0f) {
        model.gust *= std::pow(GUST_DECAY, work.share());
        return;
    }
    model.gust_timer = random_float(LONGEST_GUST);
    const auto blow = [strength = wind_speed * GUST_STRENGTH] { return strength - 2.0f * random_float(strength); };
    model.gust = random_float(1.0f) < GUST_CHANCE ? Vec3{blow(), blow() * VERTICAL_GUST, blow()} : Vec3{};
}

void sense_air(sFlightWork& work)
{
    const Vec3& position = work.position();
    work.body_velocity = vec3_mul_mat3_transposed(work.model.velocity, work.rotation());
    work.height = position.y - (work.over_water ? water_level : ground_height_at(position.x, position.z));

    Vec3 drift{};
    update_gust(work.model, world_env ? wind_at(*world_env, position, drift, false) : 0.0f, work);
    const Vec3 wind = vec3_mul_mat3_transposed(drift / frame_clock.frame_time, work.rotation());
    work.air_velocity = work.body_velocity - wind - work.model.gust;
}

Vec3 drag_force(const sFlightWork& work)
{
    Vec3 drag;
    for (int axis = 0; axis < 3; ++axis)
        drag[axis] = -work.air_velocity[axis] * std::abs(work.air_velocity[axis]) * easyheli_data.drag[axis];
    if (work.air_velocity.y < 0.0f)
        drag.y *= SINKING_DRAG;
    if (is_destroyed(work.heli, Component::Rotor1) || work.heli.engines.rotor_speed < STOPPED_ROTOR_SPEED)
        drag *= STOPPED_ROTOR_DRAG;
    drag = drag * work.rotation();
    drag.y = std::min(drag.y, GREATEST_UPWARD_DRAG);
    return drag;
}

// Only the force along the course fades, so that it can still turn.
void limit_speed(Vec3& force, const sFlightWork& work)
{
    if (work.body_velocity.z <= LIMITING_SPEED)
        return;
    const Vec3 course = heading_vector(heading_of(work.model.velocity));
    const float push = std::max(vec3_dotf(force, course), 0.0f);
    force -= course * (push * ramp_between(work.level_speed(), LIMITING_SPEED, GREATEST_SPEED));
}

// Too little lift costs speed as well as height. It never turns the motion round, or a parked one would creep.
void brake_while_sinking(Vec3& velocity, const Vec3& change)
{
    const float level_change = std::hypot(change.x, change.z);
    if (change.y >= 0.0f || level_change == 0.0f)
        return;
    for (const int axis : LEVEL_AXES)
        approach_value(velocity[axis], 0.0f, std::abs(change[axis] / level_change * change.y));
}

void accelerate(sFlightWork& work, const Vec3& force)
{
    sEasyFlightModel& model = work.model;
    const Vec3 change = force * (ONE_G * work.seconds / HELI_WEIGHT);
    brake_while_sinking(model.velocity, change);
    for (int axis = 0; axis < 3; ++axis)
        change_velocity(model.velocity[axis], change[axis], GREATEST_VELOCITY_CHANGE);

    // Wheels that bear no weight have no grip, or it could only leave the ground with a leap.
    work.lifted = force.y > 0.0f;
    const size_t gripping = work.lifted ? 0 : model.contact_count;
    const sDamping& over_land = OVER_LAND[std::min(gripping, std::size(OVER_LAND) - 1)];
    const sDamping& damping = work.is_afloat() ? AFLOAT : work.over_water ? ABOVE_WATER : over_land;
    vector_damp(model.velocity, damping.proportional, damping.constant, work.seconds);
}

void move(sFlightWork& work)
{
    work.position() += work.model.velocity * work.seconds;
    if (work.position().y > CEILING) {
        work.position().y = CEILING;
        work.model.velocity.y = std::min(work.model.velocity.y, 0.0f);
    }
}

void sub_step(sFlightWork& work)
{
    sense_air(work);
    Vec3 force = flight_lift(work);
    flight_check_overspeed(work);
    work.model.vortex_share = flight_vortex_share(work);
    force.y -= flight_vortex_loss(work);
    flight_blade_stall(work);
    force += drag_force(work);
    limit_speed(force, work);

    accelerate(work, force);
    move(work);
    flight_turn(work);
}

}  // namespace

bool easyheli_physics_pass(sFlightWork& work, bool with_contacts)
{
    const Mat34 matrix = work.heli.matrix;
    const Vec3 velocity = work.model.velocity;
    const sAngles rates = work.model.rates;

    for (float remaining = frame_clock.frame_time; remaining > 0.0f; remaining -= work.seconds) {
        work.seconds = std::min(remaining, SUB_STEP);
        sub_step(work);
        if (with_contacts)
            easyheli_contacts(work);
    }
    flight_shake_cockpit(work);
    if (with_contacts || !easyheli_touches(work))
        return false;

    work.heli.matrix = matrix;
    work.model.velocity = velocity;
    work.model.rates = rates;
    return true;
}
