// The cockpit's moving parts and lamps, and what damage does to them.
#pragma once

#include <optional>

#include "Source/Object/Heli/HeliDamage.h"
#include "Source/World/World.h"

// Each is the node "lampNN" of its number.
enum class Lamp : u32 {
    LeftEngine,
    RightEngine,
    Gun = 3,
    Radar = 5,
    Navigation,
    Ecm = 8,
    LowFuel,
    LeftEngineWarning,  // the five warnings blink
    RightEngineWarning,
    Transmission,
    Hydraulics,
    OverTorque,
    LeftEngineOut,
    RightEngineOut,
    MasterWarning,  // follows the warnings
};
constexpr u32 LAMP_COUNT = 18;

struct sInstrumentState {
    Vec3 velocity;
    sAngles attitude;
    float altitude;
    bool gear_up;
    float stick_pitch, pedals, stick_roll;  // -0.5 to 0.5
    float collective;                       // 0 to 1
    bool wipers;
    u32 lamps;  // a bit for each; written by `cockpit_set_lamp`
};

// To read and to write. Null while the cockpit is not set up.
sInstrumentState* cockpit_instrument_state();
void cockpit_set_lamp(Lamp lamp, bool on);
// As it is seen now: a damaged lamp is dark, and so is a blinking one for half of the time.
bool cockpit_lamp_is_lit(Lamp lamp);

inline bool wipers_intermittent = false;

// Each has its bit in a mask. The lamps' follow one another.
enum class InstrumentSlot : u32 { Speeds, Altimeters = 2, Gear, Attitude, Compass, Wipers = 8, FirstLamp };
constexpr u32 INSTRUMENT_SLOT_COUNT = 27;
constexpr u32 ALL_INSTRUMENTS = 0xFFFFFFFF;

// Answers the worst level that those slots had; without a level it only asks. Nothing for an empty mask.
std::optional<DamageLevel> cockpit_damage_instruments(std::optional<DamageLevel> level, u32 mask);

// In the cockpit's frame, left wiper first.
struct sWiperBlades {
    std::array<Vec3, 2> near, far;
    bool left_going_out, right_coming_back;
};

// Nothing while both rest.
std::optional<sWiperBlades> cockpit_get_item_positions();

// The cockpit object's own calls.
void cockpit_setup_instruments();
bool cockpit_setup_instrument_nodes(Handle cockpit);
bool cockpit_instruments_update(bool visible);
void cockpit_tidy_instruments();
