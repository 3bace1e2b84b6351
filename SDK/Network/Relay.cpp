// What a host does with what a client sends, and what a client does with what its host sends. A client speaks only
// for its own players: anything else from it is dropped. The host hands out the ids and passes every change on.
#include <fmt/core.h>

#include "Platform/Net/Transport.h"
#include "SDK/Network/Layer.h"

namespace {

// A machine as the host's log names it: by its first player.
std::string peer_name(const sNetSessionEntry& session, u32 peer)
{
    for (const sNetPlayerEntry* player : session.players) {
        if (!player->local && player->peer == peer)
            return player->name;
    }
    return "A machine that has no player";
}

// The host's log names the player and the rule; a machine that breaks the rules a handful of times within the window is
// dropped, and its players leave the game as if its link had gone. False once it is dropped.
bool note_break(sNetSessionEntry& session, u32 peer, std::string_view name, std::string_view rule)
{
    net_log(fmt::format("{} broke a rule: {}", name, rule));
    const auto found = session.live->peers.find(peer);
    if (found == session.live->peers.end() || found->second.dropped)
        return false;
    std::deque<u64>& breaks = found->second.breaks;
    const u64 now = net_now_ms();
    breaks.push_back(now);
    while (!breaks.empty() && breaks.front() + NET_BREAKS_WINDOW_MS < now)
        breaks.pop_front();
    if (breaks.size() < NET_BREAKS_TO_DROP)
        return true;
    net_log(fmt::format("{} is dropped from the game for breaking its rules", name));
    found->second.dropped = true;
    transport_drop(*session.live->link, peer);
    return false;
}

void refuse(sNetSessionEntry& session, u32 peer, u32 request, NetRefusal reason)
{
    net_send_frame(session, peer, {.type = NetFrame::Refused, .request = request, .reason = reason});
}

NetRefusal join_refusal(const sNetSessionEntry& session, const sNetFrame& join)
{
    if (join.version != NET_PROTOCOL_VERSION)
        return NetRefusal::Version;
    if (join.application != session.desc.application)
        return NetRefusal::Application;
    if (join.instance != session.desc.instance)
        return NetRefusal::Instance;
    if (session.closed_to_new_players())
        return NetRefusal::Closed;
    if (session.players.size() >= session.desc.max_players)
        return NetRefusal::Full;
    return NetRefusal::None;
}

void welcome(sNetSessionEntry& session, u32 peer, const sNetFrame& join)
{
    const NetRefusal refusal = join_refusal(session, join);
    if (refusal != NetRefusal::None) {
        refuse(session, peer, 0, refusal);
        transport_drop_after_sent(*session.live->link, peer);
        return;
    }
    const sNetSessionDesc& desc = session.desc;
    net_send_frame(session, peer,
                   {.type = NetFrame::Welcome,
                    .instance = desc.instance,
                    .flags = desc.flags,
                    .max_players = desc.max_players,
                    .user = desc.user,
                    .name = desc.name});
    for (const sNetPlayerEntry* player : session.players) {
        net_send_frame(session, peer,
                       {.type = NetFrame::Player,
                        .id = player->id,
                        .flags = player->flags,
                        .name = player->name,
                        .data = player->data});
    }
    for (const sNetGroup* group : session.groups)
        net_send_frame(session, peer,
                       {.type = NetFrame::Group, .id = group->id, .flags = group->flags, .name = group->name});
    for (const sNetGroup* group : session.groups) {
        for (const sNetPlayerEntry* member : group->members)
            net_send_frame(session, peer, {.type = NetFrame::MemberAdded, .id = member->id, .group = group->id});
    }
    net_send_frame(session, peer, {.type = NetFrame::Ready});
    session.live->peers[peer].joined = true;
}

size_t players_of(const sNetSessionEntry& session, u32 peer)
{
    return std::ranges::count_if(session.players,
                                 [&](const sNetPlayerEntry* player) { return !player->local && player->peer == peer; });
}

bool data_acceptable(std::span<const std::byte> data)
{
    const NetDataCheck check = net_layer().data_check;
    return !check || data.empty() || check(data);
}

// Why a machine's player may not be made: none, or the refusal. A name that is nothing but control characters and
// spaces names nobody.
NetRefusal player_refusal(const sNetSessionEntry& session, u32 peer, const sNetFrame& request, std::string_view name)
{
    if (session.closed_to_new_players())
        return NetRefusal::Closed;
    if (session.players.size() >= session.desc.max_players)
        return NetRefusal::Full;
    if (name.empty() || players_of(session, peer) >= net_config().players_a_machine || !data_acceptable(request.data))
        return NetRefusal::Request;
    return NetRefusal::None;
}

// It leaves as a machine does whose link is lost: the loss follows.
void drop_machine(sNetSessionEntry& session, u32 peer, std::string_view why)
{
    net_log(why);
    transport_drop(*session.live->link, peer);
}

bool create_player(sNetSessionEntry& session, u32 peer, const sNetFrame& request, u32* counter, uintptr_t extra)
{
    const std::string name = net_clean_text(request.name);
    const NetRefusal refusal = player_refusal(session, peer, request, name);
    if (refusal != NetRefusal::None) {
        if (refusal == NetRefusal::Request && !std::exchange(session.live->peers[peer].player_refused, true))
            net_log("A machine's player without a name, with data that breaks the game's rules, or one too many for "
                    "it, is refused, and so are those that it asks for after");
        refuse(session, peer, request.request, refusal);
        return true;
    }
    sNetPlayerEntry* player = net_add_player(session, session.live->next_id++, net_unique_name(session, name),
                                             request.flags, request.data, false);
    player->peer = peer;
    sNetFrame made{.type = NetFrame::Player,
                   .request = request.request,
                   .id = player->id,
                   .flags = player->flags,
                   .name = player->name,
                   .data = player->data};
    net_send_frame(session, peer, made);
    made.request = 0;
    net_broadcast(session, made, peer);
    net_refresh_answer(session);
    return net_dispatch_event(session, NET_EVENT_PLAYER_CREATED,
                              {.player = player->id, .name = player->name, .data = player->data}, nullptr, counter,
                              extra);
}

// Its players go, as if each had been destroyed.
bool machine_gone(sNetSessionEntry& session, u32 peer, u32* counter, uintptr_t extra)
{
    session.live->peers.erase(peer);
    std::vector<u32> gone;
    for (const sNetPlayerEntry* player : session.players) {
        if (!player->local && player->peer == peer)
            gone.push_back(player->id);
    }
    bool handled = true;
    for (const u32 id : gone) {
        if (!session.live)
            break;  // a handler closed the session
        net_broadcast(session, {.type = NetFrame::PlayerGone, .id = id});
        handled =
            net_dispatch_event(session, NET_EVENT_PLAYER_DESTROYED, {.player = id}, nullptr, counter, extra) && handled;
    }
    net_refresh_answer(session);
    return handled;
}

// A player of that machine, or nothing.
sNetPlayerEntry* own_player(sNetSessionEntry& session, u32 peer, u32 id)
{
    sNetPlayerEntry* player = net_find_player(session, id);
    return player && !player->local && player->peer == peer ? player : nullptr;
}

bool membership(sNetSessionEntry& session, const sNetInbound& item, u32* counter, uintptr_t extra)
{
    const sNetFrame& frame = item.frame;
    sNetPlayerEntry* player = own_player(session, item.peer, frame.id);
    sNetGroup* group = net_find_group(session, frame.group);
    const bool adding = frame.type == NetFrame::MemberAdded;
    if (!player || !group) {
        note_break(session, item.peer, peer_name(session, item.peer), "a machine moves only its own players");
        return true;
    }
    if (group->has(*player) == adding) {
        net_log("A client's change to a group that it has made already is dropped");
        return true;
    }
    const NetMemberCheck check = net_layer().member_check;
    if (const sNetJudgement judgement = check ? check(session, *player, *group, adding) : sNetJudgement{};
        judgement.verdict != NetVerdict::Pass) {
        if (judgement.verdict == NetVerdict::Break)
            note_break(session, item.peer, player->name, judgement.rule);
        return true;
    }
    net_broadcast(session, frame, item.peer);
    return net_dispatch_event(session, adding ? NET_EVENT_MEMBER_ADDED : NET_EVENT_MEMBER_REMOVED,
                              {.player = player->id, .group = group->id}, nullptr, counter, extra);
}

bool player_data(sNetSessionEntry& session, const sNetInbound& item, u32* counter, uintptr_t extra)
{
    sNetPlayerEntry* player = own_player(session, item.peer, item.frame.id);
    if (!player) {
        note_break(session, item.peer, peer_name(session, item.peer), "a machine sets only its own players' data");
        return true;
    }
    if (!data_acceptable(item.frame.data)) {
        drop_machine(session, item.peer,
                     fmt::format("{}'s player data breaks the game's rules: the machine is dropped", player->name));
        return true;
    }
    net_broadcast(session, item.frame, item.peer);
    return net_dispatch_event(session, NET_EVENT_PLAYER_DATA, {.player = player->id, .data = item.frame.data}, nullptr,
                              counter, extra);
}

// Whether the machine may send the texts that a message holds: each takes one of its budget, which fills up again at
// the pace of typing.
bool within_text_budget(sNetPeer& peer, size_t texts)
{
    if (texts == 0)
        return true;
    const u64 now = net_now_ms();
    peer.text_budget = std::min<double>(
        NET_TEXT_BURST,
        peer.text_budget + static_cast<double>(now - peer.text_budget_at) * NET_TEXTS_A_SECOND / 1000.0);
    peer.text_budget_at = now;
    if (peer.text_budget < static_cast<double>(texts))
        return false;
    peer.text_budget -= static_cast<double>(texts);
    return true;
}

// The sender of a client's message that the host may pass on: one of that machine's own players, to somebody in the
// session, within the budget of its texts. Null for a message that goes nowhere.
sNetPlayerEntry* relayed_sender(sNetSessionEntry& session, const sNetInbound& item)
{
    const sNetFrame& frame = item.frame;
    sNetPlayerEntry* sender = own_player(session, item.peer, frame.from);
    if (!sender) {
        note_break(session, item.peer, peer_name(session, item.peer), "a machine speaks only for its own players");
        return nullptr;
    }
    if ((frame.group && !net_find_group(session, frame.group)) || (frame.to && !net_find_player(session, frame.to))) {
        net_log("A client's message to nobody in the session is dropped");  // a player that has just gone
        return nullptr;
    }
    sNetPeer& link = session.live->peers[item.peer];
    if (!within_text_budget(link, net_texts_in(frame.data))) {
        if (!std::exchange(link.texts_dropped, true))
            net_log(fmt::format("{} sends texts faster than anybody types: they are dropped", sender->name));
        return nullptr;
    }
    link.texts_dropped = false;
    return sender;
}

// To each player that it is for, but never back to the machine that sent it; this machine's players get it now.
bool pass_on(sNetSessionEntry& session, const sNetInbound& item, sNetPlayerEntry& sender, const sNetFrame& frame,
             u32* counter, uintptr_t extra)
{
    const sNetGroup* group = frame.group ? net_find_group(session, frame.group) : nullptr;
    bool handled = true;
    const std::vector<sNetPlayerEntry*> players = session.players;
    for (sNetPlayerEntry* player : players) {
        if (!net_addressed(*player, frame.to, frame.group, group) || player == &sender
            || (!player->local && player->peer == item.peer))
            continue;
        if (player->local) {
            handled = net_dispatch_payload(session, sender, *player, frame.data, counter, extra) && handled;
            if (!session.live)
                break;  // a handler closed the session
            continue;
        }
        sNetFrame copy = frame;
        copy.to = player->id;
        net_send_frame(session, player->peer, copy, item.reliable);
    }
    return handled;
}

// The game's check sees a client's message first: what breaks a rule goes to nobody.
bool relay(sNetSessionEntry& session, const sNetInbound& item, u32* counter, uintptr_t extra)
{
    sNetPlayerEntry* sender = relayed_sender(session, item);
    if (!sender)
        return true;
    sNetJudged judged = net_judge_payload(session, *sender, item.frame.to, item.frame.group, item.frame.data);
    for (const std::string_view rule : judged.broken) {
        if (!note_break(session, item.peer, sender->name, rule))
            return true;
    }
    if (judged.passed.empty())
        return true;
    sNetFrame frame = item.frame;
    frame.data = std::move(judged.passed);
    return pass_on(session, item, *sender, frame, counter, extra);
}

bool joined(const sNetSessionEntry& session, u32 peer)
{
    const auto found = session.live->peers.find(peer);
    return found != session.live->peers.end() && found->second.joined;
}

}  // namespace

bool net_host_take(sNetSessionEntry& session, sNetInbound& item, u32* counter, uintptr_t extra)
{
    switch (item.kind) {
    case sNetInbound::Kind::Connected: {
        const u64 now = net_now_ms();
        session.live->peers[item.peer] = {.linked_at = now, .text_budget = NET_TEXT_BURST, .text_budget_at = now};
        return true;
    }
    case sNetInbound::Kind::Disconnected: return machine_gone(session, item.peer, counter, extra);
    case sNetInbound::Kind::Local: return true;
    case sNetInbound::Kind::Frame: break;
    }
    const NetFrame type = item.frame.type;
    if (type == NetFrame::Join) {
        if (!joined(session, item.peer))
            welcome(session, item.peer, item.frame);
        return true;
    }
    if (!joined(session, item.peer)) {
        net_log("A frame from a machine that has not joined is dropped");
        return true;
    }
    if (session.live->peers[item.peer].dropped)
        return true;  // it is on its way out
    switch (type) {
    case NetFrame::CreatePlayer: return create_player(session, item.peer, item.frame, counter, extra);
    case NetFrame::PlayerData: return player_data(session, item, counter, extra);
    case NetFrame::MemberAdded:
    case NetFrame::MemberRemoved: return membership(session, item, counter, extra);
    case NetFrame::Message: return relay(session, item, counter, extra);
    default:
        note_break(session, item.peer, peer_name(session, item.peer), "a frame that only the host sends");
        return true;
    }
}

void net_drop_late_links(sNetSessionEntry& session)
{
    const u64 now = net_now_ms();
    std::vector<u32> late;
    for (const auto& [peer, link] : session.live->peers) {
        if (!link.joined && now - link.linked_at >= net_config().join_within_ms)
            late.push_back(peer);
    }
    for (const u32 peer : late) {
        session.live->peers.erase(peer);
        drop_machine(session, peer, "A link that did not ask to join in time is dropped");
    }
}

namespace {

struct sClientEvent {
    u16 event;
    sNetEventData data;
};

// What a host's frame tells of the session's records, as the layer's event; nothing for a frame that tells nothing.
std::optional<sClientEvent> record_event(const sNetFrame& frame)
{
    switch (frame.type) {
    case NetFrame::Player:
        if (frame.request)
            return std::nullopt;  // a creation that this machine gave up waiting for: the player is not wanted
        return sClientEvent{NET_EVENT_PLAYER_CREATED, {.player = frame.id, .name = frame.name, .data = frame.data}};
    case NetFrame::PlayerGone: return sClientEvent{NET_EVENT_PLAYER_DESTROYED, {.player = frame.id}};
    case NetFrame::PlayerData: return sClientEvent{NET_EVENT_PLAYER_DATA, {.player = frame.id, .data = frame.data}};
    case NetFrame::Group: return sClientEvent{NET_EVENT_GROUP_CREATED, {.group = frame.id, .name = frame.name}};
    case NetFrame::MemberAdded: return sClientEvent{NET_EVENT_MEMBER_ADDED, {.player = frame.id, .group = frame.group}};
    case NetFrame::MemberRemoved:
        return sClientEvent{NET_EVENT_MEMBER_REMOVED, {.player = frame.id, .group = frame.group}};
    case NetFrame::Description: return sClientEvent{NET_EVENT_DESCRIPTION, {.name = frame.name}};
    default: return std::nullopt;
    }
}

// The host's answer to this machine's creation of a player that is still awaited: it waits for the creation's poll.
bool is_awaited_answer(const sNetSessionEntry& session, const sNetFrame& frame)
{
    return (frame.type == NetFrame::Player || frame.type == NetFrame::Refused) && frame.request
           && frame.request == session.live->player_request;
}

bool take_message(sNetSessionEntry& session, const sNetFrame& frame, u32* counter, uintptr_t extra)
{
    sNetPlayerEntry* sender = net_find_player(session, frame.from);
    sNetPlayerEntry* receiver = net_find_player(session, frame.to);
    if (!sender || !receiver || !receiver->local || sender == receiver) {
        net_log("A message for no player of this machine is dropped");
        return true;
    }
    // The host has judged it already, unless it is the host's own; either way it is judged here too.
    const sNetJudged judged = net_judge_payload(session, *sender, frame.to, frame.group, frame.data);
    for (const std::string_view rule : judged.broken)
        net_log(fmt::format("{} broke a rule: {}", sender->name, rule));
    return judged.passed.empty() || net_dispatch_payload(session, *sender, *receiver, judged.passed, counter, extra);
}

}  // namespace

bool net_client_take(sNetSessionEntry& session, sNetInbound& item, u32* counter, uintptr_t extra)
{
    if (item.kind == sNetInbound::Kind::Disconnected) {
        net_lose_session(session, counter, extra);
        return true;
    }
    if (item.kind != sNetInbound::Kind::Frame)
        return true;
    sNetFrame& frame = item.frame;
    if (frame.type == NetFrame::Message)
        return take_message(session, frame, counter, extra);
    if (is_awaited_answer(session, frame)) {
        session.live->player_answer = std::move(frame);
        return true;
    }
    if (frame.type == NetFrame::Description) {
        session.desc.flags = frame.flags;
        session.desc.max_players = frame.max_players;
        session.desc.user = frame.user;
        session.desc.name = net_clean_text(frame.name);
    }
    const std::optional<sClientEvent> event = record_event(frame);
    return !event || net_dispatch_event(session, event->event, event->data, nullptr, counter, extra);
}
