// What this machine does with each message of the network game. Who may send each, about what and when is the table of
// Roles.cpp, which the layer asks before a message reaches these. A message that names an object that is not here, or
// one that is not of the form the message is for, is dropped, and receiving goes on.
#include <fmt/core.h>

#include "Source/Cockpit/Hud.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/Waypoint.h"
#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"
#include "Source/Object/Heli/Defences.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/Object/Heli/Vorlak/Parts.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/Countermeasures.h"
#include "Source/Object/Weapons/Guided.h"
#include "Source/Object/Weapons/Launch.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/Network/NetSession.h"
#include "Source/Screens/Network/Notices.h"
#include "Source/Screens/Network/Roles.h"
#include "Source/Screens/Network/StartPositions.h"
#include "Source/World/Damage.h"
#include "Source/World/WorldDb.h"

namespace {

u32 sender_id(const sNetReceived& received)
{
    return received.sender ? received.sender->id : 0;
}

// The sender has a helicopter: most messages come only from a machine that flies.
bool flies(const sNetReceived& received)
{
    return received.sender && received.sender->object;
}

bool from_host(const sNetReceived& received)
{
    return received.sender && received.sender->id == net_play.host_player_id;
}

// Our copy of the sender's object of that number.
Handle copy_of(const sNetReceived& received, Handle net_id)
{
    const sNetObjectEntry* entry = net_id ? net_map_lookup(sender_id(received), net_id) : nullptr;
    return entry ? entry->object : 0;
}

Mat34 launch_matrix(const Quat& rotation, const Vec3& position)
{
    return {quat_to_mat3(rotation), position};
}

// An object of this machine that the message names by our handle; the target of a shot may be our helicopter.
Handle shot_target(const sNetReceived& received, Handle net_id)
{
    if (const Handle copy = copy_of(received, net_id))
        return copy;
    return net_id && net_id == player_heli ? player_heli : 0;
}

bool driven_here(Handle handle)
{
    const sBase* object = obj_as<sBase>(handle, form_World);
    return object && object->is_mirrored_from_here();
}

void net_game_setup(const sNetReceived&, const sNetGameSetup& setup)
{
    if (net_play.role != NetRole::Client || net_play.steps.index > net_step(NetClientStep::WaitForGame))
        return;
    game_settings.area = static_cast<Area>(setup.area);
    game_settings.world_file = setup.world_file.view();
    game_settings.mission_file = setup.mission_file.view();
    game_settings.terrain_name = setup.area_name.view();
    game_settings.environment_file = setup.terrain_file.view();
    game_settings.time_of_day = setup.time_of_day;
    game_settings.ambient_light = setup.weather;
    if (!net_play.detail_level_saved)
        net_play.saved_detail_level = static_cast<u32>(game_settings.detail_level);
    net_play.detail_level_saved = true;
    game_settings.detail_level = static_cast<i32>(setup.detail_level);
    net_play.settings = setup.settings;
}

void player_start(const sNetReceived&, const sNetPlayerStart& start)
{
    if (net_play.steps.index < NET_STEP_RUNNING)
        net_bind_player_object(start.player_id, start.start_name.view());
}

void object_state(const sNetReceived& received, const sNetObjectState& state)
{
    if (const Handle copy = copy_of(received, state.object))
        handle_send(copy, MSG_WORLD_136, state);
}

void engines(const sNetReceived& received, const sNetEngines& message)
{
    if (const Handle copy = copy_of(received, message.heli))
        handle_send(copy, MSG_HELIS_137, message);
}

template <Handle (*LAUNCH)(Handle, const Vec3&, const Mat34&, Handle, WeaponType, bool, float), NetMessageId ID>
void shot(const sNetReceived& received, const sNetShot<ID>& message)
{
    if (const Handle shooter = copy_of(received, message.shooter))
        LAUNCH(shooter, message.position, launch_matrix(message.rotation, message.position),
               shot_target(received, message.target), message.kind, false, 0.0f);
}

void guided(const sNetReceived& received, const sNetFireGuided& message)
{
    const Handle shooter = copy_of(received, message.shooter);
    if (!shooter)
        return;
    const Handle missile = guided_launch(shooter, message.position, launch_matrix(message.rotation, message.position),
                                         shot_target(received, message.target), message.kind, false, 0.0f);
    const sNetObjectEntry link = {sender_id(received), message.missile, missile};
    handle_send(missile, MSG_SET_NET_LINK, &link);
}

void flare(const sNetReceived& received, const sNetLaunchFlare& message)
{
    sHelis* heli = heli_object(copy_of(received, message.heli));
    const Handle made = heli ? heli_launch_flare(*heli) : 0;
    const sNetObjectEntry link = {sender_id(received), message.flare, made};
    handle_send(made, MSG_SET_NET_LINK, &link);
}

void countermeasure(const sNetReceived& received, const sNetLaunchCountermeasure& message)
{
    const Handle launcher = copy_of(received, message.launcher);
    const Handle made = launcher ? countermeasure_launch(launcher, false) : 0;
    const sNetObjectEntry link = {sender_id(received), message.countermeasure, made};
    handle_send(made, MSG_SET_NET_LINK, &link);
}

void guided_target(const sNetReceived& received, const sNetGuidedTarget& message)
{
    if (sGuided* missile = obj_as<sGuided>(message.missile, form_Guided))
        missile->target = copy_of(received, message.target);
}

void damage(const sNetReceived& received, const sNetDamage& message)
{
    if (driven_here(message.victim))
        handle_send(message.victim, MSG_TAKE_DAMAGE, message.amount, message.penetration,
                    copy_of(received, message.attacker), message.sections);
}

void die(const sNetReceived& received, const sNetDie& message)
{
    if (const Handle copy = copy_of(received, message.object))
        handle_send(copy, MSG_DIE);
}

void heli_die(const sNetReceived& received, const sNetHeliDie& message)
{
    if (const Handle copy = copy_of(received, message.heli))
        handle_send(copy, MSG_HELIS_27, static_cast<DeathKind>(message.value));
}

// The copy still stands at the order that flies it to the waypoint: once that order has seen the arrival here, the
// copy has gone on by itself.
bool still_arriving(const sGroupAI& group, const sWaypoint& waypoint)
{
    const Handle order = group.waypoint() == &waypoint ? group_current_order(group) : 0;
    return obj_as<sBase>(order, form_Transit_Order) || obj_as<sBase>(order, form_Land_Order);
}

// The machine that leads a group says when it reached a waypoint there, before it goes on to the next order; a copy
// that waits at the waypoint's last order waits on for the step, and one that its own arrival moved on is moved no
// more. Groups load with the same handles everywhere, and the leader is told nothing of its own group's arrivals.
void waypoint_reached(const sNetReceived&, const sNetWaypointReached& message)
{
    sGroupAI* group = group_object(message.group);
    if (!group || !group->waypoints || !group_led_elsewhere(*group))
        return;
    u32 number = 1;
    for (sWaypoint* waypoint : *group->waypoints) {
        if (number++ >= std::max<u32>(message.waypoint, 1)) {
            objectives_check_reach(group->handle, waypoint->marker_name, message.waypoint);
            if (still_arriving(*group, *waypoint))
                group_next_order(*group);
            return;
        }
    }
}

template <void (*CHECK)(Handle, Handle), NetMessageId ID>
void load_moved(const sNetReceived& received, const sNetLoadMoved<ID>& message)
{
    const Handle group = copy_of(received, message.group), unit = copy_of(received, message.unit);
    if (group && unit)
        CHECK(group, unit);
}

// The killer as this machine knows it: an object that it flies itself, or its copy of another machine's; none when the
// message names neither. A machine that has no player yet flies nothing.
Handle killer_of(const sNetKill& message)
{
    if (!message.killer)
        return 0;
    if (net_play.local && message.killer_player_id == net_play.local->id)
        return driven_here(message.killer) ? message.killer : 0;
    const sNetObjectEntry* entry = net_map_lookup(message.killer_player_id, message.killer);
    return entry && obj_as<sBase>(entry->object, form_World) ? entry->object : 0;
}

void kill(const sNetReceived& received, const sNetKill& message)
{
    if (const Handle victim = copy_of(received, message.victim))
        score_object_destroyed(victim, killer_of(message));
}

void respawn(const sNetReceived& received, const sNetRespawn& message)
{
    sVorlak* heli = vorlak_object(copy_of(received, message.heli));
    if (!heli)
        return;
    for (const Handle handle : world_db ? world_db->actives.handles() : std::vector<Handle>{}) {
        if (sGuided* missile = obj_as<sGuided>(handle, form_Guided); missile && missile->target == heli->handle)
            missile->target = 0;
    }
    const Mat34 matrix = launch_matrix(quat_normalize(message.rotation), message.position);
    obj_send(*heli, MSG_SET_MATRIX, matrix);
    net_push_remote_state(heli->net_history, matrix, game_state.sim_time);
    vorlak_repair_all(*heli);
}

// A client's end of a co-operative game reaches everybody by way of the host, under the client's name. Each machine
// names who ended it, unless the rules of a head to head did.
void end_game(const sNetReceived& received, const sNetEndGame&)
{
    if (game_state.mode != GameMode::NetSession)
        return;  // this machine has left the flight already
    if (received.sender && !net_h2h_rules_ended()) {
        net_game_ended_by(received.sender->name);
        if (net_play.settings.type == NetGameType::Campaign)
            net_notice_post(fmt::format("{}, THE HOST, HAS ENDED THE FLIGHT.", net_play.ended_by));
    }
    net_play.game_over = true;  // the host may close before this machine leaves its flight
    if (net_session_hooks.request_front_end)
        net_session_hooks.request_front_end();
}

void screen_text(const sNetReceived&, const sNetScreenText& message)
{
    netcoop_show_selected_mission(message.mission_name.view());
}

void h2h_settings(const sNetReceived&, const sNetH2hSettings& message)
{
    h2h_show_settings(message.armour, message.invulnerability, message.kills_to_win, message.time_limit,
                      message.mission.view());
}

void campaign_progress(const sNetReceived&, const sNetCampaignProgress& message)
{
    if (net_play.role == NetRole::Client)
        netcamp_set_progress({message.missions_flown, static_cast<i32>(message.total_score)});
}

// The copy loses what the machine that flies it lost with the part: a wing's stores, and the lights of a wing or
// a tail.
void damage_section(const sNetReceived& received, const sNetDamageSection& message)
{
    sVorlak* heli = vorlak_object(copy_of(received, message.heli));
    if (!heli || message.section > static_cast<u32>(VorlakPart::Canopy)
        || message.value > static_cast<u32>(PartState::Gone))
        return;  // "all parts" is no section
    const auto part = static_cast<VorlakPart>(message.section);
    if (part == VorlakPart::LeftWing || part == VorlakPart::RightWing)
        weapons_jettison(heli->weapon_system,
                         part == VorlakPart::LeftWing ? JETTISON_MIRRORED_WING : JETTISON_LISTED_WING);
    if (part == VorlakPart::LeftWing || part == VorlakPart::RightWing || part == VorlakPart::LeftTail
        || part == VorlakPart::RightTail)
        heli->nav_lights_on = false;
    obj_send(*heli, MSG_VORLAK_90, part, static_cast<PartState>(message.value));
}

void objective_pair(const sNetReceived& received, const sNetObjectivePair& message)
{
    const Handle first = copy_of(received, message.first), second = copy_of(received, message.second);
    if (first && second)
        objectives_check_reach_group(first, second);
}

void landing_gear(const sNetReceived& received, const sNetLandingGear& message)
{
    if (const Handle copy = copy_of(received, message.heli))
        handle_send(copy, Landing_Gear, message.value != 0);
}

void destroy_own(const sNetReceived&, const sNetDestroyOwn& message)
{
    if (heli_object(message.heli) && driven_here(message.heli))
        handle_send(message.heli, MSG_APPLY_FULL_DAMAGE);
}

// Groups load with the same handles everywhere, and have no copies of their own: the message names ours. The host's
// steps are followed. Another machine's is its leader's step, or one that it asks of the machine that leads the
// group, which takes it and tells every machine; a step that is followed is told to nobody, so none comes back.
void waypoint_step(const sNetReceived& received, const sNetWaypointStep& message)
{
    sGroupAI* group = group_object(message.group);
    if (group && !from_host(received) && !group_led_elsewhere(*group))
        group_take_asked_step(*group, message.forwards != 0);
    else if (group)
        group_follow_step(*group, message.forwards != 0);
}

// A player's helicopter leaves with the player.
bool player_left(const sNetReceived& received)
{
    sNetPlayerEntry* player =
        received.event && net_play.session ? net_find_player(*net_play.session, received.event->player) : nullptr;
    if (!player || !player->object)
        return true;
    cockpit_show_message("", player->name + " HAS LEFT THE GAME");
    const Handle object = std::exchange(player->object, 0);
    if (world_db && (world_db->actives.contains(object) || world_db->statics.contains(object)))
        worlddb_queue_delete(world_db, object);
    return true;
}

bool chat(const sNetReceived& received)
{
    if (!received.event || !received.sender)
        return true;
    const sNetGroup* lobby = net_play_group(NetAudience::Lobby);
    const sNetGroup* game = net_play_group(NetAudience::Game);
    if (lobby && received.event->group == lobby->id && net_play.lobby_chat)
        net_play.lobby_chat(received.sender->name, received.event->text);
    else if (game && received.event->group == game->id && net_play.game_chat)
        net_play.game_chat(received.sender->name, received.event->text);
    return true;
}

template <class Message, void (*ACT)(const sNetReceived&, const Message&), bool NEEDS_OBJECT = true>
bool receive(const sNetReceived& received)
{
    if (NEEDS_OBJECT && !flies(received))
        return true;
    if (const std::optional<Message> message = net_decode<Message>(received.message))
        ACT(received, *message);
    return true;
}

template <class Message, void (*ACT)(const sNetReceived&, const Message&), bool NEEDS_OBJECT = true>
bool add()
{
    const u32 size = static_cast<u32>(net_encode(Message{}).size());
    return !net_register_message(Message::ROUTE.id, size, receive<Message, ACT, NEEDS_OBJECT>);
}

}  // namespace

bool net_register_handlers()
{
    net_play.lobby_chat = nullptr;
    net_play.game_chat = nullptr;
    net_set_message_check(net_judge_message);
    net_set_member_check(net_judge_member);
    return !net_register_message(NET_EVENT_PLAYER_DESTROYED, 0, player_left)
           && !net_register_message(NET_EVENT_TEXT, 0, chat) && add<sNetGameSetup, net_game_setup, false>()
           && add<sNetPlayerStart, player_start, false>() && add<sNetObjectState, object_state>()
           && add<sNetEngines, engines>() && add<sNetFireBullet, shot<bullet_launch>>()
           && add<sNetFireRocket, shot<rocket_launch>>() && add<sNetFireGuided, guided>()
           && add<sNetLaunchFlare, flare>() && add<sNetLaunchCountermeasure, countermeasure>()
           && add<sNetGuidedTarget, guided_target, false>() && add<sNetDamage, damage>() && add<sNetDie, die>()
           && add<sNetHeliDie, heli_die>() && add<sNetObjectivePair, objective_pair>()
           && add<sNetWaypointReached, waypoint_reached>() && add<sNetPickup, load_moved<objectives_check_pickup>>()
           && add<sNetDropoff, load_moved<objectives_check_dropoff>>() && add<sNetKill, kill>()
           && add<sNetRespawn, respawn>() && add<sNetEndGame, end_game>() && add<sNetScreenText, screen_text, false>()
           && add<sNetH2hSettings, h2h_settings, false>() && add<sNetCampaignProgress, campaign_progress, false>()
           && add<sNetDamageSection, damage_section>() && add<sNetLandingGear, landing_gear>()
           && add<sNetDestroyOwn, destroy_own, false>() && add<sNetWaypointStep, waypoint_step>();
}
