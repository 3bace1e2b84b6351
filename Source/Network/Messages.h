// The messages of a network game. Objects are named by their handles on the sending machine, except that a message for
// one player names its subject as that player's machine does (`net_id` of the object's link). Who may send each,
// about what and when, stands in the table of roles (Source/Screens/Network/Roles.cpp, docs/formats/network.md).
//
//     net_send(sNetEngines{.heli = heli.handle, .command = command});
#pragma once

#include "Source/Network/Session.h"
#include "Source/Network/Wire.h"

enum NetMessageId : u16 {
    NET_MSG_GAME_SETUP = 0x1000,
    NET_MSG_PLAYER_START = 0x1002,
    NET_MSG_OBJECT_STATE = 0x1003,
    NET_MSG_HELIS_137 = 0x1004,
    NET_MSG_FIRE_BULLET = 0x1005,
    NET_MSG_FIRE_ROCKET = 0x1006,
    NET_MSG_FIRE_GUIDED = 0x1007,
    NET_MSG_LAUNCH_FLARE = 0x1008,
    NET_MSG_LAUNCH_COUNTERMEASURE = 0x1009,
    NET_MSG_GUIDED_TARGET = 0x100A,
    NET_MSG_DAMAGE = 0x100B,
    NET_MSG_DIE = 0x100C,
    NET_MSG_HELIS_27 = 0x100D,
    NET_MSG_OBJECTIVE_PAIR = 0x100E,
    NET_MSG_WAYPOINT_REACHED = 0x100F,
    NET_MSG_PICKUP = 0x1010,
    NET_MSG_DROPOFF = 0x1011,
    NET_MSG_KILL = 0x1012,
    NET_MSG_RESPAWN = 0x1013,
    NET_MSG_END_GAME = 0x1014,
    NET_MSG_CAMPAIGN_PROGRESS = 0x1015,
    NET_MSG_SCREEN_TEXT = 0x1016,
    NET_MSG_H2H_SETTINGS = 0x1017,
    NET_MSG_DAMAGE_SECTION = 0x1018,
    NET_MSG_HELIS_262 = 0x1019,
    NET_MSG_DESTROY_OWN = 0x101A,
    NET_MSG_WAYPOINT_STEP = 0x101B,
};

constexpr size_t NET_SCREEN_TEXT_SIZE = 32;

struct sNetRoute {
    NetMessageId id;
    NetDelivery delivery;
    std::optional<NetAudience> audience = {};  // none: it goes to the player whose machine drives its subject
};

struct sNetGameSetup {
    static constexpr sNetRoute ROUTE = {NET_MSG_GAME_SETUP, NetDelivery::Guaranteed, NetAudience::Lobby};
    u32 area;
    FixedText<15> world_file, mission_file, area_name;
    FixedText<31> terrain_file;
    float time_of_day, weather;
    u32 detail_level;
    sNetGameSettings settings;
    void fields(sNetWire& wire);
};

struct sNetPlayerStart {
    static constexpr sNetRoute ROUTE = {NET_MSG_PLAYER_START, NetDelivery::Guaranteed, NetAudience::Connecting};
    u32 player_id;
    Handle object;
    FixedText<15> start_name;
    void fields(sNetWire& wire);
};

struct sNetObjectState {
    static constexpr sNetRoute ROUTE = {NET_MSG_OBJECT_STATE, NetDelivery::BestEffort, NetAudience::Game};
    Handle object;
    Vec3 position;
    Quat rotation;
    float time;
    void fields(sNetWire& wire);
};

struct sNetEngines {
    static constexpr sNetRoute ROUTE = {NET_MSG_HELIS_137, NetDelivery::BestEffort, NetAudience::Game};
    Handle heli;
    u32 command;
    void fields(sNetWire& wire);
};

// A shot that flies by itself once it has left: a bullet (a bomb travels as a bullet of its kind) or a rocket.
template <NetMessageId ID>
struct sNetShot {
    static constexpr sNetRoute ROUTE = {ID, NetDelivery::BestEffort, NetAudience::Game};
    Handle shooter, target;
    Vec3 position;
    Quat rotation;
    u32 kind;
    void fields(sNetWire& wire)
    {
        wire.object(shooter);
        wire.object(target);
        wire.position(position);
        wire.orientation(rotation);
        wire.byte(kind);
    }
};

using sNetFireBullet = sNetShot<NET_MSG_FIRE_BULLET>;
using sNetFireRocket = sNetShot<NET_MSG_FIRE_ROCKET>;

struct sNetFireGuided {
    static constexpr sNetRoute ROUTE = {NET_MSG_FIRE_GUIDED, NetDelivery::BestEffort, NetAudience::Game};
    Handle shooter, missile, target;
    Vec3 position;
    Quat rotation;
    u32 kind;
    void fields(sNetWire& wire);
};

struct sNetLaunchFlare {
    static constexpr sNetRoute ROUTE = {NET_MSG_LAUNCH_FLARE, NetDelivery::BestEffort, NetAudience::Game};
    Handle heli, flare;
    void fields(sNetWire& wire);
};

struct sNetLaunchCountermeasure {
    static constexpr sNetRoute ROUTE = {NET_MSG_LAUNCH_COUNTERMEASURE, NetDelivery::BestEffort, NetAudience::Game};
    Handle launcher, countermeasure;
    void fields(sNetWire& wire);
};

// A decoy has drawn the missile away.
struct sNetGuidedTarget {
    static constexpr sNetRoute ROUTE = {NET_MSG_GUIDED_TARGET, NetDelivery::BestEffort};
    Handle missile, target;
    void fields(sNetWire& wire);
};

struct sNetDamage {
    static constexpr sNetRoute ROUTE = {NET_MSG_DAMAGE, NetDelivery::BestEffort};
    Handle victim, attacker;
    float amount, penetration;
    u32 sections;
    void fields(sNetWire& wire);
};

struct sNetDie {
    static constexpr sNetRoute ROUTE = {NET_MSG_DIE, NetDelivery::Guaranteed, NetAudience::Game};
    Handle object;
    void fields(sNetWire& wire);
};

// A helicopter's end: the receivers send their copy MSG_HELIS_27 with the value.
struct sNetHeliDie {
    static constexpr sNetRoute ROUTE = {NET_MSG_HELIS_27, NetDelivery::Guaranteed, NetAudience::Game};
    Handle heli;
    u32 value;
    void fields(sNetWire& wire);
};

struct sNetObjectivePair {
    static constexpr sNetRoute ROUTE = {NET_MSG_OBJECTIVE_PAIR, NetDelivery::Guaranteed, NetAudience::Game};
    Handle first, second;
    void fields(sNetWire& wire);
};

// Waypoints are numbered from 1.
struct sNetWaypointReached {
    static constexpr sNetRoute ROUTE = {NET_MSG_WAYPOINT_REACHED, NetDelivery::Guaranteed, NetAudience::Game};
    Handle group;
    u32 waypoint;
    void fields(sNetWire& wire);
};

// A group's helicopter has taken a load on board, or put it down.
template <NetMessageId ID>
struct sNetLoadMoved {
    static constexpr sNetRoute ROUTE = {ID, NetDelivery::Guaranteed, NetAudience::Game};
    Handle group, unit;
    void fields(sNetWire& wire)
    {
        wire.object(group);
        wire.object(unit);
    }
};

using sNetPickup = sNetLoadMoved<NET_MSG_PICKUP>;
using sNetDropoff = sNetLoadMoved<NET_MSG_DROPOFF>;

// The killer is named as the machine of `killer_player_id` knows it; both are 0 for none.
struct sNetKill {
    static constexpr sNetRoute ROUTE = {NET_MSG_KILL, NetDelivery::Guaranteed, NetAudience::Game};
    Handle victim, killer;
    u32 killer_player_id;
    void fields(sNetWire& wire);
};

struct sNetRespawn {
    static constexpr sNetRoute ROUTE = {NET_MSG_RESPAWN, NetDelivery::Guaranteed, NetAudience::Game};
    Handle heli;
    Vec3 position;
    Quat rotation;
    void fields(sNetWire& wire);
};

struct sNetEndGame {
    static constexpr sNetRoute ROUTE = {NET_MSG_END_GAME, NetDelivery::Guaranteed, NetAudience::Everyone};
    void fields(sNetWire&) {}
};

struct sNetCampaignProgress {
    static constexpr sNetRoute ROUTE = {NET_MSG_CAMPAIGN_PROGRESS, NetDelivery::Guaranteed, NetAudience::Lobby};
    u32 missions_flown, total_score;
    void fields(sNetWire& wire);
};

struct sNetScreenText {
    static constexpr sNetRoute ROUTE = {NET_MSG_SCREEN_TEXT, NetDelivery::BestEffort, NetAudience::Lobby};
    FixedText<NET_SCREEN_TEXT_SIZE> mission_name;
    void fields(sNetWire& wire);
};

struct sNetH2hSettings {
    static constexpr sNetRoute ROUTE = {NET_MSG_H2H_SETTINGS, NetDelivery::BestEffort, NetAudience::Lobby};
    FixedText<NET_SCREEN_TEXT_SIZE> mission;  // the base name of the host's chosen mission file
    u32 armour, invulnerability, kills_to_win;
    float time_limit;
    void fields(sNetWire& wire);
};

struct sNetDamageSection {
    static constexpr sNetRoute ROUTE = {NET_MSG_DAMAGE_SECTION, NetDelivery::Guaranteed, NetAudience::Game};
    Handle heli;
    u32 section, value;
    void fields(sNetWire& wire);
};

struct sNetLandingGear {
    static constexpr sNetRoute ROUTE = {NET_MSG_HELIS_262, NetDelivery::BestEffort, NetAudience::Game};
    Handle heli;
    u32 value;
    void fields(sNetWire& wire);
};

struct sNetDestroyOwn {
    static constexpr sNetRoute ROUTE = {NET_MSG_DESTROY_OWN, NetDelivery::Guaranteed};
    Handle heli;
    void fields(sNetWire& wire);
};

struct sNetWaypointStep {
    static constexpr sNetRoute ROUTE = {NET_MSG_WAYPOINT_STEP, NetDelivery::Guaranteed, NetAudience::Game};
    Handle group;
    u32 forwards;
    void fields(sNetWire& wire);
};

template <class Message>
std::vector<std::byte> net_encode(Message message)
{
    sNetWire wire;
    NetMessageId id = Message::ROUTE.id;
    wire.number<u16>(id);
    message.fields(wire);
    return {wire.written().begin(), wire.written().end()};
}

// Nothing for another message, or for one of the wrong size.
template <class Message>
std::optional<Message> net_decode(std::span<const std::byte> bytes)
{
    sNetWire wire(bytes);
    NetMessageId id{};
    Message message{};
    wire.number<u16>(id);
    message.fields(wire);
    return id == Message::ROUTE.id && wire.read_exactly() ? std::optional(message) : std::nullopt;
}

// Both answer false, and cost nothing, while no network game is open.
template <class Message>
bool net_send(const Message& message)
{
    static_assert(Message::ROUTE.audience.has_value());
    return net_session && net_session->send(*Message::ROUTE.audience, net_encode(message), Message::ROUTE.delivery);
}

template <class Message>
bool net_send_to_player(u32 player_id, const Message& message)
{
    const sNetPlayer* player = net_find_entry_by_id(player_id);
    return player && net_session->send(*player, net_encode(message), Message::ROUTE.delivery);
}
