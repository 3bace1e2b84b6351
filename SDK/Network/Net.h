// The session layer: games (sessions) that one machine hosts and others find and join, their players and groups, the
// players' data, and messages between players. The host is the session: it hands out the ids, keeps the records and
// relays every message, stamped with the player whose machine sent it. Everything runs on the thread that started the
// layer (each thread has a layer of its own); the transport's service thread only keeps the links alive.
//
//     net_start(&GAME_ID);
//     sNetConnection* connection = net_find_connection(NET_DEFAULT_CONNECTION);
//     sNetSessionEntry* session = connection->host("Sib", 8, {version_high, version_low, mode, 0});
//     sNetPlayerEntry* me = session->create_player("ANNA", 0, {});
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Net/Address.h"
#include "SDK/GEN/Base/Errors.h"

constexpr ErrorCode NET_ERR_TOO_MANY_PLAYERS = 0x20005004;  // more than NET_MAX_PLAYERS asked for
constexpr ErrorCode NET_ERR_REFUSED = 0x20005007;
constexpr ErrorCode NET_ERR_NO_CONNECTION = 0x20008002;  // or the search failed
constexpr ErrorCode NET_ERR_NO_SESSIONS = 0x20008003;
constexpr ErrorCode NET_ERR_WRONG_SESSION = 0x20008004;  // not valid, not of the open session, or another is open
constexpr ErrorCode NET_ERR_NO_PLAYER_INFO = 0x20008005;
constexpr ErrorCode NET_ERR_HOST_FAILED = 0x20008007;
constexpr ErrorCode NET_ERR_GROUP_FAILED = 0x20008008;
constexpr ErrorCode NET_ERR_PLAYER_FAILED = 0x20008009;
constexpr ErrorCode NET_ERR_ADD_TO_GROUP = 0x2000800a;
constexpr ErrorCode NET_ERR_REMOVE_FROM_GROUP = 0x2000800b;
constexpr ErrorCode NET_ERR_JOIN_FAILED = 0x2000800e;
constexpr ErrorCode NET_ERR_SEND_FAILED = 0x2000800f;
constexpr ErrorCode NET_ERR_NO_HANDLER = 0x20008011;
// Sub-groups, group data, group owners and renaming: the layer does not offer them.
constexpr ErrorCode NET_ERR_NOT_OFFERED = 0x20008012;

constexpr u32 NET_MAX_PLAYERS = 64;
constexpr size_t NET_MAX_NAME = 63;       // bytes of a player's, a group's or a session's name; longer ones are cut
constexpr size_t NET_MAX_DATA = 512;      // bytes of a player's data
constexpr size_t NET_MAX_TEXT = 255;      // characters of a text message; longer ones are cut
constexpr size_t NET_MAX_MESSAGE = 1024;  // bytes of one message or one packed container

// What a peer can make a host hold, and a searcher keep.
constexpr size_t NET_LINKS_A_ADDRESS = 10;  // links to a host from one address, joined or on the way
// Links beyond the session's players that the host has room for: those on the way from three addresses, and two to
// refuse a machine too many.
constexpr size_t NET_SPARE_LINKS = 3 * NET_LINKS_A_ADDRESS + 2;
constexpr size_t NET_LISTED_SESSIONS = 20;  // that a search keeps, as many as a list shows; the oldest heard goes first
// A machine's texts through the host: a burst, then as fast as a player types and sends short lines. Beyond, they are
// dropped.
constexpr u32 NET_TEXT_BURST = 8;
constexpr u32 NET_TEXTS_A_SECOND = 3;

// Why a host refused a join or a player: it travels in the refusal's frame.
enum class NetRefusal : u8 { None, Application, Instance, Closed, Full, Request, Version };

// A send's flags. Without NET_SEND_GUARANTEED a message may be lost, but never arrives before a later one.
constexpr u32 NET_SEND_GUARANTEED = 0x1;   // arrives once, in order with the sender's other guaranteed ones
constexpr u32 NET_SEND_TEXT = 0x10000000;  // the data is a NUL-terminated text: it arrives as NET_EVENT_TEXT
constexpr u32 NET_SEND_CHAT = NET_SEND_TEXT | NET_SEND_GUARANTEED;

// A search's mode and flags.
constexpr u32 NET_SEARCH_FRESH = 1;    // mode: forget every session found before
constexpr u32 NET_SEARCH_ASYNC = 0x1;  // return at once; the answers come in while the layer is used
constexpr u32 NET_SEARCH_ALL = 0x2;    // list sessions closed to new players, and full ones, too

// The layer's own events, which reach the handlers registered for them. Only a text comes from a peer's message.
enum NetEvent : u16 {
    NET_EVENT_TEXT = 0x0102,              // sender, to_player or to_group, text
    NET_EVENT_PLAYER_CREATED = 0x0103,    // player, name, data
    NET_EVENT_GROUP_CREATED = 0x0104,     // group, name
    NET_EVENT_MEMBER_REMOVED = 0x0106,    // group, player; the records still hold the member
    NET_EVENT_PLAYER_DESTROYED = 0x0107,  // player; its record still exists
    NET_EVENT_GROUP_DESTROYED = 0x0108,   // group
    NET_EVENT_HOST = 0x0109,              // never: a lost host ends the session
    NET_EVENT_SESSION_LOST = 0x010B,      // the host is gone; the session is open with empty lists
    NET_EVENT_PLAYER_DATA = 0x010D,       // player, data
    NET_EVENT_DESCRIPTION = 0x0111,       // the session's description changed (closed to new players or opened)
    NET_EVENT_MEMBER_ADDED = 0x0101,      // group, player
};
constexpr u16 NET_EVENT_FIRST = 0x0100, NET_EVENT_LAST = 0x0112;
// The deletions: a group's from a group (there are none), a member's, a player's and a group's. The game hears of each
// while the records still hold what goes, before the layer's own handler drops it.
constexpr u16 NET_DELETION_FIRST = 0x0105, NET_DELETION_LAST = NET_EVENT_GROUP_DESTROYED;

// The layout of the messages that the layer makes (docs/formats/network.md). Every message begins with its u16 type.
constexpr size_t NET_MSG_TYPE_SIZE = sizeof(u16);
// A container of several messages to one receiver: its type, then items to its end, each the u32 id of the player who
// sent it and one message.
constexpr u16 NET_MSG_CONTAINER = 0x0002;
constexpr size_t NET_ITEM_HEADER = sizeof(u32);
constexpr size_t NET_ITEM_SENDER = NET_MSG_TYPE_SIZE;  // the first item's sender, in a container
constexpr u16 NET_MSG_COMPRESSED = 0x0001;             // never made, refused
// A text message (NET_EVENT_TEXT): its type, the u32 receiving player and the u32 receiving group (both 0 for
// everybody), the u16 length of the text with its NUL (at most NET_MAX_TEXT + 1), then the text and its NUL. Its size
// is the length and the header.
constexpr size_t NET_TEXT_TO = NET_MSG_TYPE_SIZE;                  // 2
constexpr size_t NET_TEXT_GROUP = NET_TEXT_TO + sizeof(u32);       // 6
constexpr size_t NET_TEXT_LENGTH = NET_TEXT_GROUP + sizeof(u32);   // 10
constexpr size_t NET_TEXT_HEADER = NET_TEXT_LENGTH + sizeof(u16);  // 12

// The game's four words in a session's description, which a search lists and a join reads back.
using NetUserWords = std::array<u32, 4>;

struct sNetGuid {
    std::array<u8, 16> bytes{};
    bool operator==(const sNetGuid&) const = default;
};
sNetGuid net_random_guid();

// Where the layer listens and looks. The game's defaults suit a network; tests keep to the loopback.
struct sNetConfig {
    u32 bind_host = IP_ANY;
    u16 first_port = 27480;  // a host takes the first free one of the ports; a search probes them all
    u16 port_count = 8;
    bool broadcast = true;                      // probe each interface's broadcast address
    std::vector<u32> search_hosts;              // probe these too
    std::vector<sNetAddress> search_addresses;  // and these at their own port alone
    u32 peer_timeout_ms = 0;                    // 0: the transport's own
    // How long a join, or creating a player on a client, waits for the host's answer: as long as the transport takes at
    // most to give up on a silent peer, so that the loss of the link, not this wait, tells a host that has gone from
    // one that is late. A join over a bad network is late when its handshake is lost and sent again after 0.5, 1, 2
    // and 4 s, and one to a busy host when the host answers at its next frame.
    u32 wait_ms = 30000;
    u32 join_within_ms = 10000;  // a host drops a link that has not asked to join by then
    u32 players_a_machine = 4;   // that one machine may make in a session it joined; the game needs one
};
// Takes effect for the links made afterwards.
void net_configure(const sNetConfig& config);
const sNetConfig& net_config();
// -netclient: one more machine to ask, "name" at the hosts' ports or "name:port" at that port alone. False when the
// name names no address or the port is no number.
bool net_add_search_address(std::string_view name);
// This machine's address as the player is shown it: "a.b.c.d".
std::string net_local_address_text();

struct sNetConnection;
struct sNetSessionEntry;
struct sNetGroup;
struct sNetPlayerEntry;

// The first start keeps the application's id; every session carries it and a search finds only its own. A later start
// with an id keeps the first; one without forgets it. Answers false when a start fails.
bool net_start(const sNetGuid* application);
// The last one closes the session and frees every record. False with ERR_NOT_STARTED when not started.
bool net_tidyup();
sNetSessionEntry* net_get_current_session();

// The layer offers one connection, the network; "IPX" names it too.
constexpr std::string_view NET_DEFAULT_CONNECTION = "IPX";
constexpr sNetGuid NET_NETWORK_PROVIDER = {
    {0x51, 0x75, 0x65, 0x6c, 0x6d, 0x2d, 0x4e, 0x65, 0x74, 0x2d, 0x55, 0x44, 0x50, 0x76, 0x34, 0x01}};
bool net_enum_connections(u32 flags);
// The connection after `previous` (the first for null), in the order of their names; null after the last.
sNetConnection* net_next_session(const sNetConnection* previous);
sNetConnection* net_find_session(const sNetGuid& provider);
sNetConnection* net_find_connection(std::string_view name);

// What a handler is given. A game message has the registered size and its type first; an event has `event`.
struct sNetEventData {
    u32 player = 0;
    u32 group = 0;
    std::string_view name;
    std::span<const std::byte> data;
    std::string_view text;  // without its NUL
};
struct sNetReceived {
    sNetSessionEntry* session;
    sNetPlayerEntry* sender;    // null for the layer's events but a text
    sNetPlayerEntry* receiver;  // the local player it was sent to; null for an event
    u16 type;
    std::span<const std::byte> message;
    const sNetEventData* event;
    uintptr_t extra;  // the receive call's
};
// Answers whether it handled the message. A 0 ends that receive call; the messages after it wait for the next.
using NetHandler = bool (*)(const sNetReceived& received);

// Replaces the handler of a game message type (or of a layer event, with size 0) and answers the one before.
NetHandler net_register_message(u16 type, u32 size, NetHandler handler);
NetHandler net_register_system_handler(u16 event, u32 size, NetHandler handler);
// Runs on the layer's thread once the session is lost, after the layer has dropped its players and groups and the
// game's handler of NET_EVENT_SESSION_LOST has run. Answers the hook before.
using NetSessionEndHook = void (*)();
NetSessionEndHook net_set_session_end_hook(NetSessionEndHook hook);
// The game's word on a player's data, which a host asks of each block that a client gives one of its players, before
// it keeps it or passes it on: false drops that machine, with its players, as if it had left (a player made with such
// data is refused). An empty block is always taken; without a check, every block is.
using NetDataCheck = bool (*)(std::span<const std::byte> data);
NetDataCheck net_set_data_check(NetDataCheck check);

// A name or a text as a peer may send it, as it is kept, shown and logged: without control characters or line breaks,
// and without spaces at either end.
std::string net_clean_text(std::string_view text);

// What the game's rules make of one message that a peer sent (docs/formats/network.md): it passes, it is dropped
// quietly (it names an object that has already gone, as a late message may), or it breaks a rule.
enum class NetVerdict { Pass, Drop, Break };
struct sNetJudgement {
    NetVerdict verdict = NetVerdict::Pass;
    std::string_view rule;  // the rule that a break broke
};
// Sees each message that a machine sends before the host relays it, and each that a client is given before it is
// handled: a game message of its registered size, or a text message. It may change the message's fields in place,
// never its size. `to` and `group` are whom the message was sent to (both 0 for everybody).
using NetMessageCheck = sNetJudgement (*)(sNetSessionEntry& session, const sNetPlayerEntry& sender, u32 to, u32 group,
                                          std::span<std::byte> message);
NetMessageCheck net_set_message_check(NetMessageCheck check);
// Sees each change that a client makes to its own player's groups before the host makes it and tells the others: a
// player moves between the groups when the game's steps say so. A change that does not pass is not made.
using NetMemberCheck = sNetJudgement (*)(sNetSessionEntry& session, const sNetPlayerEntry& player,
                                         const sNetGroup& group, bool adding);
NetMemberCheck net_set_member_check(NetMemberCheck check);
// A machine whose players break the rules this many times within NET_BREAKS_WINDOW_MS is dropped by the host, as if
// its link had gone: a late message or two over a slow link may break one, a hostile peer breaks many.
constexpr size_t NET_BREAKS_TO_DROP = 5;
constexpr u64 NET_BREAKS_WINDOW_MS = 60000;
