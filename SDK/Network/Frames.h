// The layer's frames between machines (docs/formats/network.md): each packet of a link is one frame, and each
// discovery datagram a probe or an answer. Decoding checks every length and answers nothing for a bad frame.
#pragma once

#include <optional>

#include "SDK/Network/Net.h"

constexpr u16 NET_PROTOCOL_VERSION = 1;

enum class NetFrame : u16 {
    Join = 0x0A01,           // client: application, instance
    CreatePlayer = 0x0A02,   // client: request, flags, name, data
    Welcome = 0x0A11,        // host: instance, description; the players, groups and members follow, then Ready
    Refused = 0x0A12,        // host: request (0 for the join), reason
    Player = 0x0A13,         // host: request (0 but to its creator), id, flags, name, data
    PlayerGone = 0x0A14,     // either way: id
    PlayerData = 0x0A15,     // either way: id, data
    Group = 0x0A16,          // host: id, flags, name
    MemberAdded = 0x0A17,    // either way: group, id
    MemberRemoved = 0x0A18,  // either way: group, id
    Description = 0x0A19,    // host: description
    Ready = 0x0A1A,          // host: the join's picture of the session is complete
    Message = 0x0A1B,        // from, to, group, payload: to the host, its address; from the host, its receiver
};

struct sNetFrame {
    NetFrame type{};
    u16 version = NET_PROTOCOL_VERSION;
    sNetGuid application, instance;
    u32 request = 0, id = 0, from = 0, to = 0, group = 0, flags = 0;
    NetRefusal reason = NetRefusal::None;
    u32 max_players = 0;
    NetUserWords user{};
    std::string name;
    std::vector<std::byte> data;  // a player's data, or a message's payload
};

std::vector<std::byte> net_frame_encode(const sNetFrame& frame);
std::optional<sNetFrame> net_frame_decode(std::span<const std::byte> bytes);

// Discovery: a probe asks for the sessions of one application; each host answers with its session.
struct sNetAnswer {
    sNetGuid application, instance;
    u16 port = 0;
    u32 max_players = 0, flags = 0;
    NetUserWords user{};
    std::string name;
    std::vector<std::pair<u32, std::string>> players;  // id and name
};

std::span<const std::byte> net_discovery_magic();
std::vector<std::byte> net_probe_encode(const sNetGuid& application);
std::vector<std::byte> net_answer_encode(const sNetAnswer& answer);
std::optional<sNetAnswer> net_answer_decode(std::span<const std::byte> bytes);
