// `Vorlak`, the helicopter that the player and his wingmen fly.
#include "Source/Object/Heli/Vorlak/Vorlak.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Campaign/Crew.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Mission/Objectives.h"
#include "Source/Network/KillSlots.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Eject.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Heli/CockpitFeed.h"
#include "Source/Object/Heli/MovingParts.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Heli/Vorlak/AreaLimit.h"
#include "Source/Object/Heli/Vorlak/Decoys.h"
#include "Source/Object/Heli/Vorlak/FlightSounds.h"
#include "Source/Object/Heli/Vorlak/Gear.h"
#include "Source/Object/Heli/Vorlak/Hits.h"
#include "Source/Object/Weapons/Guided.h"
#include "Source/Object/Weapons/WeaponMethods.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/View/Camera.h"
#include "Source/World/Ground.h"
#include "Source/World/Loading.h"
#include "Source/World/NetPlayers.h"

namespace {

constexpr float SETTLING_TIME = 2.0f;  // seconds into the mission
constexpr float STEEPEST_EJECTION = radians(20.0f);
constexpr float LOWEST_EJECTION = 10.0f;

void vorlak_construct(sVorlak& heli)
{
    form_send(heli, form_Helis, MSG_CONSTRUCT);
    spotlight_create(heli.spotlight);
    heli.gear.move = GearMove::Idle;
}

void vorlak_destroy(sVorlak& heli)
{
    spotlight_destroy(heli.spotlight);
    vorlak_free_decoys(heli);
    obj_delete(std::exchange(heli.eject_object, 0));
    if (heli.is_player())
        vorlak_flight_sounds_stop();
    form_send(heli, form_Helis, MSG_DESTROY);
}

// Its member of the flight roster gives it its pilot's skill and its loadout.
void join_flight_roster(sVorlak& heli)
{
    sFlightMember* member = flight_roster_bind_heli(heli.handle, heli.name());
    if (!member)
        return;
    heli.roster_member = member;
    if (member->pilot)
        heli.performance.pilot_skill = member->pilot->ratings[CREW_PILOT_RATING].derived;
    heli.loadout_name = member->loadout.view();
}

bool vorlak_load(sVorlak& heli, sTokenFile& file)
{
    world_log("Loading vorlak data");
    bool own_item_read = false;
    const bool whole = read_game_blocks(file, [&](TokenId id) {
        if (!is_form_token(id)) {
            own_item_read = true;
            if (id == KR_Vorlak_SpotLight)
                spotlight_load(heli.spotlight, file);
            else
                app_error_box("CAUTION:<{}> is invalid at this class level ", stoken_id_to_name(id));
            return;
        }
        if (own_item_read)
            app_error_box("CAUTION: Should have already read <{}> information.", stoken_id_to_name(id));
        if (!load_form_part(heli, file, id))
            app_error_box("Vorlak is not a subclass of {}", stoken_id_to_name(id));
    });
    heli.start_position = heli.position;
    join_flight_roster(heli);
    return whole;
}

bool vorlak_save(sVorlak& heli, sTokenFile& file)
{
    return write_form_block(heli, file, form_Vorlak, [] { return true; });
}

bool vorlak_copy_from(sVorlak& heli, const sBase& base_source)
{
    const auto& source = static_cast<const sVorlak&>(base_source);
    const bool copied = form_send(heli, form_Helis, MSG_COPY_FROM, source);
    if (vorlak_damage(heli) && vorlak_damage(source))
        *vorlak_damage(heli) = *vorlak_damage(source);
    else
        obj_send(heli, MSG_GET_DAMAGE);
    return copied;
}

void vorlak_resolve_refs(sVorlak& heli)
{
    form_send(heli, form_Helis, MSG_RESOLVE_REFS);
    obj_send(heli.flier, MSG_FLIER_21, heli);
    obj_send(heli.flight_model, MSG_EASY_FLIGHT_MODEL_121, true);
    vorlak_show_intact(heli);
}

void collide_with_players(sVorlak& heli)
{
    if (const Handle other = net_find_player_near(heli, false, object_radius(heli))) {
        obj_send(heli, MSG_APPLY_FULL_DAMAGE);
        handle_send(other, MSG_VORLAK_89);
    }
}

void vorlak_report_collision(sVorlak& heli)
{
    net_send_to_player(heli.net_link.player_id, sNetDestroyOwn{.heli = heli.net_link.net_id});
}

void vorlak_update(sVorlak& heli)
{
    if (heli.invulnerability > 0.0f)
        heli.invulnerability -= frame_clock.frame_time;
    heli.flight_model.vortex_share = 0.0f;  // unless its flight model steps in this frame
    form_send(heli, form_Helis, MSG_UPDATE);
    if (heli.is_player())
        vorlak_flight_sounds_update(heli);
    if (net_get_game_type() == NetGameType::HeadToHead && heli.is_player() && heli.is_alive())
        collide_with_players(heli);
    if (!handle_send(heli.eject_object, MSG_EJECT_STEP))
        heli.eject_object = 0;
}

void vorlak_fly(sVorlak& heli)
{
    obj_send(heli.flight_model, MSG_EASY_FLIGHT_MODEL_STEP, heli);
}

void vorlak_end_of_update(sVorlak& heli)
{
    spotlight_follow(heli.spotlight, heli.matrix);
    vorlak_enforce_area_limit(heli);
}

void vorlak_animate(sVorlak& heli)
{
    constexpr u32 LAMP_PERIOD = 32, LAMP_FRAME = 26;
    if (frame_clock.frame_number % LAMP_PERIOD == LAMP_FRAME)
        cockpit_feed.lamps(heli);
    if (!heli.shape)
        return;
    vorlak_turn_heads(heli);
    vorlak_move_gear(heli);
    if (!vorlak_has_lost_rotors(heli))
        heli_rotor_animate(heli);
}

// Another helicopter's kill raises its killer's tally; anything else's lowers its victim's.
void book_kill(Handle victim, Handle killer)
{
    sVorlak* shot_down = vorlak_object(victim);
    if (!shot_down)
        return;
    if (sVorlak* winner = vorlak_object(killer)) {
        ++winner->kill_tally;
        if (net_get_game_type() == NetGameType::HeadToHead)
            set_player_slot_value(winner->handle, winner->kill_tally);
    } else
        --shot_down->kill_tally;
}

// The pilot and the gunner of a helicopter of the stable share what it destroyed.
void credit_crew(Handle killer, i32 value, size_t unit_class)
{
    const sHelis* heli = heli_object(killer);
    sFlightMember* member = heli ? heli->roster_member : nullptr;
    if (!member || !member->pilot || !member->gunner)
        return;
    for (sCrewRecord* crew : {member->pilot, member->gunner}) {
        crew->mission_score += value;
        if (unit_class < crew->kills.size())
            ++crew->kills[unit_class];
    }
}

// Seen from the pilot's seat. In a network game only the flight model wrecks a helicopter that is flown by hand.
InsideCrash judge_inside_crash(const sWorld& heli, bool eye_in_ground)
{
    if (!((eye_in_ground || heli.state_of_life == StateOfLife::Dead) && ground_can_harm(heli)))
        return InsideCrash::None;
    const sVorlak* vorlak = vorlak_object(heli.handle);
    const bool spared = vorlak && net_is_open() && get_autopilot_mode() == AutopilotMode::Off
                        && heli.state_of_life != StateOfLife::Dead && !is_destroyed(*vorlak, Component::Rotor1);
    return spared ? InsideCrash::Spared : InsideCrash::Wrecked;
}

bool can_eject(const sVorlak& heli)
{
    return !heli.eject_object && heli.is_alive() && heli.matrix.rotation.up.y > std::cos(STEEPEST_EJECTION)
           && heli.position.y - ground_height_at(heli.position.x, heli.position.z) > LOWEST_EJECTION;
}

constexpr Vec3 ROTOR_HUB = {0.0f, 2.2f, 0.0f};

// The crew has gone: the blades are blown off the rotor, and the canopy with them.
void abandon(sVorlak& heli)
{
    obj_send(heli, MSG_HELIS_27, DeathKind::Abandoned);
    vorlak_destroy_rotors(heli);
    obj_send(heli, MSG_VORLAK_90, VorlakPart::Canopy, PartState::Gone);
    explode_look("sparks", effect_point_on(heli, ROTOR_HUB), Impact::Object);
}

bool vorlak_eject(sVorlak& heli)
{
    if (!can_eject(heli))
        return false;
    heli.eject_object = handle_send(form_of_token(KR_Eject), MSG_CREATE_INSTANCE);
    if (!handle_send(heli.eject_object, MSG_GRUNIT_122, heli.handle)) {
        obj_delete(std::exchange(heli.eject_object, 0));
        return false;
    }
    abandon(heli);
    return true;
}

// Nothing can be hung on a wing that is gone.
void vorlak_resupply(sVorlak& heli, Handle receiver, const char* loadout)
{
    form_send(heli, form_Helis, MSG_VORLAK_49, receiver, loadout);
    const u32 lost_wings = (is_destroyed(heli, Component::LeftWing) ? JETTISON_MIRRORED_WING : 0)
                           | (is_destroyed(heli, Component::RightWing) ? JETTISON_LISTED_WING : 0);
    if (lost_wings) {
        weapons_jettison(heli.weapon_system, lost_wings);
        heli.nav_lights_on = false;
    }
}

void vorlak_switch_weapons(sVorlak& heli, WeaponSwitch which)
{
    handle_send(heli.weapon_system, MSG_VORLAK_249, which);
}

}  // namespace

bool vorlak_register()
{
    vorlak_offer_repair_hooks();
    missile_decoy_hook = find_decoying_countermeasure;
    kill_tally_hook = book_kill;
    crew_kill_hook = credit_crew;
    inside_crash_hook = judge_inside_crash;
    return heli_register() && easyheli_register()
           && form_define<sVorlak>(form_Vorlak, "Vorlak", form_Helis,
                                   {
                                       method<vorlak_construct>(MSG_CONSTRUCT),
                                       method<vorlak_destroy>(MSG_DESTROY),
                                       method<vorlak_load>(MSG_LOAD),
                                       method<vorlak_save>(MSG_SAVE),
                                       method<vorlak_copy_from>(MSG_COPY_FROM),
                                       method<vorlak_resolve_refs>(MSG_RESOLVE_REFS),

                                       method<vorlak_update>(MSG_UPDATE),
                                       method<vorlak_fly>(MSG_FLIGHT_MODEL_STEP),
                                       method<vorlak_end_of_update>(MSG_VORLAK_92),
                                       method<vorlak_animate>(MSG_VORLAK_93),
                                       method<vorlak_landing_gear>(Landing_Gear),
                                       method<vorlak_eject>(MSG_VORLAK_244),

                                       method<vorlak_get_damage>(MSG_GET_DAMAGE),
                                       method<vorlak_tidy_damage>(MSG_TIDY_DAMAGE),
                                       method<vorlak_take_damage>(MSG_TAKE_DAMAGE),
                                       method<vorlak_damage_component>(MSG_VORLAK_111),
                                       method<vorlak_projectile_hit>(MSG_WORLD_123),
                                       method<vorlak_blast_hit>(MSG_WORLD_124),
                                       method<vorlak_destroy_rotors>(MSG_APPLY_FULL_DAMAGE),
                                       method<vorlak_check_damage>(Check_Damage),
                                       method<vorlak_set_part>(MSG_VORLAK_90),

                                       method<vorlak_resupply>(MSG_VORLAK_49),
                                       method<vorlak_switch_weapons>(MSG_VORLAK_249),
                                       method<vorlak_forget_decoy>(MSG_VORLAK_91),

                                       method<form_reply_true>(MSG_WORLD_135),
                                       method<vorlak_report_collision>(MSG_VORLAK_89),
                                   },
                                   {embedded(&sVorlak::flight_model, form_Easy_Flight_Model)});
}

bool ground_can_harm(const sWorld& heli, float proof_until)
{
    const sVorlak* vorlak = vorlak_object(heli.handle);
    return game_state.sim_time > SETTLING_TIME && (!vorlak || vorlak->invulnerability < proof_until);
}

void vorlak_toggle_nav_lights()
{
    if (sVorlak* heli = vorlak_object(player_heli)) {
        heli->nav_lights_on = !heli->nav_lights_on && !is_destroyed(*heli, Component::LeftWing)
                              && !is_destroyed(*heli, Component::RightWing) && !is_destroyed(*heli, Component::TailFin);
    }
}
