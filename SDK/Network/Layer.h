// The layer's own state, shared by its files: the handler tables, the one connection, the open session's link and
// what waits in it to be dispatched.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "SDK/Network/Frames.h"
#include "SDK/Network/Records.h"

struct sTransport;

// The record after `previous` in one of the session's lists, or its first after none; null past the end, or when
// `previous` is not in the list.
template <class Entry>
Entry* net_next_in(const std::vector<Entry*>& list, const Entry* previous)
{
    if (!previous)
        return list.empty() ? nullptr : list.front();
    const auto found = std::ranges::find(list, previous);
    return found == list.end() || found + 1 == list.end() ? nullptr : *(found + 1);
}

// What a host takes from one machine: many times what a game sends (2 KB a second at the most), and a few seconds of
// that at once after a stall of its link. A machine that sends more is dropped before its frames are read.
constexpr double NET_INTAKE_BYTES_A_SECOND = 32768, NET_INTAKE_BURST = 65536;

struct sNetHandlerEntry {
    u16 id;
    u32 size;
    NetHandler handler;
};

// One thing that arrived, in the order of arrival.
struct sNetInbound {
    enum class Kind { Frame, Connected, Disconnected, Local } kind;
    u32 peer = 0;  // 0: this machine's own message to one of its players
    bool reliable = true;
    sNetFrame frame;
};

struct sNetPeer {
    bool joined = false;
    u64 linked_at = 0;            // in the layer's milliseconds: it must join within net_config().join_within_ms
    double text_budget = 0;       // texts that it may still send at once, NET_TEXT_BURST at most
    u64 text_budget_at = 0;       // when the budget was last filled up
    bool texts_dropped = false;   // since its last text that passed: the log names the first alone
    bool player_refused = false;  // the log names the first of its players that the host refuses alone
    bool dropped = false;         // for breaking the rules: what still comes from it is not taken
    std::deque<u64> breaks;       // when its players broke a rule, in the layer's milliseconds, within the window
};

// What a host has taken from one link of late, read before its frames are.
struct sNetIntake {
    double left = NET_INTAKE_BURST;  // bytes that it may still send at once
    u64 at = 0;                      // when that was last filled up
    bool flooded = false;
};

struct sNetLive {
    sTransport* link = nullptr;
    bool own_link = false;             // the host's; a client borrows its connection's
    u32 host_peer = 0;                 // a client's link to its host
    std::map<u32, sNetPeer> peers;     // on the host: the machines that joined or are joining
    std::map<u32, sNetIntake> intake;  // on the host: by link
    std::deque<sNetInbound> inbound;
    u32 next_id = 1;          // on the host: the next player's or group's id
    u32 hosted_for = 0;       // on the host: the most players that its link has room for
    u32 next_request = 1;     // on a client
    bool join_asked = false;  // a client's: the link is up and the join was sent
    u64 join_ends = 0;        // when a join gives up waiting, in the layer's milliseconds
    u32 player_request = 0;   // a client's creation of a player that waits for the host's answer; 0 for none
    u64 player_ends = 0;      // when it gives up waiting, in the layer's milliseconds
    std::optional<sNetFrame> player_answer;  // the host's answer, when a receive came upon it before the poll did
    bool lost = false;
};

struct sNetLayer {
    int started = 0;
    std::optional<sNetGuid> application;
    sNetConfig config;
    std::vector<sNetHandlerEntry> system, messages;
    sNetConnection* connection = nullptr;
    sNetSessionEntry* current = nullptr;
    NetSessionEndHook end_hook = nullptr;
    NetDataCheck data_check = nullptr;
    NetMessageCheck check = nullptr;
    NetMemberCheck member_check = nullptr;
};

sNetLayer& net_layer();    // this thread's
bool net_check_started();  // else ERR_NOT_STARTED
// The open session, current, and not lost: the one whose players and groups may act.
bool net_session_live(const sNetSessionEntry* session);
// The same, with ERR_NOT_STARTED or NET_ERR_WRONG_SESSION when it is not.
bool net_in_open_session(const sNetSessionEntry* session);
u64 net_now_ms();
sNetGuid net_application();
const sNetHandlerEntry* net_find_handler(std::vector<sNetHandlerEntry>& table, u16 id);
void net_log(std::string_view text);

// At the end: every session that the connection lists, found or hosted, is released.
void net_release_all_sessions();

// Takes in what every link holds: answers for the connection, frames for the open session.
void net_pump();
// Waits for something to arrive on `link` until `deadline`, then takes it in; false once the deadline has passed.
bool net_wait_until(u64 deadline, sTransport* link);
// A search's answer (Search.cpp).
void net_take_answer(sNetConnection& connection, sNetAddress from, std::span<const std::byte> bytes);
void net_end_search_if_due(sNetConnection& connection);

// Making and dropping records, as the layer's handlers and the join do.
sNetPlayerEntry* net_add_player(sNetSessionEntry& session, u32 id, std::string_view name, u32 flags,
                                std::span<const std::byte> data, bool local);
sNetGroup* net_add_group(sNetSessionEntry& session, u32 id, std::string_view name, u32 flags);
void net_drop_player(sNetSessionEntry& session, sNetPlayerEntry& player);
void net_drop_group(sNetSessionEntry& session, sNetGroup& group);
void net_drop_all(sNetSessionEntry& session);

// Frames between this machine and the others.
bool net_send_frame(sNetSessionEntry& session, u32 peer, const sNetFrame& frame, bool reliable = true);
// To every joined machine but `except`.
void net_broadcast(sNetSessionEntry& session, const sNetFrame& frame, u32 except = 0, bool reliable = true);
// A host tells the search what its session is now.
void net_refresh_answer(sNetSessionEntry& session);
// Whether a message to the player `to`, to the group `group` (which is `target`, null when it has gone), or with both 0
// to everybody, is for `player`.
bool net_addressed(const sNetPlayerEntry& player, u32 to, u32 group, const sNetGroup* target);
// What this machine sends on its own players' behalf: to `to`, to `group`, or with both 0 to everybody.
bool net_send_message(sNetSessionEntry& session, u32 from, u32 to, u32 group, std::span<const std::byte> bytes,
                      bool reliable);
bool net_queue_send(sNetSessionEntry& session, sNetPack& pack, u32 from, u32 to, u32 group,
                    std::span<const std::byte> bytes, bool reliable);
bool net_pack_flush(sNetSessionEntry& session, sNetPack& pack, u32 to, u32 group);
void net_pack_set(sNetPack& pack, u32 mode);

// Dispatch (Dispatch.cpp).
bool net_dispatch_event(sNetSessionEntry& session, u16 event, const sNetEventData& data, sNetPlayerEntry* sender,
                        u32* counter, uintptr_t extra);
bool net_dispatch_payload(sNetSessionEntry& session, sNetPlayerEntry& sender, sNetPlayerEntry& receiver,
                          std::span<const std::byte> payload, u32* counter, uintptr_t extra);
bool net_register_layer_handlers();
// The texts that a message holds, alone or in its container, as far as its items can be told apart.
size_t net_texts_in(std::span<const std::byte> payload);
// What of a peer's payload passes the game's check: the messages for everybody that it was sent to, in a payload of the
// first one's form (a container stays a container); empty where none passes.
struct sNetJudged {
    std::vector<std::byte> passed;
    std::vector<std::string_view> broken;  // the rules that its messages broke, one for each
};
sNetJudged net_judge_payload(sNetSessionEntry& session, const sNetPlayerEntry& sender, u32 to, u32 group,
                             std::span<const std::byte> payload);
bool net_receive(sNetSessionEntry& session, sNetPlayerEntry* sender, sNetPlayerEntry* receiver, u32* counter,
                 uintptr_t extra);
// The host's part of one thing from a client (Relay.cpp). False when a handler said 0.
bool net_host_take(sNetSessionEntry& session, sNetInbound& item, u32* counter, uintptr_t extra);
bool net_client_take(sNetSessionEntry& session, sNetInbound& item, u32* counter, uintptr_t extra);
void net_lose_session(sNetSessionEntry& session, u32* counter, uintptr_t extra);
// The host drops each link that has not asked to join within net_config().join_within_ms.
void net_drop_late_links(sNetSessionEntry& session);
// A name that no other player of the session has, told apart without regard to case: the name, or the name with a
// number added.
std::string net_unique_name(const sNetSessionEntry& session, std::string_view name);
