// The role of each message: who may send it, about what, and when. One row for each message stands in ROLES below; the
// layer asks `net_judge_message` of every message that a peer sends, on the host before it relays it and on a client
// before it is handled. The receivers then act on what passes, as they always have.
#include "Source/Screens/Network/Roles.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "Platform/Messages.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Network/Net.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"
#include "Source/Network/Play.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Parts.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/Guided.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/World/Damage.h"
#include "Source/World/World.h"

namespace {

using enum NetVerdict;

// The phases of a player: in the lobby, loading the mission, flying (the groups "GUI", "CON" and "GAME"). The host
// judges them by its own steps, never by the groups that a client puts its own player in.
enum When : u8 { LOBBY = 0x1, LOADING = 0x2, FLIGHT = 0x4, ANY = LOBBY | LOADING | FLIGHT };

// Who may send a message: the host alone, or any player (the rows' own checks then say about what).
enum class Who { Host, Player };

struct sJudge {
    sNetSessionEntry& session;
    const sNetPlayerEntry& sender;
    u32 to, group;
    bool from_host;       // the sender is the session's host
    bool judging_client;  // this machine is the host, and the sender one of its clients
};

using Check = sNetJudgement (*)(const sJudge& judge, std::span<std::byte> message);

struct sRole {
    u16 id;
    Who who;
    u8 when;
    Check check;  // about what; null: about nothing
};

constexpr sNetJudgement PASS = {};

sNetJudgement broken(std::string_view rule)
{
    return {Break, rule};
}

sNetJudgement dropped()
{
    return {Drop, {}};
}

// The object that a machine's player names by that handle, as this machine knows it: its own object, or a copy.
Handle object_of(u32 player_id, Handle handle)
{
    if (!handle)
        return 0;
    if (net_play.local && player_id == net_play.local->id) {
        const sWorld* object = world_object(handle);
        return object && object->is_mirrored_from_here() ? handle : 0;
    }
    const sNetObjectEntry* entry = net_map_lookup(player_id, handle);
    return entry && world_object(entry->object) ? entry->object : 0;
}

// Another player's helicopter: helicopters of players have the same handles on every machine.
bool names_another_players_heli(const sJudge& judge, Handle handle)
{
    return handle && std::ranges::any_of(net_players(&judge.session), [&](const sNetPlayerEntry* player) {
               return player != &judge.sender && player->object == handle;
           });
}

// An object that the sender drives: a client's helicopter and what it launched; anything of the host's that the map
// holds. One that has gone is dropped quietly, as a late message may name it.
sNetJudgement own_object(const sJudge& judge, Handle handle)
{
    if (object_of(judge.sender.id, handle))
        return PASS;
    if (names_another_players_heli(judge, handle))
        return broken("a message may name only the sender's own objects, not another player's helicopter");
    return dropped();
}

// The sender's helicopter: a client's own, or one of the host's (which flies the computer's helicopters too).
sNetJudgement own_heli(const sJudge& judge, Handle handle)
{
    const Handle object = object_of(judge.sender.id, handle);
    const bool heli = object && heli_object(object);
    if (heli && (judge.from_host || object == judge.sender.object))
        return PASS;
    if (names_another_players_heli(judge, handle))
        return broken("a helicopter's own messages come only from the machine that flies it");
    if (object)
        return broken("a helicopter's own message names an object that is not the sender's helicopter");
    return dropped();
}

template <class Message>
std::optional<Message> decoded(std::span<std::byte> message)
{
    return net_decode<Message>(message);
}

// A message about the one object that FIELD names, which ABOUT judges.
template <class Message, auto FIELD, sNetJudgement (*ABOUT)(const sJudge&, Handle)>
sNetJudgement about(const sJudge& judge, std::span<std::byte> message)
{
    const std::optional<Message> read = decoded<Message>(message);
    return read ? ABOUT(judge, *read.*FIELD) : dropped();
}

template <class Message>
void encode_into(std::span<std::byte> message, const Message& changed)
{
    const std::vector<std::byte> bytes = net_encode(changed);
    std::ranges::copy(bytes.begin(), bytes.begin() + std::min(bytes.size(), message.size()), message.begin());
}

// The object that the machine it is sent to drives under that handle, as this machine knows it.
Handle object_of_receiver(const sJudge& judge, Handle handle)
{
    return judge.to ? object_of(judge.to, handle) : 0;
}

sNetJudgement countermeasure_check(const sJudge& judge, std::span<std::byte> message)
{
    const std::optional<sNetLaunchCountermeasure> launch = decoded<sNetLaunchCountermeasure>(message);
    if (!launch)
        return dropped();
    return judge.from_host ? own_object(judge, launch->launcher) : own_heli(judge, launch->launcher);
}

// A decoy of the sender's draws away a missile that the machine it is sent to flies, and that is aimed at the
// sender's helicopter.
sNetJudgement guided_target_check(const sJudge& judge, std::span<std::byte> message)
{
    const std::optional<sNetGuidedTarget> aim = decoded<sNetGuidedTarget>(message);
    if (!aim)
        return dropped();
    if (!judge.sender.object)
        return broken("only a player in flight turns a missile away");
    const sGuided* missile = guided_object(object_of_receiver(judge, aim->missile));
    if (!missile)
        return judge.to ? dropped() : broken("a missile's new aim goes to the machine that flies the missile");
    // A copy here knows its target only when it is this machine's helicopter or one of the shooter's objects; the
    // machine that flies the missile knows it always.
    if (missile->target && missile->target != judge.sender.object)
        return broken("a missile may be turned away only from the sender's own helicopter");
    if (aim->target && !object_of(judge.sender.id, aim->target))
        return names_another_players_heli(judge, aim->target)
                   ? broken("a missile may be turned only onto the sender's own decoys")
                   : dropped();
    return PASS;
}

// What a player's weapons could deal at the most: the weapon that deals most in a second, its hit and its blast as
// often as it fires, twice over; and five seconds of that at once, so that an honest burst that a slow link holds back
// and then delivers together always passes.
sNetDamageBound damage_bound_of_weapons()
{
    float most = 1.0f;  // a second
    for (u32 i = 0; i < weapon_type_count(); ++i) {
        if (const sWeaponType* type = weapon_type_get(i); type && type->release_interval > 0.0f)
            most = std::max(most, (type->damage + type->blast.damage) / type->release_interval);
    }
    const float rate = NET_DAMAGE_RATE_MARGIN * most;
    return {rate, rate * NET_DAMAGE_BURST_SECONDS};
}

// How much damage each client may still report: it fills at the bound's rate, up to its burst.
struct sDamageAllowance {
    float left;
    std::chrono::steady_clock::time_point at;
};
std::map<u32, sDamageAllowance> damage_allowances;

bool within_damage_bound(u32 player_id, float amount)
{
    const sNetDamageBound bound = net_damage_bound();
    const auto now = std::chrono::steady_clock::now();
    const auto [found, made] = damage_allowances.try_emplace(player_id, sDamageAllowance{bound.burst, now});
    sDamageAllowance& allowance = found->second;
    const float waited = std::chrono::duration<float>(now - allowance.at).count();
    allowance = {std::min(bound.burst, allowance.left + waited * bound.rate), now};
    if (amount > allowance.left)
        return false;
    allowance.left -= amount;
    return true;
}

// By a machine whose helicopter flies, to an object that the machine it is sent to drives, by an attacker of the
// sender's own or none, and no more than its weapons could deal. The host keeps who last hit each victim.
sNetJudgement damage_check(const sJudge& judge, std::span<std::byte> message)
{
    const std::optional<sNetDamage> damage = decoded<sNetDamage>(message);
    if (!damage)
        return dropped();
    if (!judge.sender.object)
        return broken("only a machine whose helicopter flies reports damage");
    if (damage->attacker && !object_of(judge.sender.id, damage->attacker)
        && names_another_players_heli(judge, damage->attacker))
        return broken("damage is reported only for the sender's own attacker");
    const Handle victim = object_of_receiver(judge, damage->victim);
    if (!victim)
        return judge.to ? dropped() : broken("damage goes to the machine that drives the victim");
    if (!std::isfinite(damage->amount) || !std::isfinite(damage->penetration) || damage->amount < 0.0f)
        return broken("damage must lie within the range of the wire");
    // A shot strikes one side of a helicopter, and anything else as a whole: never "the whole helicopter at once",
    // which wrecks it outright, and never no side of a helicopter, which no shot strikes.
    if (damage->sections > static_cast<u32>(HitSection::Right) || (vorlak_object(victim) && damage->sections == 0))
        return broken("a hit names a side of the victim that a shot strikes");
    if (judge.judging_client && !within_damage_bound(judge.sender.id, damage->amount))
        return broken("damage may not exceed what the sender's weapons could deal in the time");
    net_play_note_hit(victim, judge.sender.id, damage->attacker);
    return PASS;
}

// Of the sender's own object (its helicopter, or a missile of its that was shot down); the killer that it names is
// credited only when the host saw that killer's hits on the victim, lately: otherwise nobody is. A client takes the
// host's word on the killer.
sNetJudgement kill_check(const sJudge& judge, std::span<std::byte> message)
{
    std::optional<sNetKill> kill = decoded<sNetKill>(message);
    if (!kill)
        return dropped();
    const sNetJudgement own = own_object(judge, kill->victim);
    if (own.verdict != Pass || !judge.judging_client || !kill->killer)
        return own;
    const auto hit = net_play.last_hits.find(object_of(judge.sender.id, kill->victim));
    if (hit != net_play.last_hits.end() && hit->second.player_id == kill->killer_player_id
        && hit->second.attacker == kill->killer && game_state.sim_time - hit->second.time <= NET_KILL_CREDIT_SECONDS)
        return PASS;
    message_log(fmt::format("{} broke a rule: a kill is credited only to a killer whose hits on the victim were seen; "
                            "nobody is credited",
                            judge.sender.name));
    kill->killer = 0;
    kill->killer_player_id = 0;
    encode_into(message, *kill);
    return PASS;
}

// The host ends a game; in a co-operative game so does any player in flight, whose end the host relays to everybody
// under that player's name, so that every machine's debriefing names him.
sNetJudgement end_game_check(const sJudge& judge, std::span<std::byte>)
{
    if (judge.from_host || (net_play.settings.type == NetGameType::Coop && judge.sender.object))
        return PASS;
    return broken("only the host ends the game");
}

sNetJudgement damage_section_check(const sJudge& judge, std::span<std::byte> message)
{
    const std::optional<sNetDamageSection> section = decoded<sNetDamageSection>(message);
    if (!section)
        return dropped();
    if (section->section > static_cast<u32>(VorlakPart::Canopy) || section->value > static_cast<u32>(PartState::Gone))
        return broken("a helicopter's part and its state must be ones that a helicopter has");
    return own_heli(judge, section->heli);
}

// A collision: the sender's helicopter met the helicopter of the machine that it is sent to, within reach of it.
sNetJudgement destroy_own_check(const sJudge& judge, std::span<std::byte> message)
{
    const std::optional<sNetDestroyOwn> destroy = decoded<sNetDestroyOwn>(message);
    if (!destroy)
        return dropped();
    const sWorld* own = world_object(judge.sender.object);
    if (!own)
        return broken("only a player in flight collides");
    const Handle victim = object_of_receiver(judge, destroy->heli);
    const sNetPlayerEntry* owner = judge.to ? net_find_player(judge.session, judge.to) : nullptr;
    if (!victim || !owner || owner->object != victim)
        return broken("a collision names the helicopter of the machine that it is sent to");
    if (vec3_length(world_object(victim)->position - own->position) > NET_COLLISION_REACH)
        return broken("a collision needs the two helicopters within reach of each other");
    return PASS;
}

// A chat line: to a group or a player of the session, and shown where its frame went. The text names its receivers
// again, and the receiver shows it in the chat of the group that the text names: the game sends each text in a frame
// to the same group, and to the same player or to everybody; the host's copy of it to each receiver names that
// receiver.
sNetJudgement text_check(const sJudge& judge, std::span<std::byte> message)
{
    // The layer drops a text that is not whole, and one to a group that has gone.
    if ((judge.group && !net_find_group(judge.session, judge.group)) || message.size() < NET_TEXT_LENGTH)
        return dropped();
    const u32 to = load_number<u32>(message.data() + NET_TEXT_TO);
    const u32 group = load_number<u32>(message.data() + NET_TEXT_GROUP);
    if (group != judge.group || (to && to != judge.to))
        return broken("a text goes to the group and the player that its frame went to");
    return PASS;
}

// One row a message, in the order of their ids; the layer's text last.
constexpr sRole ROLES[] = {
    {NET_MSG_GAME_SETUP, Who::Host, ANY, nullptr},
    {NET_MSG_PLAYER_START, Who::Host, ANY, nullptr},
    {NET_MSG_OBJECT_STATE, Who::Player, FLIGHT, about<sNetObjectState, &sNetObjectState::object, own_object>},
    {NET_MSG_HELIS_137, Who::Player, FLIGHT, about<sNetEngines, &sNetEngines::heli, own_heli>},
    {NET_MSG_FIRE_BULLET, Who::Player, FLIGHT, about<sNetFireBullet, &sNetFireBullet::shooter, own_object>},
    {NET_MSG_FIRE_ROCKET, Who::Player, FLIGHT, about<sNetFireRocket, &sNetFireRocket::shooter, own_object>},
    {NET_MSG_FIRE_GUIDED, Who::Player, FLIGHT, about<sNetFireGuided, &sNetFireGuided::shooter, own_object>},
    {NET_MSG_LAUNCH_FLARE, Who::Player, FLIGHT, about<sNetLaunchFlare, &sNetLaunchFlare::heli, own_heli>},
    {NET_MSG_LAUNCH_COUNTERMEASURE, Who::Player, FLIGHT, countermeasure_check},
    {NET_MSG_GUIDED_TARGET, Who::Player, FLIGHT, guided_target_check},
    {NET_MSG_DAMAGE, Who::Player, FLIGHT, damage_check},
    {NET_MSG_DIE, Who::Player, FLIGHT, about<sNetDie, &sNetDie::object, own_object>},
    {NET_MSG_HELIS_27, Who::Player, FLIGHT, about<sNetHeliDie, &sNetHeliDie::heli, own_heli>},
    {NET_MSG_OBJECTIVE_PAIR, Who::Player, FLIGHT, about<sNetObjectivePair, &sNetObjectivePair::first, own_object>},
    {NET_MSG_WAYPOINT_REACHED, Who::Player, FLIGHT, nullptr},
    {NET_MSG_PICKUP, Who::Player, FLIGHT, about<sNetPickup, &sNetPickup::group, own_object>},
    {NET_MSG_DROPOFF, Who::Player, FLIGHT, about<sNetDropoff, &sNetDropoff::group, own_object>},
    {NET_MSG_KILL, Who::Player, FLIGHT, kill_check},
    {NET_MSG_RESPAWN, Who::Player, FLIGHT, about<sNetRespawn, &sNetRespawn::heli, own_heli>},
    {NET_MSG_END_GAME, Who::Player, ANY, end_game_check},
    {NET_MSG_CAMPAIGN_PROGRESS, Who::Host, ANY, nullptr},
    {NET_MSG_SCREEN_TEXT, Who::Host, ANY, nullptr},
    {NET_MSG_H2H_SETTINGS, Who::Host, ANY, nullptr},
    {NET_MSG_DAMAGE_SECTION, Who::Player, FLIGHT, damage_section_check},
    {NET_MSG_HELIS_262, Who::Player, FLIGHT, about<sNetLandingGear, &sNetLandingGear::heli, own_heli>},
    {NET_MSG_DESTROY_OWN, Who::Player, FLIGHT, destroy_own_check},
    {NET_MSG_WAYPOINT_STEP, Who::Player, FLIGHT, nullptr},
    {NET_EVENT_TEXT, Who::Player, ANY, text_check},
};

const sRole* role_of(u16 id)
{
    const auto found = std::ranges::find(ROLES, id, &sRole::id);
    return found == std::end(ROLES) ? nullptr : found;
}

// Where the host stands: in the lobby until its Go, then loading; a player that it has given a start flies.
u8 phase_on_host(const sNetPlayerEntry& player)
{
    if (net_play.steps.index <= net_step(NetHostStep::WaitForPlayers))
        return LOBBY;
    return player.object ? LOADING | FLIGHT : LOADING;
}

// A client takes its phases from the groups, which the host alone moves its players between, and checks its clients'.
u8 phase_of(const sNetPlayerEntry& player)
{
    u8 phase = 0;
    for (const auto& [audience, when] :
         {std::pair{NetAudience::Lobby, LOBBY}, std::pair{NetAudience::Connecting, LOADING},
          std::pair{NetAudience::Game, FLIGHT}}) {
        const sNetGroup* group = net_play_group(audience);
        if (group && group->has(player))
            phase |= when;
    }
    return phase;
}

}  // namespace

sNetDamageBound net_damage_bound()
{
    static std::optional<sNetDamageBound> bound;  // once the weapons are read
    if (!bound && weapon_type_count() > 0) {
        bound = damage_bound_of_weapons();
        world_log("A player's reported damage is bounded at {:.0f} a second, {:.0f} at once", bound->rate,
                  bound->burst);
    }
    return bound.value_or(damage_bound_of_weapons());
}

sNetJudgement net_judge_message(sNetSessionEntry& session, const sNetPlayerEntry& sender, u32 to, u32 group,
                                std::span<std::byte> message)
{
    const sRole* role = message.size() >= NET_MSG_TYPE_SIZE ? role_of(load_number<u16>(message.data())) : nullptr;
    if (!role)
        return PASS;  // the layer drops a message that no handler takes
    const bool from_host = net_play.host_player_id && sender.id == net_play.host_player_id;
    const sJudge judge{session, sender, to, group, from_host, net_play.role == NetRole::Host && !from_host};
    if (role->who == Who::Host && !from_host)
        return broken("the game's settings, its start and its progress come from the host alone");
    if (!((judge.judging_client ? phase_on_host(sender) : phase_of(sender)) & role->when))
        return broken("a message of the flight comes only from a player in flight");
    return role->check ? role->check(judge, message) : PASS;
}

sNetJudgement net_judge_member(sNetSessionEntry&, const sNetPlayerEntry& player, const sNetGroup& group, bool adding)
{
    if (!adding || net_play.role != NetRole::Host)
        return PASS;
    const u8 phase = phase_on_host(player);
    if (&group == net_play_group(NetAudience::Connecting) && !(phase & LOADING))
        return broken("a player goes on to the loading only once the host has begun the game");
    if (&group == net_play_group(NetAudience::Game) && !(phase & FLIGHT))
        return broken("a player goes into the flight only once the host has given it its start");
    return PASS;
}
