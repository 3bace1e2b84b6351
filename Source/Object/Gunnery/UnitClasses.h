// The broad classes of unit that gunners, the radio and the score tell apart.
#pragma once

#include "Source/World/Classes.h"

enum class UnitClass : u32 {
    FixedWing,
    Helicopter,
    FightingVehicle,
    Carrier,
    Tank,
    Artillery,
    AntiAircraftGun,
    AntiAircraftMissile,
    Soft,
    Radar,
    Infantry,
    None,
};

// After the class table has been read.
void find_unit_classes();

UnitClass unit_class_of(CommonType type);

constexpr bool is_aircraft(UnitClass kind)
{
    return kind == UnitClass::FixedWing || kind == UnitClass::Helicopter;
}

constexpr bool is_armoured_vehicle(UnitClass kind)
{
    return kind == UnitClass::FightingVehicle || kind == UnitClass::Carrier || kind == UnitClass::Tank;
}

constexpr bool is_air_defence(UnitClass kind)
{
    return kind == UnitClass::AntiAircraftGun || kind == UnitClass::AntiAircraftMissile || kind == UnitClass::Radar;
}
