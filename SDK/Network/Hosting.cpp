// Hosting a session, joining one, and making its players and groups: on the host at once, on a client by asking the
// host and waiting for its answer.
#include "Platform/Net/Transport.h"
#include "SDK/Network/Layer.h"

namespace {

sTransport* open_host_link(u32 max_players)
{
    const sNetConfig& config = net_config();
    for (u16 i = 0; i < config.port_count; ++i) {
        sTransport* link = transport_open({.bind = {config.bind_host, static_cast<u16>(config.first_port + i)},
                                           .peers = max_players + NET_SPARE_LINKS,
                                           .links_a_address = NET_LINKS_A_ADDRESS,
                                           .timeout_ms = config.peer_timeout_ms});
        if (link)
            return link;
    }
    return nullptr;
}

// Where the first thing that `match` takes (or the loss of the link) waits in the queue, if it has come.
template <class Match>
std::optional<size_t> find_index(sNetSessionEntry& session, Match match)
{
    const std::deque<sNetInbound>& inbound = session.live->inbound;
    for (size_t i = 0; i < inbound.size(); ++i) {
        if (inbound[i].kind == sNetInbound::Kind::Disconnected || match(inbound[i]))
            return i;
    }
    return std::nullopt;
}

sNetInbound take_at(sNetSessionEntry& session, size_t index)
{
    std::deque<sNetInbound>& inbound = session.live->inbound;
    sNetInbound found = std::move(inbound[index]);
    inbound.erase(inbound.begin() + static_cast<std::ptrdiff_t>(index));
    return found;
}

bool is_frame(const sNetInbound& item, NetFrame type)
{
    return item.kind == sNetInbound::Kind::Frame && item.frame.type == type;
}

// The host's answer to the creation of a player that waits, once it has come; nothing while it waits or once the link
// is lost before it, whose loss stays queued for the receive to tell the game.
std::optional<sNetFrame> take_player_answer(sNetSessionEntry& session)
{
    sNetLive& live = *session.live;
    if (live.player_answer)
        return std::exchange(live.player_answer, std::nullopt);
    const std::optional<size_t> index = find_index(session, [&](const sNetInbound& item) {
        return (is_frame(item, NetFrame::Player) || is_frame(item, NetFrame::Refused))
               && item.frame.request == live.player_request;
    });
    if (!index || live.inbound[*index].kind != sNetInbound::Kind::Frame)
        return std::nullopt;
    return take_at(session, *index).frame;
}

bool host_lost(const sNetSessionEntry& session)
{
    return session.live->lost || std::ranges::any_of(session.live->inbound, [](const sNetInbound& item) {
               return item.kind == sNetInbound::Kind::Disconnected;
           });
}

void apply_picture(sNetSessionEntry& session, const sNetFrame& frame)
{
    switch (frame.type) {
    case NetFrame::Player: net_add_player(session, frame.id, frame.name, frame.flags, frame.data, false); break;
    case NetFrame::Group: net_add_group(session, frame.id, frame.name, frame.flags); break;
    case NetFrame::MemberAdded: {
        sNetGroup* group = net_find_group(session, frame.group);
        sNetPlayerEntry* player = net_find_player(session, frame.id);
        if (group && player)
            group->take_member(*player, false);  // in the host's order
        break;
    }
    default: break;
    }
}

bool is_picture_end(const sNetInbound& item)
{
    return is_frame(item, NetFrame::Ready) || is_frame(item, NetFrame::Refused);
}

// The host's picture of the session: Welcome, the players, groups and members, Ready at `ready`. They come before
// anything else.
bool take_picture(sNetSessionEntry& session, size_t ready)
{
    std::deque<sNetInbound>& inbound = session.live->inbound;
    if (!is_frame(inbound[ready], NetFrame::Ready) || !is_frame(inbound.front(), NetFrame::Welcome)
        || inbound.front().frame.instance != session.desc.instance)
        return false;
    const sNetFrame& welcome = inbound.front().frame;
    net_drop_all(session);
    session.desc.max_players = welcome.max_players;
    session.desc.flags = welcome.flags;
    session.desc.user = welcome.user;
    session.desc.name = net_clean_text(welcome.name);
    for (size_t i = 1; i < ready; ++i)
        apply_picture(session, inbound[i].frame);
    inbound.erase(inbound.begin(), inbound.begin() + static_cast<std::ptrdiff_t>(ready + 1));
    return true;
}

// The host's answer to the handshake, then to the join, as far as they have come.
NetJoin join_step(sNetSessionEntry& session)
{
    sNetLive& live = *session.live;
    if (!live.join_asked) {
        const std::optional<size_t> connected =
            find_index(session, [](const sNetInbound& item) { return item.kind == sNetInbound::Kind::Connected; });
        if (!connected)
            return NetJoin::Waiting;
        if (take_at(session, *connected).kind != sNetInbound::Kind::Connected)
            return NetJoin::Failed;
        net_send_frame(
            session, live.host_peer,
            {.type = NetFrame::Join, .application = session.desc.application, .instance = session.desc.instance});
        live.join_asked = true;
    }
    const std::optional<size_t> ready = find_index(session, is_picture_end);
    if (!ready)
        return NetJoin::Waiting;
    if (is_frame(session.live->inbound[*ready], NetFrame::Refused))
        session.refusal = session.live->inbound[*ready].frame.reason;
    return take_picture(session, *ready) ? NetJoin::Joined : NetJoin::Failed;
}

// To the machines in the session, and in the answer to a search.
void tell_description(sNetSessionEntry& session)
{
    const sNetSessionDesc& desc = session.desc;
    net_broadcast(session, {.type = NetFrame::Description,
                            .flags = desc.flags,
                            .max_players = desc.max_players,
                            .user = desc.user,
                            .name = desc.name});
    net_refresh_answer(session);
}

}  // namespace

void net_refresh_answer(sNetSessionEntry& session)
{
    if (!session.is_host() || !session.live)
        return;
    sNetAnswer answer{.application = session.desc.application,
                      .instance = session.desc.instance,
                      .port = transport_address(*session.live->link).port,
                      .max_players = session.desc.max_players,
                      .flags = session.desc.flags,
                      .user = session.desc.user,
                      .name = session.desc.name};
    for (const sNetPlayerEntry* player : session.players)
        answer.players.emplace_back(player->id, player->name);
    transport_set_discovery(*session.live->link, net_discovery_magic(), net_probe_encode(session.desc.application),
                            net_answer_encode(answer));
}

sNetSessionEntry* sNetConnection::host(std::string_view session_name, u32 max_players, const NetUserWords& user_words)
{
    if (!net_check_started())
        return nullptr;
    if (max_players > NET_MAX_PLAYERS)
        return fail(NET_ERR_TOO_MANY_PLAYERS);
    if (net_layer().current)
        return fail(NET_ERR_WRONG_SESSION);
    sTransport* own = open_host_link(max_players);
    if (!own)
        return fail(NET_ERR_HOST_FAILED);
    auto* session = new sNetSessionEntry;
    session->connection = this;
    add_ref();
    session->desc = {.instance = net_random_guid(),
                     .application = net_application(),
                     .name = net_clean_text(session_name.substr(0, NET_MAX_NAME)),
                     .max_players = max_players,
                     .user = user_words};
    session->state = NET_RECORD_VALID | NET_SESSION_OPEN | NET_SESSION_HOST;
    session->address = transport_address(*own);
    session->live = std::make_unique<sNetLive>();
    session->live->link = own;
    session->live->own_link = true;
    session->live->hosted_for = max_players;
    net_pack_set(session->pack, NET_PACK_ON);
    add_session(*session);
    net_layer().current = session;
    net_refresh_answer(*session);
    return session;
}

bool sNetSessionEntry::join_begin()
{
    if (!net_check_started())
        return false;
    if (net_layer().current || joining())
        return fail(NET_ERR_WRONG_SESSION);
    if (!connection || !connection->link || is_host())
        return fail(NET_ERR_JOIN_FAILED);
    live = std::make_unique<sNetLive>();
    refusal = NetRefusal::None;
    live->link = connection->link;
    live->host_peer = transport_connect(*connection->link, address);
    live->join_ends = net_now_ms() + net_config().wait_ms;
    if (live->host_peer)
        return true;
    live.reset();
    return fail(NET_ERR_JOIN_FAILED);
}

namespace {

// A join that has come through: the session is open and current, its players and groups in the order of their names.
NetJoin open_joined(sNetSessionEntry& session)
{
    session.state |= NET_RECORD_VALID | NET_SESSION_OPEN;
    net_layer().current = &session;
    if (session.enum_players())
        return NetJoin::Joined;
    session.close();
    return NetJoin::Failed;
}

}  // namespace

NetJoin sNetSessionEntry::join_poll()
{
    if (!joining())
        return is_open() && net_layer().current == this ? NetJoin::Joined : NetJoin::Failed;
    net_pump();
    NetJoin result = join_step(*this);
    if (result == NetJoin::Waiting && net_now_ms() >= live->join_ends)
        result = NetJoin::Failed;
    if (result == NetJoin::Joined)
        return open_joined(*this);
    if (result == NetJoin::Failed) {
        join_cancel();
        fail(NET_ERR_JOIN_FAILED);
    }
    return result;
}

void sNetSessionEntry::join_cancel()
{
    if (!joining())
        return;
    transport_drop(*live->link, live->host_peer);
    live.reset();
}

bool sNetSessionEntry::join()
{
    if (!join_begin())
        return false;
    NetJoin result = join_poll();
    while (result == NetJoin::Waiting) {
        net_wait_until(live->join_ends, live->link);
        result = join_poll();
    }
    return result == NetJoin::Joined;
}

bool sNetSessionEntry::allow_new_players(bool allow)
{
    if (!net_in_open_session(this))
        return false;
    if (!is_host())
        return fail(NET_ERR_WRONG_SESSION);
    if (closed_to_new_players() == !allow)
        return true;
    desc.flags ^= NET_DESC_CLOSED;
    tell_description(*this);
    return true;
}

bool sNetSessionEntry::set_max_players(u32 count)
{
    if (!net_in_open_session(this))
        return false;
    if (!is_host())
        return fail(NET_ERR_WRONG_SESSION);
    if (count == 0 || count > live->hosted_for)
        return fail(NET_ERR_TOO_MANY_PLAYERS);
    if (count != desc.max_players) {
        desc.max_players = count;
        tell_description(*this);
    }
    return true;
}

sNetGroup* sNetSessionEntry::create_group(std::string_view name, u32 flags, std::span<const std::byte> data)
{
    if (!net_in_open_session(this))
        return nullptr;
    if (!is_host() || !data.empty())
        return fail(NET_ERR_NOT_OFFERED);
    sNetGroup* group = net_add_group(*this, live->next_id++, name, flags);
    group->ownership |= NET_GROUP_MADE_HERE;
    net_broadcast(*this, {.type = NetFrame::Group, .id = group->id, .flags = flags, .name = group->name});
    return group;
}

sNetPlayerEntry* sNetSessionEntry::create_player(std::string_view name, u32 flags, std::span<const std::byte> data)
{
    if (!net_in_open_session(this))
        return nullptr;
    if (data.size() > NET_MAX_DATA)
        return fail(NET_ERR_PLAYER_FAILED);
    if (is_host()) {
        if (closed_to_new_players() || players.size() >= desc.max_players)
            return fail(NET_ERR_PLAYER_FAILED);
        sNetPlayerEntry* player =
            net_add_player(*this, live->next_id++, net_unique_name(*this, net_clean_text(name)), flags, data, true);
        net_broadcast(
            *this,
            {.type = NetFrame::Player, .id = player->id, .flags = flags, .name = player->name, .data = player->data});
        net_refresh_answer(*this);
        return player;
    }
    if (!create_player_begin(name, flags, data))
        return nullptr;
    sNetPlayerEntry* made = create_player_poll();
    while (!made && creating_player()) {
        net_wait_until(live->player_ends, live->link);
        made = create_player_poll();
    }
    return made;
}

bool sNetSessionEntry::create_player_begin(std::string_view name, u32 flags, std::span<const std::byte> data)
{
    if (!net_in_open_session(this))
        return false;
    if (is_host() || creating_player() || data.size() > NET_MAX_DATA)
        return fail(NET_ERR_PLAYER_FAILED);
    live->player_request = live->next_request++;
    live->player_ends = net_now_ms() + net_config().wait_ms;
    live->player_answer.reset();
    const bool sent = net_send_frame(*this, live->host_peer,
                                     {.type = NetFrame::CreatePlayer,
                                      .request = live->player_request,
                                      .flags = flags,
                                      .name = std::string(name.substr(0, NET_MAX_NAME)),
                                      .data = {data.begin(), data.end()}});
    if (sent)
        return true;
    live->player_request = 0;
    return fail(NET_ERR_PLAYER_FAILED);
}

sNetPlayerEntry* sNetSessionEntry::create_player_poll()
{
    if (!creating_player())
        return nullptr;
    net_pump();
    const std::optional<sNetFrame> answer = take_player_answer(*this);
    if (!answer && !host_lost(*this) && net_now_ms() < live->player_ends)
        return nullptr;
    live->player_request = 0;
    if (answer && answer->type == NetFrame::Refused)
        refusal = answer->reason;
    if (!answer || answer->type != NetFrame::Player)
        return fail(NET_ERR_PLAYER_FAILED);
    return net_add_player(*this, answer->id, answer->name, answer->flags, answer->data, true);
}

void sNetSessionEntry::create_player_cancel()
{
    if (!creating_player())
        return;
    live->player_request = 0;
    live->player_answer.reset();
}

bool sNetSessionEntry::creating_player() const
{
    return live && live->player_request != 0;
}
