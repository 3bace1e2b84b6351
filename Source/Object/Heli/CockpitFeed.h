// What the player's helicopter shows in his cockpit, which lies above it: the cockpit's form fills these in when it is
// defined, and until then each does nothing. They do nothing for any other helicopter.
#pragma once

#include <optional>

#include "Source/World/World.h"

struct sHelis;
struct sFlightInput;

struct sWaypointReading {
    u32 number;
    Vec3 position;
};

struct sCockpitReadings {
    Vec3 position;
    sAngles angles;
    Vec3 velocity;
    float height;  // above the ground
    float torque;  // percent
    std::optional<sWaypointReading> waypoint;
};

struct sCockpitFeed {
    // Once a frame: the readings of the head-up display, and the collective from 0 with the lever down to 1.
    void (*follow)(const sHelis& heli, const sCockpitReadings& readings, float collective);
    // The stick and the pedals, as the flight model reads them.
    void (*stick)(const sFlightInput& input);
    // The lamps that its damage and its fuel light, after a hit and now and then.
    void (*lamps)(const sHelis& heli);
    // After the head-up display or the cockpit was hit. Each display takes the level, or keeps its own, by chance.
    void (*hud_hit)(const sHelis& heli);
    void (*cockpit_hit)(const sHelis& heli);
    void (*repair)(const sHelis& heli);
};

inline sCockpitFeed cockpit_feed = {
    .follow = [](const sHelis&, const sCockpitReadings&, float) {},
    .stick = [](const sFlightInput&) {},
    .lamps = [](const sHelis&) {},
    .hud_hit = [](const sHelis&) {},
    .cockpit_hit = [](const sHelis&) {},
    .repair = [](const sHelis&) {},
};
