// The records that the game and the editor plug-in hand each other to show and change an object. The plug-in sees
// only this header and the platform, so they hold plain values; whoever receives one owns it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Types.h"

// A point of a route, at a named object, so many metres above the ground there.
struct sEditRoutePoint {
    std::string name;
    float height = 0.0f;
};

// A flight of bombers and its target.
struct sBombersEditRecord {
    u32 object = 0;  // its handle
    std::string name;
    std::array<float, 3> position{};  // of the target
    float bomb_height = 0.0f;         // metres above the target
    float target_radius = 0.0f;       // metres
    float strike_time = 0.0f;         // seconds of the mission
    std::string aircraft_type;
    u32 aircraft_count = 0;
    std::vector<sEditRoutePoint> ingress, egress;
    std::vector<std::string> common_types;  // every type's name, to choose from
    bool cancelled = false;                 // the dialog was left without applying; its route edits stay
};
