// How a hit on the Vorlak is shared out among its components.
#include "Source/Object/Heli/Vorlak/Hits.h"

#include "Source/Audio/Radio.h"
#include "Source/Audio/Voices.h"
#include "Source/Core/Options.h"
#include "Source/Core/Reports.h"
#include "Source/Network/Session.h"
#include "Source/Object/Heli/CockpitFeed.h"
#include "Source/Object/Heli/Vorlak/DamageRules.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/World/Random.h"

namespace {

using enum Component;

constexpr u32 SECTION_MASK = 0xF;

// Far more than it takes to destroy everything. It ends a hit that is endless, or that no component can take.
constexpr int MOST_SHARES = 500;

// The component takes the draws, out of 100, that are below the bound and no earlier band's.
struct sBand {
    Component component;
    int bound;
};

using Bands = std::span<const sBand>;

// clang-format off
constexpr sBand FRONT[] = {{RotorAssembly, 15}, {LeftEngine, 25}, {RightEngine, 35}, {NoseUndercarriage, 38},
    {LeftWing, 47}, {RightWing, 56}, {Turret, 61}, {Cockpit, 71}, {Nose, 79}, {Fuselage, 97}, {Gun, 100}};
constexpr sBand REAR[] = {{RotorAssembly, 15}, {LeftEngine, 26}, {RightEngine, 37}, {LeftUndercarriage, 38},
    {RightUndercarriage, 39}, {LeftWing, 48}, {RightWing, 57}, {AftFuselage, 65}, {TailFin, 73}, {LeftStabilator, 76},
    {RightStabilator, 79}, {Fuselage, 97}, {Gun, 100}};
constexpr sBand LEFT[] = {{RotorAssembly, 15}, {LeftEngine, 27}, {LeftUndercarriage, 30}, {NoseUndercarriage, 33},
    {LeftWing, 43}, {AftFuselage, 63}, {Turret, 68}, {Cockpit, 75}, {Nose, 78}, {Fuselage, 100}};
constexpr sBand RIGHT[] = {{RotorAssembly, 15}, {RightEngine, 27}, {RightUndercarriage, 30}, {NoseUndercarriage, 33},
    {RightWing, 43}, {AftFuselage, 62}, {Turret, 67}, {Cockpit, 74}, {Nose, 77}, {Fuselage, 96}, {Gun, 100}};

constexpr sBand IN_ROTOR_ASSEMBLY[] = {{RotorAssembly, 45}, {Rotor1, 65}, {Rotor2, 85}, {Radar, 100}};
constexpr sBand IN_LEFT_WING[] = {{LeftWing, 40}, {Pylon4, 55}, {Pylon5, 70}, {Pylon6, 85}, {LeftEcm, 100}};
constexpr sBand IN_RIGHT_WING[] = {{RightWing, 40}, {Pylon1, 55}, {Pylon2, 70}, {Pylon3, 85}, {RightEcm, 100}};
constexpr sBand IN_COCKPIT[] = {{Cockpit, 10}, {Pilot, 40}, {WeaponsOfficer, 70}, {Instruments, 85}, {Hud, 100}};
constexpr sBand IN_FUSELAGE[] = {{Fuselage, 52}, {Transmission, 87}, {Hydraulics, 91}, {FuelSystem, 95}, {EcmRwr, 98},
    {Navigation, 100}};
constexpr sBand IN_AFT_FUSELAGE[] = {{AftFuselage, 55}, {TailFin, 80}, {LeftStabilator, 100}};

constexpr sBand FATAL_IN_HEAD_TO_HEAD[] = {{RotorAssembly, 33}, {Rotor1, 66}, {LeftEngine, 100}};
// clang-format on

// By HitSection, from the front on.
constexpr Bands SECTIONS[] = {FRONT, REAR, LEFT, RIGHT};

Component draw(Bands bands)
{
    const int number = engine_rand.next() % bands.back().bound;
    return std::ranges::find_if(bands, [&](const sBand& band) { return number < band.bound; })->component;
}

// The component itself, or one of those that it carries.
Component receiver_within(Component component)
{
    switch (component) {
    case RotorAssembly: return draw(IN_ROTOR_ASSEMBLY);
    case LeftWing: return draw(IN_LEFT_WING);
    case RightWing: return draw(IN_RIGHT_WING);
    case Cockpit: return draw(IN_COCKPIT);
    case Fuselage: return draw(IN_FUSELAGE);
    case AftFuselage: return draw(IN_AFT_FUSELAGE);
    default: return component;
    }
}

void share_out(sVorlak& heli, float amount, Handle attacker, const auto& choose_component)
{
    for (int shares = 0; amount > 0.0f && shares < MOST_SHARES && vorlak_damage(heli); ++shares) {
        const Component receiver = receiver_within(choose_component());
        const float share = std::min(random_float(vorlak_component_data(receiver).limits.severe), amount);
        amount -= share;
        vorlak_add_damage(heli, receiver, share, attacker);
    }
}

bool fights_head_to_head(const sVorlak& heli)
{
    return net_get_game_type() == NetGameType::HeadToHead && !heli.is_remote_copy();
}

// How much of a hit the rules of the game let through.
float vulnerability(const sVorlak& heli)
{
    const auto share = [](bool immune, bool halved) { return immune ? 0.0f : halved ? 0.5f : 1.0f; };
    if (fights_head_to_head(heli))
        return share(heli.invulnerability > 0.0f, net_get_game_settings()->options & NET_OPTION_ARMOUR);
    return heli.is_player()
               ? share(game_options.hidden_switch[HIDDEN_NO_DAMAGE], game_options.hidden_switch[HIDDEN_HALF_DAMAGE])
               : 1.0f;
}

void call_out_hit(sVorlak& heli)
{
    constexpr OfficerCall AGAIN[] = {OfficerCall::WeHaveBeenHitAgain1, OfficerCall::WeHaveBeenHitAgain2,
                                     OfficerCall::WeHaveBeenHitAgain3};
    const bool again = std::exchange(heli.has_been_hit, true);
    radio_say(again ? AGAIN[static_cast<size_t>(cosmetic_rand.next()) % std::size(AGAIN)] : OfficerCall::WeHaveBeenHit);
}

void spend_hit_points(sVorlak& heli, float amount, Handle attacker)
{
    heli.net_hit_points -= amount;
    sVorlakDamage* damage = vorlak_damage(heli);
    if (heli.net_hit_points >= 0.0f || !damage)
        return;
    const Component fatal = draw(FATAL_IN_HEAD_TO_HEAD);
    const Component twin = fatal == Rotor1 ? Rotor2 : fatal == LeftEngine ? RightEngine : fatal;
    (*damage)[fatal].level = (*damage)[twin].level = DamageLevel::Severe;
    vorlak_apply_rule(heli, fatal, attacker);
}

void hit_section(sVorlak& heli, float amount, Handle attacker, u32 sections)
{
    const size_t index = size_t{sections & SECTION_MASK} - static_cast<size_t>(HitSection::Front);
    if (sections == WHOLE_OBJECT_HIT)
        obj_send(heli, MSG_APPLY_FULL_DAMAGE);
    else if (index < std::size(SECTIONS))
        share_out(heli, amount, attacker, [&] { return draw(SECTIONS[index]); });
    else
        app_error_box("Bad section <{}> in vorlak_take_damage", sections);
}

}  // namespace

void vorlak_take_damage(sVorlak& heli, float amount, float penetration, Handle attacker, u32 sections)
{
    amount = heli_damage_after_armour(heli, amount, penetration) * vulnerability(heli);
    if (!(amount > 0.0f))
        return;
    heli_report_hit(heli);
    if (heli.is_player()) {
        sound_play({.sample = sound_effect_between(FX_HELI_HIT_1, FX_HELI_HIT_7), .flags = VOICE_FLAT});
        call_out_hit(heli);
        if (game_settings.demo)
            return;
    }
    if (fights_head_to_head(heli))
        spend_hit_points(heli, amount, attacker);
    hit_section(heli, amount, attacker, sections);
    obj_send(heli.flier, MSG_FLIER_21, heli);
    cockpit_feed.lamps(heli);
}

void vorlak_damage_component(sVorlak& heli, Component component, float amount)
{
    if (static_cast<size_t>(component) < COMPONENT_COUNT)
        share_out(heli, amount, 0, [&] { return component; });
}

void vorlak_projectile_hit(sVorlak& heli, u32 weapon_type, const Vec3& direction, Handle attacker, float amount)
{
    const float penetration = weapon_penetration_of_hit(weapon_type, heli);
    object_inflict_damage(heli, amount, penetration, attacker,
                          static_cast<u32>(damage_section_from_vector(heli, direction)));
}

void vorlak_blast_hit(sVorlak& heli, const sBlast& blast, Handle attacker)
{
    const Vec3 direction = vec3_normalize_fast(blast.direction);
    heli.flight_model.velocity -= direction * blast.push;
    object_inflict_damage(heli, blast.damage, blast.penetration, attacker,
                          static_cast<u32>(damage_section_from_direction(heli, direction)));
}
