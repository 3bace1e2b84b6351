// The records of the session layer: the connection, its sessions, their players and groups. Each is counted: the lists
// that hold a record hold a reference, and whoever keeps a pointer beyond the call that gave it takes one. A player or
// group that has left its session's list keeps no session, and its operations fail. Operations fail with the codes of
// Net.h; none is called from another thread.
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "SDK/Network/Net.h"

constexpr u32 NET_RECORD_VALID = 0x1;  // its information is current
constexpr u32 NET_SESSION_OPEN = 0x2;  // the current session, hosted or joined
constexpr u32 NET_SESSION_HOST = 0x4;  // hosted by this machine
constexpr u32 NET_GROUP_TOP = 0x2;     // a group's state: it has no parent (always)
constexpr u32 NET_GROUP_MADE_HERE = 0x4;

constexpr u32 NET_DESC_CLOSED = 0x1;  // no new players: a join and creating a player are refused

constexpr u32 NET_PACK_ON = 0x1;
constexpr u32 NET_PACK_COMPRESSED = 0x2;  // never available

// Small messages to one receiver wait here and go out as one container: at a flush, or when it is full.
struct sNetPack {
    u32 mode = 0;
    std::vector<std::byte> guaranteed, other;
};

struct sNetPlayerEntry {
    u32 id = 0;          // session-wide, never 0
    u32 object = 0;      // the game's word: the handle of the player's helicopter
    u32 text_group = 0;  // the group that the player's last text went to
    u32 state = 0;
    bool local = false;  // created on this machine
    u32 refs = 1;
    sNetSessionEntry* session = nullptr;
    std::string name;
    u32 flags = 0;
    std::vector<std::byte> data;
    sNetPack pack;
    u32 peer = 0;  // on the host: the link of the machine that created it, 0 for the host's own

    void add_ref();
    u32 release();
    // Null when the player is not valid or has no data.
    const std::byte* get_data(u32* size);
    // Reliably, to every machine; this machine's copy is the new data at once. Empty clears it.
    bool set_data(std::span<const std::byte> data);
    // From this player, never back to it. Flags NET_SEND_*; the priority and time-out are not used.
    bool send(sNetPlayerEntry& to, std::span<const std::byte> message, u32 flags, u32 priority = 0, u32 timeout = 0);
    bool send_group(sNetGroup& to, std::span<const std::byte> message, u32 flags, u32 priority = 0, u32 timeout = 0);
    bool send_all(std::span<const std::byte> message, u32 flags, u32 priority = 0, u32 timeout = 0);
    // Dispatches the messages sent to this player (from `sender` only, when given).
    bool receive(sNetPlayerEntry* sender, u32* counter, uintptr_t extra);
    bool set_pack_mode(u32 mode);
    bool flush();

    bool valid() const { return state & NET_RECORD_VALID; }
};

struct sNetGroup {
    u32 id = 0;
    u32 state = 0;
    u32 refs = 1;
    u32 ownership = 0;
    sNetSessionEntry* session = nullptr;
    std::string name;
    u32 flags = 0;
    std::vector<sNetPlayerEntry*> members;
    sNetPack pack;

    void add_ref();
    u32 release();
    void clear_info();  // drops its members
    // A client adds and removes only its own players; the host any. A group has no data and no groups in it.
    bool add_player(sNetPlayerEntry& player);
    bool remove_player(sNetPlayerEntry& player);
    sNetPlayerEntry* next_player(const sNetPlayerEntry* previous);
    bool set_pack_mode(u32 mode);
    // Sends what waits for the group to the group; with `members`, the members' too.
    bool flush(bool members);

    bool valid() const { return state & NET_RECORD_VALID; }
    bool has(const sNetPlayerEntry& player) const;
    // The list of members, which holds a reference to each, as the records learn of a change: false when the player
    // is in it already, or is not.
    bool take_member(sNetPlayerEntry& player, bool first = true);
    bool drop_member(sNetPlayerEntry& player);
};

struct sNetSessionDesc {
    sNetGuid instance;  // made anew each time a session is hosted
    sNetGuid application;
    std::string name;
    u32 max_players = 0;
    u32 current_players = 0;
    u32 flags = 0;
    NetUserWords user{};
};

// Where a join that has begun stands.
enum class NetJoin { Waiting, Joined, Failed };

struct sNetLive;  // what an open session, or one being joined, needs: its link and what waits to be dispatched

struct sNetSessionEntry {
    u32 state = 0;
    u32 refs = 1;
    sNetConnection* connection = nullptr;
    sNetSessionDesc desc;
    std::vector<sNetPlayerEntry*> players;
    std::vector<sNetGroup*> groups;
    sNetPack pack;
    sNetAddress address;  // of its host
    u32 heard_in = 0;     // the last search that heard it
    u32 first_heard = 0;  // the connection's count of sessions heard when it was first: the oldest goes first
    NetRefusal refusal = NetRefusal::None;  // why its host last refused this machine's join or player
    std::unique_ptr<sNetLive> live;

    sNetSessionEntry();
    ~sNetSessionEntry();

    void add_ref();
    u32 release();
    // A listed session's players are those that its host last told; an open session's are always current.
    bool enum_players();
    bool forget_players();
    // The host's groups; a client makes none.
    sNetGroup* create_group(std::string_view name, u32 flags, std::span<const std::byte> data);
    // On a client it waits for the host's answer (net_config().wait_ms).
    sNetPlayerEntry* create_player(std::string_view name, u32 flags, std::span<const std::byte> data);
    // A client's creation in parts, for a caller that must go on drawing meanwhile: the host is asked at once, and each
    // poll takes in what has come and answers the new player once the host has made it. While the answer is awaited a
    // poll answers null and creating_player() holds; past net_config().wait_ms, when the host refuses, or once it is
    // lost, the creation fails as create_player() does. A cancel forgets the request, and the host's late answer with
    // it. The host makes its players at once, with create_player().
    bool create_player_begin(std::string_view name, u32 flags, std::span<const std::byte> data);
    sNetPlayerEntry* create_player_poll();
    void create_player_cancel();
    bool creating_player() const;
    sNetPlayerEntry* next_player(const sNetPlayerEntry* previous);
    sNetGroup* next_group(const sNetGroup* previous);
    // Waits until the players, groups, memberships and data are known, or net_config().wait_ms.
    bool join();
    // The same in parts, for a caller that must go on drawing meanwhile: the handshake is asked for at once, and each
    // poll takes in what has come and answers whether the session is open yet. Past net_config().wait_ms, or once the
    // host is lost, the join fails as join() does; a cancel drops the half-made link to the host.
    bool join_begin();
    NetJoin join_poll();
    void join_cancel();
    bool close();
    // Dispatches whatever has arrived (from `sender` only, when given). On the host this relays too.
    bool receive(sNetPlayerEntry* sender, u32* counter, uintptr_t extra);
    bool set_pack_mode(u32 mode);
    bool flush(bool members);
    bool get_user_words(NetUserWords& out) const;
    bool allow_new_players(bool allow);
    // The host's: joins and players beyond that count are refused; those that are in stay. No more than it was hosted
    // for.
    bool set_max_players(u32 count);
    bool add_player_to_list(sNetPlayerEntry& player);
    bool add_group_to_list(sNetGroup& group);
    bool remove_player_from_list(sNetPlayerEntry& player);
    bool remove_group_from_list(sNetGroup& group);
    sNetPlayerEntry* find_local_player();

    bool valid() const { return state & NET_RECORD_VALID; }
    bool is_open() const { return state & NET_SESSION_OPEN; }
    bool joining() const { return live && !is_open(); }
    bool is_host() const { return state & NET_SESSION_HOST; }
    bool closed_to_new_players() const { return desc.flags & NET_DESC_CLOSED; }
};

// Where a search's probe went: to a host, or to a network's broadcast address, whose hosts answer from the same port.
constexpr u32 NET_ONE_HOST = 0xFFFFFFFF;  // the mask of a probe to a host: only that host answers it
struct sNetProbed {
    u32 host = 0;
    u32 mask = NET_ONE_HOST;
    u16 port = 0;
};

struct sNetConnection {
    std::string name;
    sNetGuid provider;
    u32 state = 0;  // NET_RECORD_VALID: usable
    u32 refs = 1;
    std::vector<sNetSessionEntry*> sessions;
    struct sTransport* link = nullptr;  // searches and joins go through it
    u32 search = 0;                     // the number of the last search
    u64 search_ends = 0;                // when its answers are all in, in the layer's milliseconds; 0 when it ended
    std::vector<sNetProbed> probed;     // the last search's: only answers from there are taken, while it runs
    u32 sessions_heard = 0;

    void add_ref();
    u32 release();
    // Finds the sessions of this application: waits `timeout_ms` for their answers, or with NET_SEARCH_ASYNC takes
    // them in as they come. Sessions that do not answer a search drop out once it ends. Answers the first listed. Only
    // answers that come from where the search's probes went, while it runs, are taken, and NET_LISTED_SESSIONS at
    // most are kept: a session heard beyond them takes the place of the one first heard, unless that one is open or
    // being joined.
    sNetSessionEntry* enum_sessions(u32 mode, u32 timeout_ms, u32 flags);
    sNetSessionEntry* next_session(const sNetSessionEntry* previous);
    // The new open session. The caller holds a reference to it, and the connection's list another until it closes.
    sNetSessionEntry* host(std::string_view name, u32 max_players, const NetUserWords& user_words);
    bool add_session(sNetSessionEntry& session);
    bool remove_session(sNetSessionEntry& session);
};

// Holds a reference to a record for as long as it lives: for a function that keeps the record past a call that may drop
// the lists' references to it (a handler that closes the session, a departure that the layer's handler drops). Null
// holds nothing.
template <class Record>
class [[nodiscard]] NetHold {
public:
    explicit NetHold(Record* record) : record_(record)
    {
        if (record_)
            record_->add_ref();
    }
    NetHold(const NetHold&) = delete;
    NetHold& operator=(const NetHold&) = delete;
    ~NetHold()
    {
        if (record_)
            record_->release();
    }

private:
    Record* record_;
};

sNetPlayerEntry* net_find_player(sNetSessionEntry& session, u32 id);
sNetGroup* net_find_group(sNetSessionEntry& session, u32 id);

// A walk over one of a record's lists through its next_player or next_group, in list order, for a range-for or a
// ranges algorithm: net_players(session), net_members(group), net_groups(session). A null owner walks nothing.
template <class Owner, class Entry, Entry* (Owner::*Next)(const Entry*)>
class NetWalk {
public:
    class Iterator {
    public:
        using value_type = Entry*;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;
        Iterator(Owner* owner, Entry* at) : owner_(owner), at_(at) {}
        Entry* operator*() const { return at_; }
        Iterator& operator++()
        {
            at_ = (owner_->*Next)(at_);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !at_; }

    private:
        Owner* owner_ = nullptr;
        Entry* at_ = nullptr;
    };

    explicit NetWalk(Owner* owner) : owner_(owner) {}
    Iterator begin() const { return {owner_, owner_ ? (owner_->*Next)(nullptr) : nullptr}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Owner* owner_;
};

inline auto net_players(sNetSessionEntry* session)
{
    return NetWalk<sNetSessionEntry, sNetPlayerEntry, &sNetSessionEntry::next_player>(session);
}
inline auto net_members(sNetGroup* group)
{
    return NetWalk<sNetGroup, sNetPlayerEntry, &sNetGroup::next_player>(group);
}
inline auto net_groups(sNetSessionEntry* session)
{
    return NetWalk<sNetSessionEntry, sNetGroup, &sNetSessionEntry::next_group>(session);
}
