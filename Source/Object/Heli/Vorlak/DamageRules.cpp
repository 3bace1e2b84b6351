// What a component's damage does to the Vorlak.
#include "Source/Object/Heli/Vorlak/DamageRules.h"

#include "Source/Audio/Radio.h"
#include "Source/Campaign/Crew.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Heli/CockpitFeed.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/WeaponSystem.h"

namespace {

using enum Component;

constexpr float LOST_PYLON_DAMAGE = 400.0f;

struct sWing {
    Component wing;
    VorlakPart part;
    std::array<Component, 3> pylons;
    u32 stores;  // for `weapons_jettison`
};

constexpr sWing LEFT_WING = {LeftWing, VorlakPart::LeftWing, {Pylon4, Pylon5, Pylon6}, JETTISON_MIRRORED_WING};
constexpr sWing RIGHT_WING = {RightWing, VorlakPart::RightWing, {Pylon1, Pylon2, Pylon3}, JETTISON_LISTED_WING};

// A remote copy is told of its parts by the machine that flies it.
void set_parts(sVorlak& heli, PartState state, std::initializer_list<VorlakPart> parts)
{
    for (const VorlakPart part : parts) {
        if (!heli.is_remote_copy())
            obj_send(heli, MSG_VORLAK_90, part, state);
    }
}

void bring_down(sVorlak& heli, DeathKind kind, Handle attacker)
{
    if (heli.is_alive())
        score_object_destroyed(heli.handle, attacker);
    obj_send(heli, MSG_HELIS_27, kind);
}

void warn(const sVorlak& heli, Component component, VeskoraCall moderate, VeskoraCall severe)
{
    const DamageLevel level = heli_component_damage(heli, component);
    if (heli.is_player() && level >= DamageLevel::Moderate)
        radio_say(level == DamageLevel::Severe ? severe : moderate);
}

void rotor_rule(sVorlak& heli, Component rotor, Handle attacker)
{
    if (!is_destroyed(heli, rotor))
        return;
    bring_down(heli, DeathKind::Abandoned, attacker);
    if (rotor != RotorAssembly && vorlak_has_lost_rotors(heli)) {
        set_parts(heli, PartState::Gone, {VorlakPart::UpperRotor, VorlakPart::LowerRotor});
        set_parts(heli, PartState::Damaged, {VorlakPart::MastTop});
    }
}

void engine_rule(sVorlak& heli, Component engine, Handle attacker)
{
    if (vorlak_has_lost_engines(heli))
        bring_down(heli, DeathKind::EnginesLost, attacker);
    else if (engine == LeftEngine)
        warn(heli, engine, VeskoraCall::LeftEngineDamage, VeskoraCall::LeftEngineFail);
    else
        warn(heli, engine, VeskoraCall::RightEngineDamage, VeskoraCall::RightEngineFail);
}

void undercarriage_rule(sVorlak& heli, Component leg, VorlakPart wheel)
{
    if (is_destroyed(heli, leg))
        set_parts(heli, PartState::Damaged, {wheel});
}

void wing_rule(sVorlak& heli, const sWing& side)
{
    if (!is_destroyed(heli, side.wing))
        return;
    set_parts(heli, PartState::Damaged, {side.part});
    weapons_jettison(heli.weapon_system, side.stores);
    heli.nav_lights_on = false;
    for (const Component pylon : side.pylons)
        obj_send(heli, MSG_VORLAK_111, pylon, LOST_PYLON_DAMAGE);
    heli.performance.wing_imbalance = is_destroyed(heli, RightWing) - is_destroyed(heli, LeftWing);
}

void turret_rule(sVorlak& heli, Component component, DamageLevel jamming_level)
{
    if (heli_component_damage(heli, component) >= jamming_level)
        heli.performance.turret_usable = false;
}

// By how far the damage has come from that threshold to the severe one.
void stabilator_rule(sVorlak& heli, Component component, float sComponentLimits::*threshold)
{
    const sComponentLimits& limits = vorlak_component_data(component).limits;
    const float amount = (*vorlak_damage(heli))[component].amount;
    if (amount > limits.*threshold && limits.severe > limits.*threshold) {
        const float progress = (amount - limits.*threshold) / (limits.severe - limits.*threshold);
        heli.performance.stabilator_loss = std::min({heli.performance.stabilator_loss, progress, 1.0f});
    }
}

void tail_fin_rule(sVorlak& heli)
{
    if (!is_destroyed(heli, TailFin))
        return;
    set_parts(heli, PartState::Gone, {VorlakPart::LeftTail, VorlakPart::RightTail});
    heli.nav_lights_on = false;
}

// The tail comes off. It takes the rotors with it, unless the `spared_by` component has gone before.
void break_up(sVorlak& heli, Component spared_by, VorlakPart also_damaged)
{
    set_parts(heli, PartState::Damaged, {VorlakPart::Body});
    if (!is_destroyed(heli, spared_by))
        obj_send(heli, MSG_APPLY_FULL_DAMAGE);
    vorlak_destroy_component(heli, LeftStabilator);
    vorlak_destroy_component(heli, RightStabilator);
    set_parts(heli, PartState::Gone, {VorlakPart::LeftTail, VorlakPart::RightTail});
    set_parts(heli, PartState::Damaged, {also_damaged});
}

void aft_fuselage_rule(sVorlak& heli)
{
    stabilator_rule(heli, AftFuselage, &sComponentLimits::moderate);
    if (is_destroyed(heli, AftFuselage))
        break_up(heli, TailFin, VorlakPart::Canopy);
}

void fuselage_rule(sVorlak& heli)
{
    if (is_destroyed(heli, Fuselage))
        break_up(heli, Rotor1, VorlakPart::MastTop);
}

// The crew of a helicopter of the stable are the team's: a severe hit kills that member for the mission's results.
void crew_rule(sVorlak& heli, Component member)
{
    const DamageLevel level = heli_component_damage(heli, member);
    if (level == DamageLevel::None)
        return;
    if (heli.is_player() && member == Pilot)
        radio_say(PilotCall::IAmInjured);
    else if (heli.is_player())
        radio_say(OfficerCall::IAmInjured);
    sCrewRecord* crew =
        heli.roster_member ? (member == Pilot ? heli.roster_member->pilot : heli.roster_member->gunner) : nullptr;
    if (crew && level == DamageLevel::Severe)
        crew->killed = 1;
}

void ecm_rule(sVorlak& heli, Component pod)
{
    if (is_destroyed(heli, pod))
        heli.flare_count = is_destroyed(heli, LeftEcm) && is_destroyed(heli, RightEcm) ? 0 : heli.flare_count / 2;
}

}  // namespace

void vorlak_apply_rule(sVorlak& heli, Component component, Handle attacker)
{
    switch (component) {
    case RotorAssembly:
    case Rotor1:
    case Rotor2: return rotor_rule(heli, component, attacker);
    case LeftEngine:
    case RightEngine: return engine_rule(heli, component, attacker);
    case NoseUndercarriage: return undercarriage_rule(heli, component, VorlakPart::NoseWheel);
    case LeftUndercarriage: return undercarriage_rule(heli, component, VorlakPart::LeftWheel);
    case RightUndercarriage: return undercarriage_rule(heli, component, VorlakPart::RightWheel);
    case LeftWing: return wing_rule(heli, LEFT_WING);
    case RightWing: return wing_rule(heli, RIGHT_WING);
    case Turret: return turret_rule(heli, component, DamageLevel::Moderate);
    case Instruments: return turret_rule(heli, component, DamageLevel::Severe);
    case Hud: return cockpit_feed.hud_hit(heli);
    case Cockpit: return cockpit_feed.cockpit_hit(heli);
    case LeftStabilator:
    case RightStabilator: return stabilator_rule(heli, component, &sComponentLimits::light);
    case TailFin: return tail_fin_rule(heli);
    case AftFuselage: return aft_fuselage_rule(heli);
    case Fuselage: return fuselage_rule(heli);
    case Pilot:
    case WeaponsOfficer: return crew_rule(heli, component);
    case Hydraulics: return warn(heli, component, VeskoraCall::HydraulicsDamaged, VeskoraCall::HydraulicsFail);
    case LeftEcm:
    case RightEcm: return ecm_rule(heli, component);
    default: return;  // the rest matter only to whoever asks for their level
    }
}
