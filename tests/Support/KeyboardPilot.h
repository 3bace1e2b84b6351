// Flies the player's helicopter as a person would: it looks ten times a second, and holds or lets go of keys.
#pragma once

#include <set>

#include "Source/Object/Heli/Heli.h"
#include "Source/World/Geometry.h"
#include "tests/Support/Events.h"

class KeyboardPilot {
public:
    static constexpr double LOOK_INTERVAL = 0.1;

    // Towards a place, which it faces while that is far away, and a height above the ground.
    void steer(const Vec3& place, float height) { steer(place, height, place); }

    // The same, facing another place while that is far away: a target for the weapons that fire ahead.
    void steer(const Vec3& place, float height, const Vec3& facing)
    {
        const sHelis& heli = *player_heli_object();
        const Vec3 to_go = {place.x - heli.position.x, 0, place.z - heli.position.z};
        const float distance = vec3_length(to_go), above = heli.position.y - heli.ground_height;
        const Vec3 wanted =
            above < std::min(height / 2, 10.0f) ? Vec3{} : to_go * std::min(0.16f, CRUISE / (distance + 1));
        const Vec3 acceleration = (heli.velocity - last_velocity_) * (1 / LOOK_INTERVAL);
        const Vec3 push = (wanted - heli.velocity) * 0.4f - acceleration;
        last_velocity_ = heli.velocity;

        work(Key::Up, Key::Down, vec3_dot(push, heading_vector(heli.angles.yaw)), 0.4f);
        work(Key::Right, Key::Left, vec3_dot(push, heading_vector(heli.angles.yaw + HALF_PI)), 0.4f);
        const float climb = std::clamp((height - above) * 0.25f, -3.0f, 4.0f);
        work(Key::W, Key::S, climb - heli.velocity.y - acceleration.y, 0.5f);
        const Vec3 to_face = {facing.x - heli.position.x, 0, facing.z - heli.position.z};
        const bool aims = facing.x != place.x || facing.z != place.z;
        work(Key::D, Key::A, vec3_length(to_face) > 100 ? wrap_angle(heading_of(to_face) - heli.angles.yaw) : 0,
             aims ? AIM_TOLERANCE : 0.3f);
    }

    void let_go()
    {
        for (const Key key : std::exchange(held_, {}))
            release(key);
    }

private:
    static constexpr float CRUISE = 30.0f;
    static constexpr float AIM_TOLERANCE = 0.05f;  // radians: within the yaw of weapons that fire ahead

    void work(Key more, Key less, float error, float tolerance)
    {
        hold(more, error > tolerance);
        hold(less, error < -tolerance);
    }

    void hold(Key key, bool down)
    {
        if (down && held_.insert(key).second)
            press(key);
        if (!down && held_.erase(key))
            release(key);
    }

    std::set<Key> held_;
    Vec3 last_velocity_{};
};
