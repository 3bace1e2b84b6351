// `Airfield`: brings an airfield to life. From time to time it sends out a wave of aeroplanes that taxi to the runway
// and take off in pairs, and at other times it brings in a wave that lands and taxis to the stands, where they vanish.
#pragma once

#include <array>
#include <span>

#include "Source/Object/Aircraft/TaxiPlane.h"

constexpr u32 WAVE_SLOTS = 8;      // the most aeroplanes of a wave
constexpr u32 WHOLE_CHANCE = 100;  // percent

// One kind of aeroplane that uses the airfield. Chances are percentages.
struct sAirfieldAircraft {
    CommonType type;                             // one of the "FIXED_WING" types
    u32 chance;                                  // that a wave is of this kind
    std::array<u32, WAVE_SLOTS> number_chances;  // that it has 1, 2, ... 8 aeroplanes
};

enum class Wave : u32 { None, TakeOff, Landing };

struct sWaveSlot {
    Handle aircraft;
    u32 progress;  // take-off: points of the taxi path reached; landing: of the path from the runway
    bool holding;  // at its take-off point
};

// Points lie on the ground: their y is not used.
struct sAirfield : sWorld {
    u32 kind_count;
    sAirfieldAircraft* kinds;
    float runway_direction;                 // the heading of take-offs and landings
    float take_off_period, landing_period;  // seconds between waves
    float last_take_off_wave, take_off_jitter;
    float last_landing_wave, landing_jitter;
    std::array<Vec3, WAVE_SLOTS> take_off_points;  // where the aeroplanes wait at the runway
    u32 taxi_out_count;
    Vec3* taxi_out;  // to the runway
    u32 taxi_in_count;
    Vec3* taxi_in;  // from the runway; the first is the touchdown point

    Wave wave;
    std::array<sWaveSlot, WAVE_SLOTS> slots;
    u32 wave_size;
    float last_release;  // take-off: of the last pair; landing: of the last clearance to land
    i32 releases;        // take-off: pairs released so far, from -1
    bool all_holding;

    std::span<sAirfieldAircraft> kind_list() const { return {kinds, kind_count}; }
    std::span<Vec3> taxi_out_points() const { return {taxi_out, taxi_out_count}; }
    std::span<Vec3> taxi_in_points() const { return {taxi_in, taxi_in_count}; }
};

constexpr u32 MIN_TAXI_OUT_POINTS = 3, MAX_PATH_POINTS = 64, MAX_AIRCRAFT_KINDS = 16;
constexpr float LANDING_INTERVAL = 20.0f;  // seconds between two clearances to land

inline Handle form_Airfield = 0;
bool airfield_register();

// Shared with `Bombers`: out of the location grid and the side lists.
void world_group_construct(sWorld& group);

bool airfield_load(sAirfield& airfield, sTokenFile& file);
bool airfield_save(sAirfield& airfield, sTokenFile& file);
void airfield_free_arrays(sAirfield& airfield);

// Chooses the kind and the size of a wave, and creates its aeroplanes. False when one could not be made.
bool airfield_spawn_wave(sAirfield& airfield);
// The next mode of an aeroplane whose mode is done.
bool airfield_update_order(sAirfield& airfield, sTaxiPlane& aircraft);
