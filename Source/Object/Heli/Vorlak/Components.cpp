// The Vorlak's components: how much each can take, and how much it has taken.
#include "Source/Object/Heli/Vorlak/Components.h"

#include "Source/Mission/GroupMethods.h"
#include "Source/Mission/Objectives.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Heli/CockpitFeed.h"
#include "Source/Object/Heli/Vorlak/DamageRules.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/World/Loading.h"
#include "Source/World/SideLists.h"

namespace {

using enum Component;

constexpr float FULL_NET_HIT_POINTS = 175.0f;

// Those whose fitness is the whole helicopter's.
constexpr Component VITAL_COMPONENTS[] = {RotorAssembly, Rotor1,   Rotor2,  LeftEngine, TailFin,   AftFuselage,
                                          Nose,          Fuselage, Cockpit, Pilot,      FuelSystem};

std::array<sVorlakComponentData, COMPONENT_COUNT> component_data;

bool read_factors(sTokenFile& file, sPerformanceFactors& factors)
{
    return read_values(file, factors.speed, factors.agility, factors.steadiness);
}

bool read_component(sTokenFile& file, std::string_view expected_name, sVorlakComponentData& data)
{
    FixedText<33> name{};
    sComponentLimits& limits = data.limits;
    return read_value(file, name) && name.view() == expected_name
           && read_values(file, limits.light, limits.moderate, limits.severe, limits.pmc, limits.nmc)
           && read_values(file, data.crew_chiefs, data.work_minutes, data.least_minutes)
           && read_factors(file, limits.at_moderate) && read_factors(file, limits.at_severe);
}

std::optional<SmokePoint> smoke_point_of(Component component)
{
    switch (component) {
    case RotorAssembly:
    case Rotor1:
    case Rotor2: return SmokePoint::Rotors;
    case LeftEngine: return SmokePoint::LeftEngine;
    case RightEngine: return SmokePoint::RightEngine;
    case Fuselage: return SmokePoint::Fuselage;
    case AftFuselage: return SmokePoint::AftFuselage;
    default: return std::nullopt;
    }
}

void announce_repair(sVorlak& heli)
{
    net_send(
        sNetRespawn{.heli = heli.handle, .position = heli.position, .rotation = mat3_to_quat(heli.matrix.rotation)});
    if (const auto settings = net_get_game_settings(); settings && (settings->options & NET_OPTION_INVULNERABILITY))
        heli.invulnerability = INVULNERABLE_TIME;
}

}  // namespace

bool vorlak_load_component_data(sTokenFile& file)
{
    world_log("Loading vorlak component data");
    for (size_t row = 0; row < COMPONENT_COUNT; ++row) {
        if (!read_component(file, COMPONENT_NAMES[row], component_data[row]))
            return report_failure("Error loading vorlak component data");
    }
    return true;
}

const sVorlakComponentData& vorlak_component_data(Component component)
{
    return component_data[static_cast<size_t>(component)];
}

sVorlakDamage* vorlak_damage(const sHelis& heli)
{
    return heli.damage_form == form_Vorlak ? static_cast<sVorlakDamage*>(heli.damage) : nullptr;
}

DamageLevel heli_component_damage(const sHelis& heli, Component component)
{
    sVorlakDamage* damage = vorlak_damage(heli);
    return damage ? (*damage)[component].level : DamageLevel::None;
}

void vorlak_component_update(sVorlak& heli, Component component, Handle attacker)
{
    sComponentDamage& damage = (*vorlak_damage(heli))[component];
    const float progress = heli_rate_component(heli, damage, vorlak_component_data(component).limits);
    if (damage.fitness > heli.fitness && std::ranges::count(VITAL_COMPONENTS, component)) {
        heli.fitness = damage.fitness;
        handle_send(heli.group, MSG_GROUP_AI_127, heli);
    }
    if (const std::optional<SmokePoint> point = smoke_point_of(component))
        heli_smoke_from(heli, *point, damage.level, progress);
    vorlak_apply_rule(heli, component, attacker);
}

void vorlak_add_damage(sVorlak& heli, Component component, float amount, Handle attacker)
{
    if (sVorlakDamage* damage = vorlak_damage(heli)) {
        (*damage)[component].amount += amount;
        vorlak_component_update(heli, component, attacker);
    }
}

void vorlak_destroy_component(sVorlak& heli, Component component)
{
    vorlak_add_damage(heli, component, DESTROYING_DAMAGE, 0);
}

void vorlak_destroy_engines(sVorlak& heli)
{
    for (const Component engine : {LeftEngine, RightEngine}) {
        if (!is_destroyed(heli, engine))
            vorlak_destroy_component(heli, engine);
    }
}

void vorlak_destroy_rotors(sVorlak& heli)
{
    for (const Component component : {Rotor1, Rotor2, RotorAssembly})
        vorlak_destroy_component(heli, component);
}

void vorlak_repair_all(sVorlak& heli)
{
    if (sVorlakDamage* damage = vorlak_damage(heli))
        damage->components = {};
    heli.net_hit_points = FULL_NET_HIT_POINTS;
    dead_list_remove(heli.handle);  // its next death counts again
    heli.velocity = heli.flight_model.velocity = {};
    heli.flight_model.rates = {};
    vorlak_show_intact(heli);
    cockpit_feed.repair(heli);
    heli.performance = INTACT_PERFORMANCE;
    heli.fitness = Fitness::Fmc;
    heli.smoke = {};
    smokes_detach_owner(heli.handle);
    obj_send(heli.flier, MSG_FLIER_21, heli);
    if (!(heli.world_flags & WORLD_OUT_OF_SIDE_LISTS) && !heli.is_alive())
        side_list_add(heli.handle, heli.common.side);
    obj_send(heli, MSG_VORLAK_49, 0, nullptr);
    if (!heli.is_remote_copy())
        announce_repair(heli);
}

sDamage* vorlak_get_damage(sVorlak& heli)
{
    heli.net_hit_points = FULL_NET_HIT_POINTS;
    return damage_record_get<sVorlakDamage>(heli, form_Vorlak);
}

void vorlak_tidy_damage(sVorlak& heli)
{
    damage_record_tidy<sVorlakDamage>(heli, form_Vorlak);
}

bool vorlak_check_damage(sVorlak& heli, u32 first_mask, u32 second_mask, DamageLevel level)
{
    const sVorlakDamage* damage = vorlak_damage(heli);
    const u64 mask = u64{second_mask} << 32 | first_mask;
    for (size_t row = 0; damage && row < COMPONENT_COUNT; ++row) {
        if ((mask >> row & 1) && damage->components[row].level >= level)
            return true;
    }
    return false;
}
