// The connection and its search: probes to every address that may hear one, and the sessions that answer. Each search
// hears its sessions afresh, and a session that no longer answers drops out when the search ends.
#include "Platform/Net/Transport.h"
#include "SDK/Network/Layer.h"

namespace {

thread_local u32 search_flags = 0;

constexpr size_t SEARCH_LINKS = 4;  // that a search's socket has room for: a client joins its host through it

bool open_link(sNetConnection& connection)
{
    if (connection.link)
        return true;
    const sNetConfig& config = net_config();
    connection.link = transport_open({.bind = {config.bind_host, 0},
                                      .peers = SEARCH_LINKS,
                                      .timeout_ms = config.peer_timeout_ms,
                                      .broadcast = config.broadcast});
    if (!connection.link)
        return fail(NET_ERR_NO_CONNECTION);
    transport_set_discovery(*connection.link, net_discovery_magic(), {}, {});
    return true;
}

// Where the probes go: the hosts and the broadcast addresses at each of the game's ports, and the addresses given
// with their own ports.
std::vector<sNetProbed> probe_targets()
{
    const sNetConfig& config = net_config();
    std::vector<sIpNetwork> networks;
    for (const u32 host : config.search_hosts)
        networks.push_back({host, NET_ONE_HOST});
    if (config.broadcast)
        std::ranges::copy(ip_broadcast_networks(), std::back_inserter(networks));
    std::vector<sNetProbed> targets;
    for (const sIpNetwork& network : networks) {
        for (u16 i = 0; i < config.port_count; ++i)
            targets.push_back({network.broadcast, network.mask, static_cast<u16>(config.first_port + i)});
    }
    for (const sNetAddress address : config.search_addresses)
        targets.push_back({address.host, NET_ONE_HOST, address.port});
    return targets;
}

void send_probes(sNetConnection& connection)
{
    connection.probed = probe_targets();
    const std::vector<std::byte> probe = net_probe_encode(net_application());
    for (const sNetProbed& target : connection.probed)
        transport_send_datagram(*connection.link, {target.host, target.port}, probe);
}

// An answer to this machine's own search: one that runs, from where it sent a probe.
bool answers_search(const sNetConnection& connection, sNetAddress from)
{
    return connection.search_ends && std::ranges::any_of(connection.probed, [&](const sNetProbed& target) {
               return target.port == from.port && (target.host & target.mask) == (from.host & target.mask);
           });
}

// Room for one more: the session first heard goes, unless it is open or being joined.
void make_room(sNetConnection& connection)
{
    std::vector<sNetSessionEntry*> listed;
    std::ranges::copy_if(connection.sessions, std::back_inserter(listed),
                         [](const sNetSessionEntry* session) { return !session->is_open() && !session->live; });
    if (listed.size() < NET_LISTED_SESSIONS)
        return;
    connection.remove_session(**std::ranges::min_element(listed, {}, &sNetSessionEntry::first_heard));
}

sNetSessionEntry* find_instance(sNetConnection& connection, const sNetGuid& instance)
{
    for (sNetSessionEntry* session : connection.sessions) {
        if (session->desc.instance == instance)
            return session;
    }
    return nullptr;
}

void describe(sNetSessionEntry& session, const sNetAnswer& answer, sNetAddress from)
{
    session.desc.instance = answer.instance;
    session.desc.application = answer.application;
    session.desc.name = net_clean_text(answer.name);
    session.desc.max_players = answer.max_players;
    session.desc.flags = answer.flags;
    session.desc.user = answer.user;
    session.desc.current_players = static_cast<u32>(answer.players.size());
    session.address = from;  // the game's own socket answers: as the searcher reaches it, through any router
    net_drop_all(session);
    for (const auto& [id, name] : answer.players)
        net_add_player(session, id, name, 0, {}, false);
    std::ranges::sort(session.players, {}, &sNetPlayerEntry::name);
    session.state |= NET_RECORD_VALID;
}

bool wanted(const sNetAnswer& answer)
{
    const bool open = !(answer.flags & NET_DESC_CLOSED) && answer.players.size() < answer.max_players;
    return answer.application == net_application() && (open || (search_flags & NET_SEARCH_ALL));
}

sNetSessionEntry* first_listed(sNetConnection& connection)
{
    return connection.sessions.empty() ? fail(NET_ERR_NO_SESSIONS) : connection.sessions.front();
}

}  // namespace

void net_take_answer(sNetConnection& connection, sNetAddress from, std::span<const std::byte> bytes)
{
    if (!answers_search(connection, from))
        return;
    const std::optional<sNetAnswer> answer = net_answer_decode(bytes);
    if (!answer || !wanted(*answer))
        return;
    sNetSessionEntry* session = find_instance(connection, answer->instance);
    if (!session) {
        make_room(connection);
        session = new sNetSessionEntry;
        session->first_heard = ++connection.sessions_heard;
        session->connection = &connection;
        connection.add_ref();
        connection.sessions.push_back(session);
        net_pack_set(session->pack, NET_PACK_ON);
    }
    session->heard_in = connection.search;
    if (!session->is_open())
        describe(*session, *answer, from);
}

void net_end_search_if_due(sNetConnection& connection)
{
    if (!connection.search_ends || net_now_ms() < connection.search_ends)
        return;
    connection.search_ends = 0;
    // One that is open stays, and so does one that is being joined: the search's answer may have been lost, and the
    // join, which waits for the host while the search ends, still needs it.
    std::vector<sNetSessionEntry*> vanished;
    for (sNetSessionEntry* session : connection.sessions) {
        if (session->heard_in != connection.search && !session->is_open() && !session->live)
            vanished.push_back(session);
    }
    for (sNetSessionEntry* session : vanished)
        connection.remove_session(*session);
    std::ranges::stable_sort(connection.sessions, {}, [](const sNetSessionEntry* s) { return s->desc.name; });
}

void sNetConnection::add_ref()
{
    ++refs;
}

u32 sNetConnection::release()
{
    if (--refs > 0)
        return refs;
    while (!sessions.empty())
        remove_session(*sessions.back());
    transport_close(std::exchange(link, nullptr));
    delete this;
    return 0;
}

sNetSessionEntry* sNetConnection::enum_sessions(u32 mode, u32 timeout_ms, u32 flags)
{
    if (!net_check_started())
        return nullptr;
    if (!open_link(*this))
        return nullptr;
    if (mode == NET_SEARCH_FRESH) {
        std::vector<sNetSessionEntry*> earlier;
        std::ranges::copy_if(sessions, std::back_inserter(earlier), [](auto* s) { return !s->is_open(); });
        for (sNetSessionEntry* session : earlier)
            remove_session(*session);
    }
    net_pump();  // answers to the search before belong to it
    search_flags = flags;
    ++search;
    search_ends = net_now_ms() + timeout_ms;
    send_probes(*this);
    if (!(flags & NET_SEARCH_ASYNC)) {
        while (net_wait_until(search_ends, link)) {
        }
    }
    net_pump();
    return first_listed(*this);
}

sNetSessionEntry* sNetConnection::next_session(const sNetSessionEntry* previous)
{
    if (!net_check_started())
        return nullptr;
    net_pump();
    if (sessions.empty())
        return fail(NET_ERR_NO_SESSIONS);
    if (!previous)
        return sessions.front();
    const auto found = std::ranges::find(sessions, previous);
    return found == sessions.end() || found + 1 == sessions.end() ? nullptr : *(found + 1);
}

bool sNetConnection::add_session(sNetSessionEntry& session)
{
    if (std::ranges::find(sessions, &session) != sessions.end())
        return fail(NET_ERR_REFUSED);
    sessions.push_back(&session);
    session.add_ref();
    return true;
}

bool sNetConnection::remove_session(sNetSessionEntry& session)
{
    const auto found = std::ranges::find(sessions, &session);
    if (found == sessions.end())
        return fail(NET_ERR_REFUSED);
    sessions.erase(found);
    session.release();
    return true;
}
