// Sending: a text becomes the layer's text message; small messages to one receiver are packed into one container until
// a flush; every message goes to the host, which passes it on, except to the players of this machine.
#include "Platform/Net/Transport.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Network/Layer.h"

namespace {

constexpr size_t PACK_CAPACITY = NET_MAX_MESSAGE;

bool sender_usable(const sNetPlayerEntry& player)
{
    if (!net_check_started())
        return false;
    return (net_session_live(player.session) && player.valid() && player.local) || fail(NET_ERR_SEND_FAILED);
}

// The layer's text message: to a player or a group (both 0 for everybody), at most NET_MAX_TEXT characters.
std::vector<std::byte> text_message(std::span<const std::byte> text, u32 to, u32 group)
{
    const std::string_view characters = text_of(text);
    const size_t length = std::min(characters.substr(0, characters.find('\0')).size(), NET_MAX_TEXT);
    std::vector<std::byte> message(NET_TEXT_HEADER + length + 1);  // the NUL stays 0
    store_number<u16>(message.data(), NET_EVENT_TEXT);
    store_number<u32>(message.data() + NET_TEXT_TO, to);
    store_number<u32>(message.data() + NET_TEXT_GROUP, group);
    store_number<u16>(message.data() + NET_TEXT_LENGTH, static_cast<u16>(length + 1));
    std::ranges::copy(text.first(length), message.begin() + NET_TEXT_HEADER);
    return message;
}

std::vector<std::byte> message_of(std::span<const std::byte> data, u32 flags, u32 to, u32 group)
{
    if (flags & NET_SEND_TEXT)
        return text_message(data, to, group);
    return {data.begin(), data.end()};
}

// The players of this machine that a message reaches, never its sender.
std::vector<sNetPlayerEntry*> local_receivers(sNetSessionEntry& session, u32 from, u32 to, u32 group)
{
    std::vector<sNetPlayerEntry*> receivers;
    const sNetGroup* target = group ? net_find_group(session, group) : nullptr;
    for (sNetPlayerEntry* player : session.players) {
        if (net_addressed(*player, to, group, target) && player->local && player->id != from)
            receivers.push_back(player);
    }
    return receivers;
}

bool reaches_others(sNetSessionEntry& session, u32 to)
{
    const sNetPlayerEntry* player = to ? net_find_player(session, to) : nullptr;
    return !to || (player && !player->local);
}

u32 pack_sender(const std::vector<std::byte>& buffer)
{
    return buffer.size() >= NET_ITEM_SENDER + NET_ITEM_HEADER ? load_number<u32>(buffer.data() + NET_ITEM_SENDER) : 0;
}

// The layer is started and the session is its current one; to flush, the session must also be live.
bool session_current(const sNetSessionEntry* session, bool live)
{
    if (!net_check_started())
        return false;
    return (session && net_layer().current == session && (!live || session->live)) || fail(NET_ERR_WRONG_SESSION);
}

// A player's, a group's or the whole session's pack.
bool pack_mode_set(const sNetSessionEntry* session, sNetPack& pack, u32 mode)
{
    if (!session_current(session, false))
        return false;
    net_pack_set(pack, mode);
    return pack.mode == mode;
}

}  // namespace

bool net_addressed(const sNetPlayerEntry& player, u32 to, u32 group, const sNetGroup* target)
{
    return to ? player.id == to : group ? target && target->has(player) : true;
}

bool net_send_frame(sNetSessionEntry& session, u32 peer, const sNetFrame& frame, bool reliable)
{
    return session.live && transport_send(*session.live->link, peer, net_frame_encode(frame), reliable);
}

void net_broadcast(sNetSessionEntry& session, const sNetFrame& frame, u32 except, bool reliable)
{
    if (!session.live)
        return;
    const std::vector<std::byte> bytes = net_frame_encode(frame);
    for (const auto& [peer, state] : session.live->peers) {
        if (state.joined && peer != except)
            transport_send(*session.live->link, peer, bytes, reliable);
    }
}

bool net_send_message(sNetSessionEntry& session, u32 from, u32 to, u32 group, std::span<const std::byte> bytes,
                      bool reliable)
{
    sNetLive& live = *session.live;
    for (sNetPlayerEntry* receiver : local_receivers(session, from, to, group)) {
        live.inbound.push_back({.kind = sNetInbound::Kind::Local,
                                .frame = {.type = NetFrame::Message,
                                          .from = from,
                                          .to = receiver->id,
                                          .group = group,
                                          .data = {bytes.begin(), bytes.end()}}});
    }
    if (!reaches_others(session, to))
        return true;
    const sNetFrame frame{
        .type = NetFrame::Message, .from = from, .to = to, .group = group, .data = {bytes.begin(), bytes.end()}};
    if (!session.is_host())
        return net_send_frame(session, live.host_peer, frame, reliable) || fail(NET_ERR_SEND_FAILED);
    bool sent = true;
    const sNetGroup* target = group ? net_find_group(session, group) : nullptr;
    for (const sNetPlayerEntry* player : session.players) {
        if (!net_addressed(*player, to, group, target) || player->local || player->id == from)
            continue;
        sNetFrame copy = frame;
        copy.to = player->id;
        sent = net_send_frame(session, player->peer, copy, reliable) && sent;
    }
    return sent || fail(NET_ERR_SEND_FAILED);
}

void net_pack_set(sNetPack& pack, u32 mode)
{
    pack.mode = mode & NET_PACK_ON;
    if (!(mode & NET_PACK_ON)) {
        pack.guaranteed.clear();
        pack.other.clear();
    }
}

bool net_queue_send(sNetSessionEntry& session, sNetPack& pack, u32 from, u32 to, u32 group,
                    std::span<const std::byte> bytes, bool reliable)
{
    if (!(pack.mode & NET_PACK_ON) || bytes.size() + NET_MSG_TYPE_SIZE + NET_ITEM_HEADER > PACK_CAPACITY)
        return net_send_message(session, from, to, group, bytes, reliable);
    std::vector<std::byte>& buffer = reliable ? pack.guaranteed : pack.other;
    const bool other_sender = buffer.size() > NET_MSG_TYPE_SIZE && pack_sender(buffer) != from;
    if (other_sender || buffer.size() + NET_ITEM_HEADER + bytes.size() > PACK_CAPACITY) {
        if (!net_send_message(session, pack_sender(buffer), to, group, buffer, reliable))
            return false;  // the full buffer stays as it was
        buffer.clear();
    }
    if (buffer.empty()) {
        buffer.resize(NET_MSG_TYPE_SIZE);
        store_number<u16>(buffer.data(), NET_MSG_CONTAINER);
    }
    buffer.resize(buffer.size() + NET_ITEM_HEADER);
    store_number<u32>(buffer.data() + buffer.size() - NET_ITEM_HEADER, from);
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    return true;
}

bool net_pack_flush(sNetSessionEntry& session, sNetPack& pack, u32 to, u32 group)
{
    bool sent = true;
    for (std::vector<std::byte>* buffer : {&pack.guaranteed, &pack.other}) {
        if (buffer->size() <= NET_MSG_TYPE_SIZE)
            continue;
        const bool reliable = buffer == &pack.guaranteed;
        if (net_send_message(session, pack_sender(*buffer), to, group, *buffer, reliable))
            buffer->clear();
        else
            sent = false;
    }
    return sent;
}

bool sNetPlayerEntry::send(sNetPlayerEntry& to, std::span<const std::byte> message, u32 send_flags, u32, u32)
{
    if (!sender_usable(*this))
        return false;
    if (!to.valid() || to.session != session)
        return fail(NET_ERR_SEND_FAILED);
    const std::vector<std::byte> bytes = message_of(message, send_flags, to.id, 0);
    return net_queue_send(*session, to.pack, id, to.id, 0, bytes, send_flags & NET_SEND_GUARANTEED);
}

bool sNetPlayerEntry::send_group(sNetGroup& to, std::span<const std::byte> message, u32 send_flags, u32, u32)
{
    if (!sender_usable(*this))
        return false;
    if (!to.valid() || to.session != session)
        return fail(NET_ERR_SEND_FAILED);
    const std::vector<std::byte> bytes = message_of(message, send_flags, 0, to.id);
    return net_queue_send(*session, to.pack, id, 0, to.id, bytes, send_flags & NET_SEND_GUARANTEED);
}

bool sNetPlayerEntry::send_all(std::span<const std::byte> message, u32 send_flags, u32, u32)
{
    if (!sender_usable(*this))
        return false;
    const std::vector<std::byte> bytes = message_of(message, send_flags, 0, 0);
    return net_queue_send(*session, session->pack, id, 0, 0, bytes, send_flags & NET_SEND_GUARANTEED);
}

bool sNetPlayerEntry::set_pack_mode(u32 mode)
{
    return pack_mode_set(session, pack, mode);
}

bool sNetPlayerEntry::flush()
{
    if (!session_current(session, true))
        return false;
    return net_pack_flush(*session, pack, id, 0);
}

bool sNetGroup::set_pack_mode(u32 mode)
{
    return pack_mode_set(session, pack, mode);
}

bool sNetGroup::flush(bool with_members)
{
    if (!session_current(session, true))
        return false;
    bool sent = net_pack_flush(*session, pack, 0, id);
    if (with_members) {
        for (sNetPlayerEntry* member : members)
            sent = net_pack_flush(*session, member->pack, member->id, 0) && sent;
    }
    return sent;
}

bool sNetSessionEntry::set_pack_mode(u32 mode)
{
    return pack_mode_set(this, pack, mode);
}

bool sNetSessionEntry::flush(bool with_members)
{
    if (!session_current(this, true))
        return false;
    bool sent = net_pack_flush(*this, pack, 0, 0);
    if (with_members) {
        for (sNetPlayerEntry* player : players)
            sent = net_pack_flush(*this, player->pack, player->id, 0) && sent;
        for (sNetGroup* group : groups)
            sent = net_pack_flush(*this, group->pack, 0, group->id) && sent;
    }
    return sent;
}
