// Picking up and setting down cargo and squads.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Heli/Steering.h"
#include "Source/Object/Heli/TaskSteps.h"
#include "Source/World/Geometry.h"

namespace {

using enum TransportStep;

constexpr Vec3 LOAD_POINT_OFFSET = {0.0f, 0.0f, -30.0f};  // it lands south of its load
constexpr float APPROACH_DISTANCE = 10.0f;
constexpr float OVERHEAD_DISTANCE = 0.5f;
constexpr float HEIGHT_TOLERANCE = 0.1f;
constexpr float PAUSE = 3.0f;  // before it descends, and before the hook goes on
constexpr float FACING_DISTANCE = 1000.0f;

constexpr float HOOKING_HEIGHT = 15.0f;
constexpr float DROP_HEIGHT = 8.0f;
constexpr float LONG_CABLE = 20.0f;
constexpr float SLACK_REEL_RATE = 0.5f;
constexpr float SLACK_REEL_GAIN = 0.2f;  // a second, like the next two
constexpr float TAUT_REEL_GAIN = 0.1f;
constexpr float WINCH_SPEED = 1.0f;

constexpr size_t EXIT_COLUMNS = 4, EXIT_ROWS = 5;
constexpr float EXIT_SPACING = 3.0f;
constexpr float FIRST_EXIT_ROW = 20.0f;

bool stands_over(const sHelis& heli, const Vec3& point)
{
    return flat_distance(heli.position, point) < OVERHEAD_DISTANCE && vec3_length(heli.velocity) < STANDING_SPEED;
}

bool is_settled(const sHelis& heli)
{
    return heli.height() < LANDED_HEIGHT && heli_is_level(heli);
}

bool is_at_height(const sHelis& heli, float height)
{
    return std::abs(heli.height() - height) < HEIGHT_TOLERANCE;
}

bool pause_is_over(sTaskInfo& task)
{
    task.timer -= frame_clock.frame_time;
    if (task.timer >= 0.0f)
        return false;
    task.timer = 0.0f;
    return true;
}

void fly_on(sHelis& heli, TransportStep next, const Vec3& point, float height, std::optional<Vec3> facing = {})
{
    heli_set_goal(heli, {.position = point, .facing = facing, .speed = heli.task.speed, .height = height});
    heli.task.step = next;
}

void finish_at_height(sHelis& heli)
{
    if (!is_at_height(heli, heli.task.height))
        return;
    obj_send(heli, Landing_Gear, true);
    heli_task_done(heli);
}

sDoorway doorway_of(const sHelis& heli)
{
    const sDoor& door = heli.type->door;
    sDoorway doorway = {heli.position + vec3_rotate_y(door.position, heli.angles.yaw), heli.matrix,
                        vec3_rotate_y(door.approach, heli.angles.yaw)};
    mat3_rotate_y(doorway.matrix.rotation, door.angle);
    return doorway;
}

// The first three steps of every pick-up.
void land_beside_load(sHelis& heli, const Vec3& load_point, const Vec3& facing)
{
    sTaskInfo& task = heli.task;
    if (task.step == Begin) {
        fly_on(heli, Approach, load_point, task.height);
    } else if (task.step == Approach && flat_distance(heli.position, load_point) < APPROACH_DISTANCE) {
        fly_on(heli, Steady, load_point, task.height, facing);
        task.timer = PAUSE;
        obj_send(heli, Landing_Gear, false);
    } else if (task.step == Steady && stands_over(heli, load_point) && pause_is_over(task)) {
        fly_on(heli, Descend, load_point, 0.0f, facing);
    }
}

void heli_pickup_squad_step(sHelis& heli, sWorld& squad)
{
    switch (heli.task.step) {
    case Descend:
        if (is_settled(heli)) {
            heli.task.step = Load;
            heli.load.waiting_for_squad = true;  // first, as the squad may be done at once
            if (!obj_send(squad, MSG_SARGE_252, doorway_of(heli), heli.handle))
                heli.load.waiting_for_squad = false;
        }
        break;
    case Load:
        if (!heli.load.waiting_for_squad) {
            heli.load.object = squad.handle;
            heli.load.on_cable = false;
            fly_on(heli, Rise, heli.position, heli.task.height, squad.position);
        }
        break;
    case Rise: finish_at_height(heli); break;
    default: land_beside_load(heli, squad.position + LOAD_POINT_OFFSET, squad.position); break;
    }
}

bool hook_cargo(sHelis& heli, sWorld& cargo)
{
    if (!obj_send(cargo, MSG_CARGO_60, heli.handle))
        return report_failure("Cargo <{}> not responding to ATTACH_CARGO", cargo.handle);
    heli.load.object = cargo.handle;
    heli.load.on_cable = true;
    heli.load.cable_length = LONG_CABLE;
    heli.load.reel_rate = 0.0f;
    return true;
}

void hoist(sHelis& heli)
{
    const float seconds = frame_clock.frame_time;
    if (approach_value(heli.load.reel_rate, 1.0f, TAUT_REEL_GAIN * seconds)
        && approach_value(heli.load.cable_length, CARRYING_CABLE_LENGTH, WINCH_SPEED * seconds))
        heli_task_done(heli);
}

bool slack_is_taken_up(sHelis& heli)
{
    const bool reeled = approach_value(heli.load.reel_rate, SLACK_REEL_RATE, SLACK_REEL_GAIN * frame_clock.frame_time);
    return heli.load.lifted || (reeled && is_at_height(heli, HOOKING_HEIGHT) && heli_is_level(heli));
}

void heli_pickup_cargo_step(sHelis& heli, sWorld& cargo)
{
    sTaskInfo& task = heli.task;
    const Vec3 load_point = cargo.position + LOAD_POINT_OFFSET;
    const Vec3 facing = heli.position + cargo.matrix.rotation.forward * FACING_DISTANCE;
    switch (task.step) {
    case Descend:
        if (is_settled(heli)) {
            task.step = Load;
            task.timer = PAUSE;
            heli.load.waiting_for_squad = true;  // for the crew that hooks the load
            if (!sarge_create_at_drop(doorway_of(heli), cargo.position, heli.handle))
                heli.load.waiting_for_squad = false;
        }
        break;
    case Load:
        if (heli.load.waiting_for_squad || !pause_is_over(task))
            break;
        if (hook_cargo(heli, cargo))
            fly_on(heli, Rise, load_point, HOOKING_HEIGHT, facing);
        else
            heli_task_done(heli);
        break;
    case Rise:
        if (slack_is_taken_up(heli)) {
            fly_on(heli, MoveOver, cargo.position, HOOKING_HEIGHT, facing);
            obj_send(heli, Landing_Gear, true);
        }
        break;
    case MoveOver:
        if (stands_over(heli, cargo.position))
            task.step = Hoist;
        break;
    case Hoist: hoist(heli); break;
    default: land_beside_load(heli, load_point, facing); break;
    }
}

void unload_squad(sHelis& heli, sWorld& squad)
{
    std::array<Vec3, EXIT_COLUMNS * EXIT_ROWS> exits;
    for (size_t index = 0; index < exits.size(); ++index) {
        const Vec3 offset = {static_cast<float>(index % EXIT_COLUMNS) * EXIT_SPACING, 0.0f,
                             static_cast<float>(index / EXIT_COLUMNS) * EXIT_SPACING + FIRST_EXIT_ROW};
        exits[index] = heli.position + vec3_rotate_y(offset, heli.angles.yaw);
    }
    heli.task.step = Unload;
    heli.load.waiting_for_squad = true;
    if (!obj_send(squad, MSG_SARGE_251, doorway_of(heli), exits, heli.handle))
        heli.load.waiting_for_squad = false;
}

void heli_dropoff_squad_step(sHelis& heli, sWorld& squad)
{
    const sTaskInfo& task = heli.task;
    if (task.step == Begin)
        fly_on(heli, Carry, task.position, DROP_HEIGHT);
    else if (task.step == Carry && stands_over(heli, task.position))
        fly_on(heli, Touchdown, task.position, 0.0f);
    else if (task.step == Touchdown && is_settled(heli))
        unload_squad(heli, squad);
    else if (task.step == Unload && !heli.load.waiting_for_squad)
        fly_on(heli, Leave, heli.position, task.height);
    else if (task.step == Leave)
        finish_at_height(heli);
}

void heli_dropoff_cargo_step(sHelis& heli, sWorld&)
{
    sTaskInfo& task = heli.task;
    if (task.step == Begin) {
        fly_on(heli, Carry, task.position, DROP_HEIGHT);
    } else if (task.step == Carry && stands_over(heli, task.position)) {
        task.step = Lower;
    } else if (task.step == Lower
               && approach_value(heli.load.cable_length, LONG_CABLE, WINCH_SPEED * frame_clock.frame_time)) {
        heli.load.drop_speed = 0.0f;
        heli_task_done(heli);
    }
}

using LoadStep = void(sHelis& heli, sWorld& load);

void step_by_load(sHelis& heli, LoadStep& cargo_step, LoadStep& squad_step)
{
    sWorld* load = world_object(heli.task.load);
    if (load && obj_send(*load, MSG_IS_CARGO))
        cargo_step(heli, *load);
    else if (load && obj_send(*load, MSG_IS_SARGE))
        squad_step(heli, *load);
    else
        heli_task_done(heli);
}

}  // namespace

void start_task_pickup(sHelis& heli)
{
    if (heli.task.load)
        handle_send(heli.task.load, MSG_CARGO_60, heli.handle);
    else
        heli_task_done(heli);
}

void update_task_pickup(sHelis& heli)
{
    step_by_load(heli, heli_pickup_cargo_step, heli_pickup_squad_step);
}

void update_task_drop_off(sHelis& heli)
{
    step_by_load(heli, heli_dropoff_cargo_step, heli_dropoff_squad_step);
}
