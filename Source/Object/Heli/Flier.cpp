// The registration of `Flier` (its record and methods: Source/Object/HeliRecords/Flier.h).
#include "Source/Object/Heli/Flier.h"

#include "SDK/GEN/Memman/Records.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Heli/Avoidance.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Steering.h"
#include "Source/Object/Heli/TerrainFollower.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"

namespace {

constexpr float FACING_DISTANCE = 100.0f;
constexpr float AT_GOAL_DISTANCE = 1.0f;
constexpr float IN_FORMATION_DISTANCE = 200.0f;

constexpr float SETTLING_TIME = 0.5f;  // at the start of a mission nothing bounces
constexpr float GROUND_FRICTION = 0.2f;
constexpr float BOUNCE = 0.5f;
constexpr float SLIDE_STOPS = 0.05f;  // metres a second: slower than this, friction holds it where it lies

Vec3 point_ahead(const sHelis& heli, float heading)
{
    return heli.position + heading_vector(heading) * FACING_DISTANCE;
}

void flier_construct(sFlier& flier)
{
    flier.follower = mem_new<TerrainFollower>();
}

void flier_destroy(sFlier& flier)
{
    mem_delete(std::exchange(flier.follower, nullptr));
}

void flier_load_params(sFlier& flier, sHelis& heli)
{
    if (!heli.type)
        return;
    const float skill = 0.7f + 0.003f * heli.performance.pilot_skill;
    const float speed = skill * (0.5f + 0.5f * heli.performance.factors.speed);
    const float agility = skill * (0.5f + 0.5f * heli.performance.factors.agility);

    sFlightLimits& limits = flier.limits = heli.type->limits;
    for (float* limit : {&limits.forward_speed, &limits.sideward_speed, &limits.backward_speed, &limits.vertical_speed})
        *limit *= speed;
    for (float* limit : {&limits.ground_acceleration, &limits.vertical_acceleration, &limits.yaw.acceleration})
        *limit *= agility;
}

Vec3 facing_for_position(const sHelis& heli, const Vec3& position)
{
    const Vec3 offset = position - heli.position;
    const bool there = std::abs(offset.x) < AT_GOAL_DISTANCE && std::abs(offset.z) < AT_GOAL_DISTANCE;
    return there ? point_ahead(heli, heli.angles.yaw) : position;
}

void flier_set_goal(sFlier& flier, sHelis& heli, const sFlierGoal& goal)
{
    flier.mode = FlierMode::Goal;
    flier.goal_speed = goal.speed.value_or(flier.limits.forward_speed);
    flier.goal_height = goal.height;
    flier.has_position = goal.position.has_value();
    flier.has_facing = goal.facing || goal.position;
    if (goal.position)
        flier.goal_position = *goal.position;
    if (flier.has_facing)
        flier.facing_point = goal.facing ? *goal.facing : facing_for_position(heli, *goal.position);
}

void flier_set_formation(sFlier& flier, sHelis&, const sFlierFormation& formation)
{
    if (!formation.leader || !formation.place)
        return;
    flier.mode = FlierMode::Formation;
    flier.leader = formation.leader;
    flier.place = *formation.place;
    flier.goal_height = formation.height;
}

void fly(sHelis& heli, const Vec3& point, const Vec3& point_velocity, const Vec3& facing, float speed)
{
    const float height = avoidance_height(heli).value_or(heli.flier.goal_height);
    speed = flier_steer_vertical(heli, flier_speed_for_heading(heli, speed), height);
    flier_steer_horizontal(heli, point, speed, point_velocity);
    flier_steer_attitude(heli, facing);
}

void goal_step(const sFlier& flier, sHelis& heli)
{
    fly(heli, flier.has_position ? flier.goal_position : heli.position, {},
        flier.has_facing ? flier.facing_point : point_ahead(heli, heli.angles.yaw), flier.goal_speed);
}

void formation_step(sFlier& flier, sHelis& heli)
{
    const auto* leader = obj_get<sFollowPoint>(flier.leader);
    if (!leader) {
        flier.mode = FlierMode::Goal;
        return goal_step(flier, heli);
    }
    const Vec3 place = leader->position + heading_vector(flier.place.bearing + leader->heading) * flier.place.distance;
    const bool near = flat_distance(heli.position, place) < IN_FORMATION_DISTANCE;
    fly(heli, place, leader->velocity, near ? point_ahead(heli, leader->heading) : place, flier.limits.forward_speed);
}

// Redoes the frame's fall with gravity acting only for the part of it that was spent above the floor.
void meet_ground(sHelis& heli, float floor, float previous_height, float previous_climb)
{
    const float seconds = frame_clock.frame_time;
    const float drop = previous_height - heli.position.y;
    const float part_above = drop > 0.0f ? std::clamp((previous_height - floor) / drop, 0.0f, 1.0f) : 0.0f;
    heli.acceleration.y = -GRAVITY * part_above;
    heli.velocity.y = previous_climb + heli.acceleration.y * seconds;

    if (heli.velocity.y >= 0.0f) {
        // On the ground it has no climb left, whatever the frame's sum made of the last bounce.
        heli.position.y = floor;
        heli.velocity.y = 0.0f;
        heli.velocity.x -= heli.velocity.x * GROUND_FRICTION * seconds;
        heli.velocity.z -= heli.velocity.z * GROUND_FRICTION * seconds;
        if (std::hypot(heli.velocity.x, heli.velocity.z) < SLIDE_STOPS)
            heli.velocity.x = heli.velocity.z = 0.0f;
    } else {
        heli.position.y = floor + std::abs(previous_height + heli.velocity.y * seconds - floor);
        heli.velocity.y = -heli.velocity.y;
        heli.velocity *= BOUNCE;
    }
}

void flier_fall_step(sHelis& heli)
{
    const float previous_height = heli.position.y;
    const float previous_climb = heli.velocity.y;
    heli.acceleration = {0.0f, -GRAVITY, 0.0f};
    heli.velocity += heli.acceleration * frame_clock.frame_time;
    heli.position += heli.velocity * frame_clock.frame_time;

    const float floor = ground_height_at_2(heli.position.x, heli.position.z) - heli.landing_offset.height;
    if (heli.position.y < floor) {
        if (game_state.sim_time < SETTLING_TIME)
            meet_ground(heli, floor, floor, 0.0f);
        else
            meet_ground(heli, floor, previous_height, previous_climb);
    }
    flier_note_motion(heli);
    flier_lean(heli, heli.landing_offset.pitch, heli.landing_offset.roll);
}

void flier_step(sFlier& flier, sHelis& heli)
{
    avoidance_check_once_a_frame();
    if (!heli.engines_running() || flier.mode == FlierMode::Ballistic || !flier.follower)
        flier_fall_step(heli);
    else if (flier.mode == FlierMode::Goal)
        goal_step(flier, heli);
    else
        formation_step(flier, heli);
    heli.ground_height = ground_height_at_2(heli.position.x, heli.position.z);
}

}  // namespace

bool flier_register()
{
    return form_define<sFlier>(form_Flier, "Flier", form_Object,
                               {method<flier_construct>(MSG_CONSTRUCT), method<flier_destroy>(MSG_DESTROY),
                                method<flier_step>(MSG_SET_FLIER_MODE), method<flier_load_params>(MSG_FLIER_21),
                                method<flier_set_goal>(MSG_FLIER_SET_GOAL), method<flier_set_formation>(MSG_FLIER_23)});
}
