// What all helicopters of one type share, from "helidata.dat" (docs/formats/helicopters.md).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "SDK/GEN/Base/FixedText.h"
#include "Source/Object/HeliRecords/Countermeasures.h"
#include "Source/Object/HeliRecords/HeliDamage.h"
#include "Source/World/Classes.h"

constexpr size_t NAV_LIGHT_COUNT = 3;  // left, right and tail
constexpr size_t ROTOR_COUNT = 2;

struct sTurnLimits {
    float acceleration;  // radians a second, each second
    float rate;
};

// Metres, seconds, kilograms and radians.
struct sFlightLimits {
    Vec3 surface_area;  // that meets the air along each axis
    float mass;
    float forward_speed;
    float noe_speed;
    float sideward_speed;
    float backward_speed;
    float ground_acceleration;
    float ground_jerk;
    float vertical_speed;
    float vertical_acceleration;
    float vertical_jerk;
    sTurnLimits pitch, yaw, roll;
    float rotor_pitch;        // how far the rotor tilts before the body has to
    float stabilator_effect;  // and how much more for each metre a second
};

enum class HeliClass { Gunship, LightTransporter, HeavyTransporter };

// How it stands on level ground.
struct sLandingOffset {
    float height;  // of the wheels from the origin: negative
    float pitch, roll;
};

// In the helicopter's frame.
struct sDoor {
    Vec3 position;
    float angle;
    Vec3 approach;  // from the door to where men line up
};

// A node of the shape, and the bit of the part mask that shows it.
struct sRotorPart {
    FixedText<32> node;
    i32 bit;
};

struct sEngineSoundNames {
    FixedText<12> start, run, stop, spare;
};

struct sHeliType {
    CommonType common_type;
    sFlightLimits limits;
    HeliClass heli_class;
    Vec3 hook_offset;
    std::array<sComponentLimits, HELI_SECTION_COUNT> sections;  // zero for the player's type, which has its own table
    std::array<Vec3, SMOKE_POINT_COUNT> smoke_points;
    sEngineSoundNames sounds;
    sLandingOffset gear_down, gear_up;
    std::vector<i32> undercarriage_bits;
    sDoor door;
    float full_fuel, low_fuel, reserve_fuel;  // seconds at full power
    std::array<sRotorPart, ROTOR_COUNT> still_rotors, blurred_rotors;
    bool has_tail_rotor;  // else the second rotor turns against the first, on the same mast
    FixedText<9> sensor;
    sCountermeasures countermeasures;
    std::array<Vec3, NAV_LIGHT_COUNT> nav_light_positions;
    bool nav_lights_flash;
    float nav_light_period;
};
