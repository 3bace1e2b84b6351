// The Vorlak's components: how much each can take, and how much it has taken.
#pragma once

#include "Source/Object/Heli/HeliDamage.h"

struct sVorlak;

// In the order of "helidata.dat". Pylons 1 to 3 are on the right wing.
enum class Component : i32 {
    None = -1,
    RotorAssembly,
    Rotor1,
    Rotor2,
    LeftEngine,
    RightEngine,
    NoseUndercarriage,
    LeftUndercarriage,
    RightUndercarriage,
    LeftWing,
    RightWing,
    Turret,
    Instruments,
    Hud,
    Gun,
    LeftStabilator,
    RightStabilator,
    TailFin,
    AftFuselage,
    Nose,
    Fuselage,
    Cockpit,
    Radar,
    Pilot,
    WeaponsOfficer,
    FuelSystem,
    Transmission,
    Hydraulics,
    Navigation,
    EcmRwr,
    Pylon1,
    Pylon2,
    Pylon3,
    Pylon4,
    Pylon5,
    Pylon6,
    LeftEcm,
    RightEcm,
};

constexpr size_t COMPONENT_COUNT = 37;

constexpr std::array<const char*, COMPONENT_COUNT> COMPONENT_NAMES = {
    // clang-format off
    "ROTOR_ASSEMBLY", "ROTOR1", "ROTOR2", "LEFT_ENGINE", "RIGHT_ENGINE", "NOSE_UNDERCARRIAGE", "LEFT_UNDERCARRIAGE",
    "RIGHT_UNDERCARRIAGE", "LEFT_WING", "RIGHT_WING", "TURRET", "INSTRUMENTS", "HUD", "GUN", "LEFT_STABILATOR",
    "RIGHT_STABILATOR", "TAIL_FIN", "AFT_FUSELAGE", "NOSE", "FUSELAGE", "COCKPIT", "RADAR", "PILOT", "WEAPONS_OFFICER",
    "FUEL_SYSTEM", "TRANSMISSION", "HYDRAULICS", "NAVIGATION", "ECM_RWR", "PYLON1", "PYLON2", "PYLON3", "PYLON4",
    "PYLON5", "PYLON6", "LEFT_ECM", "RIGHT_ECM",
    // clang-format on
};

// More than any component of the shipped data can take.
constexpr float DESTROYING_DAMAGE = 200.0f;

struct sVorlakComponentData {
    sComponentLimits limits;
    // What it takes to mend it between missions, when it is severely damaged.
    u32 crew_chiefs;
    float work_minutes, least_minutes;
};

struct sVorlakDamage : sDamage {
    std::array<sComponentDamage, COMPONENT_COUNT> components;

    sComponentDamage& operator[](Component component) { return components[static_cast<size_t>(component)]; }
};

// The contents of the type's KR_Damage. A failure is reported.
bool vorlak_load_component_data(sTokenFile& file);
const sVorlakComponentData& vorlak_component_data(Component component);

// Null for a helicopter of another form.
sVorlakDamage* vorlak_damage(const sHelis& heli);

// A helicopter of another form has none.
DamageLevel heli_component_damage(const sHelis& heli, Component component);

inline bool is_destroyed(const sHelis& heli, Component component)
{
    return heli_component_damage(heli, component) == DamageLevel::Severe;
}

inline bool vorlak_has_lost_rotors(const sHelis& heli)
{
    return is_destroyed(heli, Component::Rotor1) && is_destroyed(heli, Component::Rotor2);
}

inline bool vorlak_has_lost_engines(const sHelis& heli)
{
    return is_destroyed(heli, Component::LeftEngine) && is_destroyed(heli, Component::RightEngine);
}

inline bool vorlak_has_lost_a_wheel(const sHelis& heli)
{
    return is_destroyed(heli, Component::NoseUndercarriage) || is_destroyed(heli, Component::LeftUndercarriage)
           || is_destroyed(heli, Component::RightUndercarriage);
}

// Rates the component after its damage has changed, and lets its rule act.
void vorlak_component_update(sVorlak& heli, Component component, Handle attacker);
void vorlak_add_damage(sVorlak& heli, Component component, float amount, Handle attacker);

void vorlak_destroy_component(sVorlak& heli, Component component);
void vorlak_destroy_engines(sVorlak& heli);

// Makes it as good as new, and rearms it.
void vorlak_repair_all(sVorlak& heli);

// The handlers of `Vorlak`.
sDamage* vorlak_get_damage(sVorlak& heli);
void vorlak_tidy_damage(sVorlak& heli);
void vorlak_destroy_rotors(sVorlak& heli);
bool vorlak_check_damage(sVorlak& heli, u32 first_mask, u32 second_mask, DamageLevel level);
