// `Flier`, the member that flies a helicopter for the computer. It is no physics: it moves towards a goal within the
// type's limits, follows the terrain, and leans the body as the motion implies.
#pragma once

#include <optional>

#include "SDK/GEN/Maths/Vector.h"
#include "Source/Object/HeliRecords/FormationPlace.h"
#include "Source/Object/HeliRecords/HeliType.h"
#include "Source/World/Base.h"

struct sHelis;
class TerrainFollower;

enum class FlierMode : u32 { Ballistic, Goal, Formation };

struct sFlierGoal {
    std::optional<Vec3> position;  // without one it stops where it can
    std::optional<Vec3> facing;    // a point; else the position, or straight ahead
    std::optional<float> speed;    // else the greatest
    float height = 0.0f;           // above the ground
};

struct sFlierFormation {
    Handle leader;  // an sFollowPoint
    const sFormationPlace* place;
    float height = 20.0f;
};

struct sFlier : sObjectHeader {
    FlierMode mode;
    bool has_position;
    bool has_facing;
    Vec3 goal_position;
    Vec3 facing_point;
    float goal_height;
    float goal_speed;
    Handle leader;
    sFormationPlace place;
    sFlightLimits limits;
    TerrainFollower* follower;
};

// One frame's flight.
constexpr Method<void(sHelis& heli)> MSG_SET_FLIER_MODE{20};
// Takes the type's limits again, scaled by the pilot's skill and the damage.
constexpr Method<void(sHelis& heli)> MSG_FLIER_21{21};
constexpr Method<void(sHelis& heli, const sFlierGoal& goal)> MSG_FLIER_SET_GOAL{22};
// Joins a formation. Does nothing without a leader or a place.
constexpr Method<void(sHelis& heli, const sFlierFormation& formation)> MSG_FLIER_23{23};

inline Handle form_Flier = 0;
