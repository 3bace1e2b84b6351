// Damage to helicopters: what every damage model shares, and the five sections of the computer's types.
#pragma once

#include <array>

#include "Source/World/Damage.h"

struct sHelis;

enum class DamageLevel : i32 { None, Light, Moderate, Severe };
// Fully, partly and not mission capable.
enum class Fitness : i32 { Fmc, Pmc, Nmc };

enum class SmokePoint { LeftEngine, RightEngine, Fuselage, AftFuselage, Rotors };
constexpr size_t SMOKE_POINT_COUNT = 5;

// 1 when intact, in the order of the data file. Damage only ever lowers them.
struct sPerformanceFactors {
    float speed;
    float agility;
    float steadiness;  // in yaw
};

constexpr sPerformanceFactors INTACT_FACTORS = {1.0f, 1.0f, 1.0f};

// A level or a fitness begins just above its threshold.
struct sComponentLimits {
    float light, moderate, severe;  // the last is also the greatest share of one hit
    float pmc, nmc;
    sPerformanceFactors at_moderate, at_severe;
};

struct sComponentDamage {
    float amount;
    DamageLevel level;
    Fitness fitness;
};

enum class HeliSection { Rotors, Engines, Fuselage, Cockpit, Weapons };
constexpr size_t HELI_SECTION_COUNT = 5;
constexpr std::array<const char*, HELI_SECTION_COUNT> HELI_SECTION_NAMES = {"ROTORS", "ENGINES", "FUSELAGE", "COCKPIT",
                                                                            "WEAPONS"};

struct sHeliDamage : sDamage {
    std::array<sComponentDamage, HELI_SECTION_COUNT> sections;
};
