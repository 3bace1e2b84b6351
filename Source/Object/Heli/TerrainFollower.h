// How `Flier` chooses its height: it scans the ground and the scenery as far ahead as it needs to stop, and climbs in
// time for whatever is highest.
#pragma once

#include <vector>

#include "SDK/GEN/Maths/Vector.h"

struct sHelis;

// Moves the helicopter up or down for that height above the ground. Answers how much of the speed it may keep.
float flier_steer_vertical(sHelis& heli, float speed, float height);

// How much higher than it is told it flies while it is under way. Without that it would sink until the ground ahead
// counted as an obstacle, climb hard, and sink again.
float flier_cruise_clearance(const sHelis& heli);

class TerrainFollower {
public:
    // `offset` is how high above the ground the helicopter's origin should be. False when it must stop to climb.
    bool follow(sHelis& heli, float offset);
    void stop() { following_ = false; }

private:
    enum class Climb { FollowGround, Full, StopAndClimb };

    struct sObstacle {
        Vec3 top;
        float distance;  // the least so far
    };

    struct sTarget {
        Vec3 top;
        float distance;
        float needed_distance;  // to climb over it
    };

    void scan_afresh(const sHelis& heli);
    void flier_scan_ahead(const sHelis& heli);
    void add_obstacle(Vec3 point, float extra_height);
    void add_scenery(const Vec3& start, const Vec3& delta);

    void review_target(const sHelis& heli, float offset);
    void choose_target(const sHelis& heli, float offset);
    void flier_rate_obstacle(const sHelis& heli, const sObstacle& obstacle, float offset);
    bool flier_climb_control(sHelis& heli, float offset, bool first_step) const;

    bool following_ = false;
    float scan_time_ = 0.0f;
    float scan_course_ = 0.0f;
    Vec3 scan_point_{};  // where the next scan goes on
    std::vector<sObstacle> obstacles_;

    float check_time_ = 0.0f;
    sTarget target_{};
    Climb climb_ = Climb::FollowGround;
};
