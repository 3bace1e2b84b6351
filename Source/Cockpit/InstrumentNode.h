// One moving part of the cockpit's shape, and the section "!Inst" of the game data, which names and limits them.
#pragma once

#include <array>

#include "Platform/Types.h"
#include "SDK/GEN/Maths/Matrix.h"

struct sShapeInstance;

enum class InstrumentPart {
    Airspeed,
    VerticalSpeed,
    LargeAltimeterHand,
    SmallAltimeterHand,
    AttitudeBall,
    Compass,
    GearLever,
    GearSwitch,
    LeftStick,
    RightStick,
    LeftThrottle,
    RightThrottle,
    Collective,
    LeftWiper,
    RightWiper,
    Pedal0,
    Pedal1,
    Pedal2,
    Pedal3,
};
constexpr size_t INSTRUMENT_PART_COUNT = 19;

// The first two travel between two states; the rest are given their angle.
enum class NodeKind { Lever, Wiper, Needle, Throttle, Drum, Gimbal, Pedal };
enum class LeverState { Off, On, MovingOn, MovingOff };

struct sInstrumentNode {
    NodeKind kind;
    Mat34 rest;
    Mat34* matrix;  // in the cockpit's shape

    float travel_time, travel_angle;
    LeverState state;
    float timer;  // seconds from off
};

struct sInstrumentNodes {
    std::array<sInstrumentNode, INSTRUMENT_PART_COUNT> all;

    sInstrumentNode& operator[](InstrumentPart part) { return all[static_cast<size_t>(part)]; }
};

struct sLimits {
    float low, high;

    float clamp(float value) const { return std::max(low, std::min(value, high)); }
    // For a control's position, of which the whole travel is 1.
    float spread(float position) const { return clamp((high - low) * position); }
};

// Radians and metres, but the airspeed is in km/h.
struct sInstrumentParams {
    float top_airspeed, top_climb_rate;
    float large_hand_turn, small_hand_turn;  // the heights for one turn
    sLimits ball_pitch, ball_roll;
    sLimits stick_pitch, stick_roll;
    sLimits throttle, collective;
    sLimits pedal;
};

sInstrumentParams cockpit_read_instrument_params();
// A node that is missing is reported.
bool instrument_nodes_find(sInstrumentNodes& nodes, sShapeInstance& cockpit);

// The second value is a gimbal's roll, or a pedal's travel.
void instrument_node_transform(const sInstrumentNode& node, float angle, float second = 0.0f);
// One frame of a two-state part's way.
void instrument_lever_drive(sInstrumentNode& node, bool on);
