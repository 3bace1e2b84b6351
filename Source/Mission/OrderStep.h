// What the waypoint orders and the group's dispatch share: one member's step, and the tasks that it sends.
#pragma once

#include "Source/Core/Reports.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderMethods.h"
#include "Source/World/Geometry.h"

// Metres a second and metres.
constexpr float SETTLED_SPEED = 0.05f;
constexpr float ON_GROUND_BAND = 0.1f;
constexpr float ON_THE_SPOT = 0.5f;
constexpr float EVADE_DISTANCE = 1000.0f;
constexpr float FAST_SPEED = 1000.0f;
constexpr float LOW_HEIGHT = 10.0f;
constexpr float HOVER_HEIGHT = 5.0f;

// One member of a group, at its current waypoint.
struct sOrderStep {
    sGroupAI& group;
    sHelis& heli;
    sGroupMember& member;
    sWaypoint& waypoint;

    bool leads() const { return member.formation_slot == 0; }
    float distance_to(const Vec3& point) const { return flat_distance(heli.position, point); }
};

// Null when the helicopter is no member, or the group stands at no waypoint.
std::optional<sOrderStep> order_step(sGroupAI& group, sHelis& heli);

// Dead, or driven by another machine.
bool heli_out_of_action(const sHelis& heli);
// Not the player's, there, and able to act.
bool heli_counts(Handle heli);

void send_task(sHelis& heli, const sTaskInfo& task);
// Flies with the group, at its speed and height, to the point; a follower keeps its place in the formation.
sTaskInfo group_fly_to(const sOrderStep& step, const Vec3& point, float radius);
void keep_formation(const sOrderStep& step, sTaskInfo& task);
// Its place in the waypoint's formation. A formation that is not there puts it on the leader.
const sFormationPlace& formation_place(const sWaypoint& waypoint, u32 formation_slot);

bool order_is_current(const sGroupAI& group, Handle order);
// The group is at its waypoint, for the objectives that name it.
void order_report_reached(const sGroupAI& group, const sWaypoint& waypoint);
// The state of the leader's join number: the last member's while the player leads his group.
u32 leader_join_index(const sGroupAI& group);

// A point so far from the threat, on the line from it through the helicopter.
Vec3 point_away_from(const sHelis& heli, const Vec3& threat, float distance);
// The first of its scan, when that is a threat that is still there.
const sWorld* first_threat(const sHelis& heli);
