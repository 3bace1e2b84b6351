// Tasks: the one thing that a helicopter is doing while nobody flies it by hand. A task that is done tells the order
// that gave it, turns into a hold and asks the group for the next. Without a group no task ends.
#pragma once

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Object/HeliRecords/FormationPlace.h"

struct sHelis;

enum HeliTask : i32 {
    TASK_REPORT,  // ends at once
    TASK_FLY_TO,
    TASK_CARRY_ON,  // keeps the last flight goal, and never ends
    TASK_HOLD,
    TASK_LAND_AT,
    TASK_ENGAGE,
    TASK_STAND_BY,  // like TASK_CARRY_ON
    TASK_PICKUP,
    TASK_DROP_OFF,
    TASK_CLIMB,
    TASK_LAND_STOP,
    TASK_COUNT,
};

// How far a pick-up or a drop-off has come.
enum class TransportStep : u32 {
    Begin,
    Steady,
    Approach,
    Descend,
    Load,
    Rise,
    MoveOver,
    Hoist,
    Carry,
    Lower,
    Touchdown,
    Unload,
    Leave,
};

// A sender names what its task reads: {.number = TASK_CLIMB, .height = 20.0f}.
struct sTaskInfo {
    HeliTask number;
    TransportStep step;
    Vec3 position;  // for TASK_LAND_AT, y is the height above the ground at which it has arrived
    float speed;
    float height;         // above the ground
    bool hold_at_height;  // TASK_HOLD: else at the present one
    bool keep_heading;    // TASK_HOLD: else it faces north
    Handle leader;        // TASK_FLY_TO: an sFollowPoint to keep formation on
    const sFormationPlace* formation_place;
    Handle target;
    u32 target_score;  // this and the next are for the group's claim on the target
    bool player_ordered;
    Handle load;
    float arrival_radius;  // counts as at least 1
    float timer;           // TASK_HOLD: seconds, or 0 for ever
    Handle order;          // gets MSG_DEPLOY_ORDER_47 at the end
};

enum class LoadState : u32 { None, Fetching, Carried };
