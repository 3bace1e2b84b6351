// Damage to helicopters: the rating of their components, and the handlers (the records: HeliRecords/HeliDamage.h).
#include "Source/Object/Heli/HeliDamage.h"

#include "SDK/GEN/Memman/Records.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/PlayerOrders.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/World/Random.h"

namespace {

// By HeliSection: each takes the draws below its bound.
constexpr std::array<int, HELI_SECTION_COUNT> SECTION_BOUNDS = {15, 30, 88, 95, 100};

// No hit counts for more than this many times what the whole helicopter can take, so that its shares come to an end.
constexpr float GREATEST_OVERKILL = 100.0f;

float progress_between(float amount, float low, float high)
{
    return high > low ? std::clamp((amount - low) / (high - low), 0.0f, 1.0f) : 1.0f;
}

void lower_factors(sPerformanceFactors& factors, const sPerformanceFactors& from, const sPerformanceFactors& to,
                   float progress)
{
    for (const auto factor :
         {&sPerformanceFactors::speed, &sPerformanceFactors::agility, &sPerformanceFactors::steadiness})
        factors.*factor = std::min(factors.*factor, std::lerp(from.*factor, to.*factor, progress));
}

HeliSection random_section()
{
    const int draw = engine_rand.next() % SECTION_BOUNDS.back();
    return static_cast<HeliSection>(std::upper_bound(SECTION_BOUNDS.begin(), SECTION_BOUNDS.end(), draw)
                                    - SECTION_BOUNDS.begin());
}

float total_strength(const sHeliType& type)
{
    float total = 0.0f;
    for (const sComponentLimits& limits : type.sections)
        total += std::max(limits.severe, 0.0f);
    return total;
}

void heli_component_hit(sHelis& heli, const sComponentDamage& component, Handle attacker)
{
    if (component.level != DamageLevel::Severe || !heli.is_alive())
        return;
    score_object_destroyed(heli.handle, attacker);
    obj_send(heli, MSG_HELIS_27, DeathKind::ShotDown);
}

// Each helicopter keeps to one of the section's two.
SmokePoint smoke_point_of(const sHelis& heli, HeliSection section)
{
    const bool second = heli.handle % 2 != 0;
    if (section == HeliSection::Engines)
        return second ? SmokePoint::RightEngine : SmokePoint::LeftEngine;
    return second ? SmokePoint::AftFuselage : SmokePoint::Fuselage;
}

// Answers the share that the section took.
float heli_damage_section(sHelis& heli, HeliSection section, float amount, Handle attacker)
{
    const sComponentLimits& limits = heli.type->sections[static_cast<size_t>(section)];
    sComponentDamage& component = static_cast<sHeliDamage*>(heli.damage)->sections[static_cast<size_t>(section)];
    const float share = std::min(random_float(std::max(limits.severe, 0.0f)), amount);
    component.amount += share;

    const float progress = heli_rate_component(heli, component, limits);
    if (component.fitness > heli.fitness) {
        heli.fitness = component.fitness;
        handle_send(heli.group, MSG_GROUP_AI_127, heli);
    }
    if (heli.engines_running() && (section == HeliSection::Engines || section == HeliSection::Fuselage))
        heli_smoke_from(heli, smoke_point_of(heli, section), component.level, progress);
    if (section != HeliSection::Weapons)
        heli_component_hit(heli, component, attacker);
    return share;
}

}  // namespace

float heli_rate_component(sHelis& heli, sComponentDamage& component, const sComponentLimits& limits)
{
    const float amount = component.amount;
    component.fitness = amount > limits.nmc ? Fitness::Nmc : amount > limits.pmc ? Fitness::Pmc : Fitness::Fmc;
    component.level = amount > limits.severe     ? DamageLevel::Severe
                      : amount > limits.moderate ? DamageLevel::Moderate
                      : amount > limits.light    ? DamageLevel::Light
                                                 : DamageLevel::None;
    if (component.level == DamageLevel::None)
        return 0.0f;

    const bool light = component.level == DamageLevel::Light;
    const float progress = light ? progress_between(amount, limits.light, limits.moderate)
                                 : progress_between(amount, limits.moderate, limits.severe);
    lower_factors(heli.performance.factors, light ? INTACT_FACTORS : limits.at_moderate,
                  light ? limits.at_moderate : limits.at_severe, progress);
    return progress;
}

void heli_smoke_from(sHelis& heli, SmokePoint point, DamageLevel level, float progress)
{
    struct sLevelSmoke {
        SmokeKind kind;
        float size, first_spacing, last_spacing;
    };
    constexpr sLevelSmoke BY_LEVEL[] = {{SmokeKind::White, 1.0f, 5.0f, 10.0f},
                                        {SmokeKind::Grey, 2.0f, 1.0f, 5.0f},
                                        {SmokeKind::Black, 3.0f, 0.1f, 0.1f}};
    if (level == DamageLevel::None || !heli.type)
        return;
    const sLevelSmoke& row = BY_LEVEL[static_cast<size_t>(level) - 1];
    const sSmokeSettings settings = {.position = heli.type->smoke_points[static_cast<size_t>(point)],
                                     .kind = row.kind,
                                     .size = row.size,
                                     .spacing = std::lerp(row.first_spacing, row.last_spacing, progress)};
    Handle& smoke = heli.smoke[static_cast<size_t>(point)];
    if (!smoke_configure(smoke, settings))
        smoke = smoke_create(heli.handle, settings);
}

float heli_damage_after_armour(const sHelis& heli, float amount, float penetration)
{
    const sArmour& armour = heli.armour_all_round();
    return armour.present && penetration < armour.value ? amount - (armour.value - penetration) : amount;
}

sDamage* heli_get_damage(sHelis& heli)
{
    return damage_record_get<sHeliDamage>(heli, form_Helis);
}

void heli_tidy_damage(sHelis& heli)
{
    damage_record_tidy<sHeliDamage>(heli, form_Helis);
}

void heli_report_hit(const sHelis& heli)
{
    const sHelis* player = player_heli_object();
    if (!heli.is_player() && player && player->common.side == heli.common.side)
        group_radio_ack(heli.group);
}

void heli_take_damage(sHelis& heli, float amount, float penetration, Handle attacker)
{
    amount = heli_damage_after_armour(heli, amount, penetration);
    if (!(amount > 0.0f) || !heli.type || !heli.damage || heli.damage_form != form_Helis)
        return;
    heli_report_hit(heli);
    amount = std::min(amount, GREATEST_OVERKILL * total_strength(*heli.type));
    while (amount > 0.0f)
        amount -= heli_damage_section(heli, random_section(), amount, attacker);
}
