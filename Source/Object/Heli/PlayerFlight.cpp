// The steps of a helicopter's frame that only the player's has.
#include "Source/Object/Heli/PlayerFlight.h"

#include <optional>

#include "SDK/GEN/Maths/Scalar.h"
#include "Source/Core/ControlWords.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Mission/Waypoint.h"
#include "Source/Network/Session.h"
#include "Source/Object/Heli/CockpitFeed.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Heli/Steering.h"
#include "Source/Object/Heli/TaskSteps.h"
#include "Source/Object/Heli/Vorlak/FlightControls.h"
#include "Source/Object/Heli/Vorlak/FlightData.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"

namespace {

constexpr float FACING_DISTANCE = 1e7f;
constexpr float YAW_DEAD_ZONE = 0.1f;
constexpr float RALLY_REARM_HEIGHT = 3.0f;
constexpr float H2H_REARM_HEIGHT = 10.0f, H2H_REARM_RADIUS = 15.0f;
constexpr float GREATEST_TORQUE = 120.0f;

// From 0 with the lever down to 1.
float collective_setting()
{
    return 0.5f - input_collective;
}

// The collective chooses the height, and the pedals turn the nose.
void hover(sHelis& heli)
{
    const float pedals = flight_read_input().pedals;
    const float turn = std::abs(pedals) > YAW_DEAD_ZONE ? pedals * HALF_PI : 0.0f;
    heli_set_goal(heli, {.facing = heading_vector(heli.angles.yaw + turn) * FACING_DISTANCE,
                         .height = std::lerp(FLYING_HEIGHTS.front(), FLYING_HEIGHTS.back(), collective_setting())});
}

std::optional<sWaypointReading> waypoint_reading(const sHelis& heli)
{
    const sWaypoint* waypoint = group_current_waypoint(heli.group);
    return waypoint ? std::optional(sWaypointReading{waypoint->number, waypoint->position}) : std::nullopt;
}

bool is_at_h2h_rearm_point(const sHelis& heli)
{
    if (net_get_game_type() != NetGameType::HeadToHead)
        return false;
    const sWorld* point = world_object(world_find_object("h2h_rearm"));
    return point && flat_distance(heli.position, point->position) < H2H_REARM_RADIUS;
}

// While the autopilot or the hover flies, the lever that holds the helicopter up is in use at least: the one that
// the keys take over when it is switched off.
float lever_in_use()
{
    const float lever = collective_setting();
    if (get_autopilot_mode() == AutopilotMode::Off || easyheli_data.max_thrust <= 0.0f)
        return lever;
    return std::max(lever, HELI_WEIGHT / easyheli_data.max_thrust);
}

// The lever's last few percent take it from 100 to 110.
float torque_reading(const sHelis& heli)
{
    const float lever = lever_in_use();
    const float demand = lever < 0.97f ? 0.937f * lever : 0.9091f + 3.03f * (lever - 0.97f);
    const float driven = heli.engines_running() ? 110.0f * demand : 0.0f;
    return std::min(driven + std::abs(heli.velocity.y) * (0.25f * demand + 0.05f), GREATEST_TORQUE);
}

}  // namespace

bool player_flies_by_hand(sHelis& heli)
{
    if (get_autopilot_mode() == AutopilotMode::Autohover)
        hover(heli);
    if (get_autopilot_mode() != AutopilotMode::Off)
        return false;

    obj_send(heli, MSG_FLIGHT_MODEL_STEP);
    heli.angles = rotation_to_angles(heli.matrix.rotation);
    heli.ground_height = ground_height_at_2(heli.position.x, heli.position.z);
    flier_note_motion(heli);
    return true;
}

void player_rearm(sHelis& heli)
{
    const float height = heli.position.y - heli.ground_height;
    if ((height < RALLY_REARM_HEIGHT && handle_send(heli.group, MSG_GROUP_AI_48, heli))
        || (height < H2H_REARM_HEIGHT && is_at_h2h_rearm_point(heli)))
        obj_send(heli, MSG_VORLAK_49, 0, nullptr);
}

void player_feed_cockpit(sHelis& heli)
{
    heli.engines.torque = torque_reading(heli);
    const float height = heli.position.y - heli.ground_height;
    cockpit_feed.follow(
        heli, {heli.position, heli.angles, heli.velocity, height, heli.engines.torque, waypoint_reading(heli)},
        collective_setting());
}
