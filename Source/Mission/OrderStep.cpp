// What the waypoint orders and the group's dispatch share: one member's step, and the tasks that it sends.
#include "Source/Mission/OrderStep.h"

#include "Source/Mission/Formations.h"
#include "Source/Mission/Objectives.h"

namespace {

constexpr sFormationPlace ON_THE_LEADER = {0.0f, 0.0f};

}  // namespace

std::optional<sOrderStep> order_step(sGroupAI& group, sHelis& heli)
{
    sGroupMember* member = group_member_of(group, heli);
    sWaypoint* waypoint = group.waypoint();
    if (!member || !waypoint)
        return std::nullopt;
    return sOrderStep{group, heli, *member, *waypoint};
}

bool heli_out_of_action(const sHelis& heli)
{
    return heli.is_remote_copy() || !heli.is_alive();
}

bool heli_counts(Handle handle)
{
    const sHelis* heli = heli_object(handle);
    return heli && !heli->is_player() && !heli_out_of_action(*heli);
}

void send_task(sHelis& heli, const sTaskInfo& task)
{
    obj_send(heli, MSG_SET_TASK, task);
}

const sFormationPlace& formation_place(const sWaypoint& waypoint, u32 formation_slot)
{
    const sFormationOffsets* formation = formation_offsets_get(waypoint.formation);
    return formation && formation_slot < FORMATION_PLACES ? formation->places[formation_slot] : ON_THE_LEADER;
}

void keep_formation(const sOrderStep& step, sTaskInfo& task)
{
    if (step.leads())
        return;
    task.leader = step.group.formation_focus;
    task.formation_place = &formation_place(step.waypoint, step.member.formation_slot);
}

sTaskInfo group_fly_to(const sOrderStep& step, const Vec3& point, float radius)
{
    sTaskInfo task = {.number = TASK_FLY_TO,
                      .position = point,
                      .speed = step.group.speed,
                      .height = step.group.height,
                      .arrival_radius = radius};
    keep_formation(step, task);
    return task;
}

void order_report_reached(const sGroupAI& group, const sWaypoint& waypoint)
{
    if (group.objective_target)
        objectives_check_reach(group.handle, waypoint.marker_name, waypoint.number);
}

bool order_is_current(const sGroupAI& group, Handle order)
{
    return order && group_current_order(group) == order;
}

u32 leader_join_index(const sGroupAI& group)
{
    if (group.member_count == 0)
        return 0;
    const bool player_leads = group.is_player_group && group_globals.player_leads_group;
    return group.members[player_leads ? group.member_count - 1 : 0].join_index;
}

Vec3 point_away_from(const sHelis& heli, const Vec3& threat, float distance)
{
    Vec3 away = {heli.position.x - threat.x, 0.0f, heli.position.z - threat.z};
    const float length = vec3_length(away);
    away = length > 0.0f ? away * (distance / length) : Vec3{0.0f, 0.0f, distance};
    return {heli.position.x + away.x, 0.0f, heli.position.z + away.z};
}

const sWorld* first_threat(const sHelis& heli)
{
    const sGunner* gunner = gunner_object(heli.gunner);
    if (!gunner || gunner->targets.count == 0 || !(gunner->targets.slots[0].score & TARGET_IS_THREAT))
        return nullptr;
    return world_object(gunner->targets.slots[0].object);
}
