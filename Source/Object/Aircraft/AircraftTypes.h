// The performance of each type of aeroplane, from "aircraft.dat" (docs/formats/aircraft.md). The types are the run of
// common types from "SU22" up to "HELICOPTER".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SDK/GEN/Base/FixedText.h"
#include "Source/Object/Weapons/WeaponTypes.h"

// Metres, seconds and radians. A negative pitch is nose up.
struct sAircraftType {
    FixedText<31> shape_name;  // without ".s"
    float taxi_speed;
    float taxi_accel;  // and braking
    float taxi_turn_rate;
    float taxi_turn_accel;  // kept, but no flight mode uses it
    float take_off_speed;   // where the rotation begins
    float max_speed;
    float accel;  // in the air and on the runway
    float take_off_pitch;
    float touchdown_pitch;
    float pitch_rate;
    float ascent_pitch;   // the highest pitch that level flight asks for
    float descent_pitch;  // the lowest, so negative, or nothing climbs
    float roll_rate;
    float turn_rate;
    float max_roll;
    float landing_speed;
    float centre_height;  // of the origin above the ground, standing
    WeaponType weapon_type;
    u32 weapon_count;
    bool usable;  // read whole, and with rates that can be divided by
};

constexpr std::string_view FIRST_AIRCRAFT_TYPE = "SU22", END_OF_AIRCRAFT_TYPES = "HELICOPTER";

// Once for each mission; needs the class and weapon tables. Problems are reported; the types read so far stay.
bool read_aircraft_data(std::string_view path);
void free_aircraft_data();

// Null for what is no aeroplane, or one whose data could not be read.
const sAircraftType* aircraft_type_get(CommonType type);
// Its index among the aircraft types, which the caller has checked.
u32 aircraft_type_index(CommonType type);
const sAircraftType* aircraft_type_at(u32 index);

// 0 for what is no aircraft type.
float aircraft_max_speed(CommonType type);

// The names of the aircraft types, in the order of their common types: what the editor offers a flight of bombers.
std::vector<std::string> commontype_name_list();

// Whether the type descends from "FIXED_WING" and is one of the aircraft types, as every aeroplane of an airfield or a
// bombing run must be.
bool is_fixed_wing_type(CommonType type);
