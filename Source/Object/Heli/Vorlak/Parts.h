// The parts of the Vorlak's shape that show its damage.
#pragma once

#include "Platform/Types.h"

struct sVorlak;

// The numbers go over the network.
enum class VorlakPart : i32 {
    All = -1,
    UpperRotor,
    LowerRotor,
    TailFin,
    NoseSensor,
    SensorSphere,
    NoseWheel,
    LeftWheel,
    RightWheel,
    LeftGearDoor,
    RightGearDoor,
    StowedWheels,
    PilotHead,
    OfficerHead,
    LeftWing,
    RightWing,
    MastTop,
    LeftTail,
    RightTail,
    Body,
    Canopy,
};

enum class PartState : i32 { Intact, Damaged, Gone };

// The handler of MSG_VORLAK_90.
bool vorlak_set_part(sVorlak& heli, VorlakPart part, PartState state);

// Only switches the nodes of the intact part.
void vorlak_show_part(sVorlak& heli, VorlakPart part, bool shown);

// Every part, with the gear where its lever says.
void vorlak_show_intact(sVorlak& heli);
