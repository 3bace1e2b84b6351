// The tasks' code: setting one, each frame of it, and its end (the records: Source/Object/HeliRecords/Task.h).
#include "Source/Object/Heli/Task.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Object/Heli/Steering.h"
#include "Source/Object/Heli/TaskSteps.h"
#include "Source/World/Geometry.h"

namespace {

constexpr float LEAST_ARRIVAL_RADIUS = 1.0f;
constexpr float CLIMB_TOLERANCE = 1.0f;
constexpr Vec3 FAR_NORTH = {0.0f, 0.0f, 1e7f};

float arrival_radius(const sTaskInfo& task)
{
    return std::max(task.arrival_radius, LEAST_ARRIVAL_RADIUS);
}

void start_fly_to(sHelis& heli)
{
    const sTaskInfo& task = heli.task;
    if (task.leader)
        obj_send(heli.flier, MSG_FLIER_23, heli, {task.leader, task.formation_place, task.height});
    else
        heli_set_goal(heli, {.position = task.position, .speed = task.speed, .height = task.height});
}

void update_fly_to(sHelis& heli)
{
    if (flat_distance(heli.position, heli.task.position) < arrival_radius(heli.task))
        heli_task_done(heli);
}

void start_hold(sHelis& heli)
{
    heli_set_goal(heli, {.facing = heli.task.keep_heading ? std::nullopt : std::optional(FAR_NORTH),
                         .height = heli.task.hold_at_height ? heli.task.height : heli.height()});
}

void update_hold(sHelis& heli)
{
    if (heli.task.timer == 0.0f)
        return;
    heli.task.timer = std::max(heli.task.timer - frame_clock.frame_time, 0.0f);
    if (heli.task.timer == 0.0f)
        heli_task_done(heli);
}

void start_land_at(sHelis& heli)
{
    heli_set_goal(heli, {.position = heli.task.position, .speed = heli.task.speed});
}

void update_land_at(sHelis& heli)
{
    const Vec3 here = {heli.position.x, heli.height(), heli.position.z};
    if (vec3_length(here - heli.task.position) < arrival_radius(heli.task) && heli_is_level(heli))
        heli_task_done(heli);
}

void start_climb(sHelis& heli)
{
    heli_set_goal(heli, {.height = heli.task.height});
}

void update_climb(sHelis& heli)
{
    if (heli.height_bias + heli.task.height - heli.height() < CLIMB_TOLERANCE)
        heli_task_done(heli);
}

void switch_off(sHelis& heli)
{
    obj_send(heli, Set_Engines, EngineState::Off);
    heli_task_done(heli);
}

void start_land_stop(sHelis& heli)
{
    constexpr float SAFE_SPEED = 15.0f, SAFE_HEIGHT = 10.0f;
    if (heli.horizontal_speed < SAFE_SPEED && heli.height() < SAFE_HEIGHT)
        switch_off(heli);
}

// It sinks as it slows down: a metre for each metre a second.
void update_land_stop(sHelis& heli)
{
    constexpr float FLARE_HEIGHT = 2.0f, APPROACH_HEIGHT = 10.0f;
    const float speed = heli.horizontal_speed;
    const float height = speed <= STANDING_SPEED ? 0.0f : std::clamp(speed, FLARE_HEIGHT, APPROACH_HEIGHT);
    heli_set_goal(heli, {.speed = 0.0f, .height = height});
    if (heli.height() < LANDED_HEIGHT)
        switch_off(heli);
}

struct sHeliTaskEntry {
    void (*start)(sHelis& heli);
    void (*update)(sHelis& heli);
};

// By HeliTask.
constexpr std::array<sHeliTaskEntry, TASK_COUNT> heli_task_table = {{
    {nullptr, heli_task_done},
    {start_fly_to, update_fly_to},
    {},
    {start_hold, update_hold},
    {start_land_at, update_land_at},
    {start_task_engage, update_task_engage},
    {},
    {start_task_pickup, update_task_pickup},
    {nullptr, update_task_drop_off},
    {start_climb, update_climb},
    {start_land_stop, update_land_stop},
}};

}  // namespace

bool set_task(sHelis& heli, const sTaskInfo& task)
{
    if (task.number < 0 || task.number >= TASK_COUNT)
        return report_failure("set_task:Invalid task <{}>", static_cast<i32>(task.number));
    if (heli.task.number == TASK_ENGAGE)
        handle_send(heli.group, MSG_GROUP_AI_31, heli);
    heli.task = task;
    if (const auto start = heli_task_table[task.number].start)
        start(heli);
    return true;
}

void heli_task_update(sHelis& heli)
{
    if (const auto update = heli_task_table[heli.task.number].update)
        update(heli);
}

void heli_task_done(sHelis& heli)
{
    if (!heli.group)
        return;
    handle_send(heli.task.order, MSG_DEPLOY_ORDER_47, heli);
    obj_send(heli, MSG_SET_TASK, {.number = TASK_HOLD, .height = heli.task.height});
    handle_send(heli.group, MSG_GROUP_AI_46, heli.handle);
}

LoadState heli_task_load_state(const sHelis& heli, Handle load)
{
    if (load && load == heli.load.object)
        return LoadState::Carried;
    return load && heli.task.number == TASK_PICKUP && load == heli.task.load ? LoadState::Fetching : LoadState::None;
}
