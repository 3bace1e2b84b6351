// How `Flier` chooses its height: it scans the ground and the scenery as far ahead as it needs to stop, and climbs in
// time for whatever is highest.
#include "Source/Object/Heli/TerrainFollower.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Steering.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/World/Cultural.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"

namespace {

constexpr float LOWEST_GROUND = 25.0f;  // anything lower counts as this high
constexpr float GROUND_CLEARANCE = 7.0f;
constexpr float CRUISE_CLEARANCE = GROUND_CLEARANCE + 1.0f;
constexpr float CRUISE_SPEED = 5.0f;  // from which it keeps all of that
constexpr float WATER_MARGIN = 1.5f;  // for the height of scenery that stands in water
constexpr float REACTION_TIME = 0.5f;
constexpr float FAR_AWAY = 1e7f;

constexpr float RESCAN_INTERVAL = 1.0f;
constexpr float RESCAN_TURN = 0.05235983f;  // three degrees
constexpr float CHECK_INTERVAL = 0.5f;
constexpr u32 CHECK_PHASES = 20;  // so that helicopters check in different frames

constexpr float CREW_HEIGHT_MARGIN = 25.0f, CREW_HEIGHT_PER_RATING = 0.25f;  // metres, and metres a point

// A crew of the team flies the lower the better its pilot, in the tasks that fly from place to place or hold.
float crew_height_gain(const sHelis& heli)
{
    const bool crewed = heli.roster_member && heli.roster_member->pilot && heli.created_as == form_Vorlak;
    const HeliTask task = heli.task.number;
    if (!crewed || (task != TASK_FLY_TO && task != TASK_HOLD && task != TASK_ENGAGE))
        return 0.0f;
    return CREW_HEIGHT_MARGIN - CREW_HEIGHT_PER_RATING * heli.performance.pilot_skill;
}

// From the helicopter's name, so that a mission's helicopters keep their phases however many objects the game made
// before them.
u32 check_phase(const sHelis& heli)
{
    u32 hash = 2166136261u;
    for (const char letter : heli.name())
        hash = (hash ^ static_cast<u8>(letter)) * 16777619u;
    return hash % CHECK_PHASES;
}

float distance_to(const sHelis& heli, const Vec3& point)
{
    return std::max(flat_distance(heli.position, point), 1.0f);
}

Vec3 flier_lookahead_point(const sHelis& heli)
{
    const sFlightLimits& limits = heli.flier.limits;
    const float speed =
        std::min(heli.horizontal_speed + REACTION_TIME * limits.ground_acceleration, limits.forward_speed);
    const float distance = speed * speed / (2.0f * limits.ground_acceleration) + REACTION_TIME * speed;
    return heli.position + heading_vector(heli.course) * distance;
}

// How far it flies on while it gains that height.
float distance_to_climb(const sHelis& heli, float climb)
{
    if (climb <= 0.0f)
        return 0.0f;
    const sFlightLimits& limits = heli.flier.limits;
    const float run_up = (limits.vertical_speed - heli.velocity.y) / limits.vertical_acceleration;
    const float rest = climb - (limits.vertical_speed + heli.velocity.y) * run_up * 0.5f;
    return (run_up + std::max(rest, 0.0f) / limits.vertical_speed) * heli.horizontal_speed;
}

// The drawn triangles count, as they do for a helicopter's height: otherwise it might never find that it has landed.
float level_to_follow(const Vec3& target)
{
    const float surface = ground_height_at_2(target.x, target.z);
    return surface < LOWEST_GROUND && ground_surface_kind(target.x, target.z) == SurfaceKind::Land ? LOWEST_GROUND
                                                                                                   : surface;
}

}  // namespace

float flier_cruise_clearance(const sHelis& heli)
{
    return CRUISE_CLEARANCE * std::min(heli.horizontal_speed / CRUISE_SPEED, 1.0f);
}

float flier_steer_vertical(sHelis& heli, float speed, float height)
{
    const float lowest_offset = heli.height_bias - heli.landing_offset.height;
    TerrainFollower& follower = *heli.flier.follower;
    if (!world_terrain) {
        speed = 0.0f;
    } else if (!ground_covers(heli.position.x, heli.position.z)) {
        follower.stop();
        heli.ground_height = std::max(ground_height_at(heli.position.x, heli.position.z), LOWEST_GROUND);
        heli.position.y = heli.ground_height + height + lowest_offset + crew_height_gain(heli);
    } else if (!follower.follow(heli, height + lowest_offset + crew_height_gain(heli))) {
        speed = 0.0f;
    }
    heli.position.y = std::max(heli.position.y, heli.ground_height + lowest_offset);
    return speed;
}

bool TerrainFollower::follow(sHelis& heli, float offset)
{
    const bool first_step = !std::exchange(following_, true);
    if (first_step || std::abs(wrap_angle(heli.course - scan_course_)) > RESCAN_TURN
        || game_state.sim_time - scan_time_ > RESCAN_INTERVAL)
        scan_afresh(heli);
    else
        flier_scan_ahead(heli);

    if (first_step) {
        check_time_ = game_state.sim_time - static_cast<float>(check_phase(heli)) * CHECK_INTERVAL / CHECK_PHASES;
        choose_target(heli, offset);
    } else {
        review_target(heli, offset);
    }
    return flier_climb_control(heli, offset, first_step);
}

void TerrainFollower::scan_afresh(const sHelis& heli)
{
    scan_time_ = game_state.sim_time;
    scan_course_ = heli.course;
    scan_point_ = heli.position;
    obstacles_.clear();
    flier_scan_ahead(heli);
}

// The scan point moves on only once the stretch before it is long enough to cross a line of the grid.
void TerrainFollower::flier_scan_ahead(const sHelis& heli)
{
    const bool fresh = obstacles_.empty() && scan_point_ == heli.position;
    const size_t known = obstacles_.size();
    const Vec3 end = flier_lookahead_point(heli);
    ground_walk_crossings(scan_point_, end - scan_point_, [&](const Vec3& crossing) {
        add_obstacle(crossing, GROUND_CLEARANCE);
        return true;
    });
    if (fresh || obstacles_.size() > known) {
        add_scenery(scan_point_, end - scan_point_);
        scan_point_ = end;
    }
}

void TerrainFollower::add_obstacle(Vec3 point, float extra_height)
{
    point.y = std::max(ground_height_at(point.x, point.z) + extra_height, LOWEST_GROUND);
    obstacles_.push_back({point, FAR_AWAY});
}

// Each piece counts where the course enters it, at its middle and where the course leaves it.
void TerrainFollower::add_scenery(const Vec3& start, const Vec3& delta)
{
    for (const Handle handle : locgrid_line_search(start, delta)) {
        const sCultural& scenery = *obj_get<sCultural>(handle);
        if (!scenery.extremes)
            continue;
        const Vec3 reach = scenery.extremes->reach();
        const Vec3 to_edge = vec3_normalize({delta.x, 0.0f, delta.z}) * (reach.x + reach.z);
        const float top = scenery.extremes->max.y;
        const bool in_water = ground_surface_kind(scenery.position.x, scenery.position.z) == SurfaceKind::Water;
        add_obstacle(scenery.position - to_edge, top);
        add_obstacle(scenery.position + to_edge, top);
        add_obstacle(scenery.position, in_water ? top * WATER_MARGIN : top);
    }
}

void TerrainFollower::review_target(const sHelis& heli, float offset)
{
    if (game_state.sim_time - check_time_ >= CHECK_INTERVAL) {
        check_time_ += CHECK_INTERVAL;
        choose_target(heli, offset);
    } else if (const float distance = distance_to(heli, target_.top);
               distance > std::exchange(target_.distance, distance)) {
        choose_target(heli, offset);
    }
}

void TerrainFollower::choose_target(const sHelis& heli, float offset)
{
    const Vec3& here = heli.position;
    target_ = {{here.x, ground_height_at(here.x, here.z), here.z}, FAR_AWAY, FAR_AWAY};
    climb_ = Climb::FollowGround;

    size_t kept = 0;
    for (const sObstacle& obstacle : obstacles_) {
        const sObstacle now = {obstacle.top, distance_to(heli, obstacle.top)};
        if (now.distance > obstacle.distance)
            continue;  // passed
        obstacles_[kept++] = now;
        flier_rate_obstacle(heli, now, offset);
    }
    obstacles_.resize(kept);
}

void TerrainFollower::flier_rate_obstacle(const sHelis& heli, const sObstacle& obstacle, float offset)
{
    const float climb = obstacle.top.y + offset - heli.position.y;
    const sTarget candidate = {obstacle.top, obstacle.distance, distance_to_climb(heli, climb)};
    const float shortfall = candidate.needed_distance - candidate.distance;

    if (climb_ == Climb::FollowGround) {
        if (shortfall > 0.0f)
            climb_ = Climb::Full;
        if (shortfall > 0.0f
            || (obstacle.distance < REACTION_TIME * heli.horizontal_speed && obstacle.top.y > target_.top.y))
            target_ = candidate;
    } else if (climb_ == Climb::Full
               && climb / heli.flier.limits.vertical_speed * heli.horizontal_speed > obstacle.distance) {
        climb_ = Climb::StopAndClimb;
        target_ = candidate;
    } else if (shortfall > target_.needed_distance - target_.distance) {
        target_ = candidate;
    }
}

bool TerrainFollower::flier_climb_control(sHelis& heli, float offset, bool first_step) const
{
    const sFlightLimits& limits = heli.flier.limits;
    if (climb_ == Climb::StopAndClimb && first_step) {
        heli.velocity.y = heli.acceleration.y = 0.0f;
        heli.position.y = level_to_follow(target_.top) + offset;
        return true;
    }

    float wanted = climb_ == Climb::Full ? limits.vertical_speed : 2.0f * limits.vertical_speed;
    if (climb_ == Climb::FollowGround) {
        const float error = level_to_follow(target_.top) + flier_cruise_clearance(heli) + offset - heli.position.y;
        wanted = std::clamp(stopping_speed(error, limits.vertical_acceleration), -limits.vertical_speed,
                            limits.vertical_speed);
    }
    flier_ramp_value(heli.velocity.y, heli.acceleration.y, wanted, limits.vertical_acceleration, limits.vertical_jerk);
    heli.position.y += heli.velocity.y * frame_clock.frame_time;
    return climb_ != Climb::StopAndClimb;
}
