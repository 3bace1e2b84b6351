// Dispatch: the layer's events go to its own handler and to the game's, a message to the handler of its type. What a
// peer sends is checked first: a message shorter than its registered size, an item that overruns its container and a
// text without its terminator are dropped, and no peer may send one of the layer's events but a text.
#include <fmt/core.h>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Network/Layer.h"

namespace {

bool is_deletion(u16 event)
{
    return event >= NET_DELETION_FIRST && event <= NET_DELETION_LAST;
}

bool layer_accepts(const sNetReceived&)
{
    return true;
}

bool layer_player_created(const sNetReceived& received)
{
    const sNetEventData& event = *received.event;
    if (!net_find_player(*received.session, event.player))
        net_add_player(*received.session, event.player, event.name, 0, event.data, false);
    return true;
}

bool layer_group_created(const sNetReceived& received)
{
    const sNetEventData& event = *received.event;
    if (!net_find_group(*received.session, event.group))
        net_add_group(*received.session, event.group, event.name, 0);
    return true;
}

bool layer_member_added(const sNetReceived& received)
{
    sNetGroup* group = net_find_group(*received.session, received.event->group);
    sNetPlayerEntry* player = net_find_player(*received.session, received.event->player);
    if (!group || !player)
        return false;
    group->take_member(*player);
    return true;
}

bool layer_member_removed(const sNetReceived& received)
{
    sNetGroup* group = net_find_group(*received.session, received.event->group);
    sNetPlayerEntry* player = net_find_player(*received.session, received.event->player);
    if (!group)
        return false;
    if (player)
        group->drop_member(*player);
    return true;
}

bool layer_player_destroyed(const sNetReceived& received)
{
    if (sNetPlayerEntry* player = net_find_player(*received.session, received.event->player))
        net_drop_player(*received.session, *player);
    return true;
}

bool layer_group_destroyed(const sNetReceived& received)
{
    if (sNetGroup* group = net_find_group(*received.session, received.event->group))
        net_drop_group(*received.session, *group);
    return true;
}

bool layer_player_data(const sNetReceived& received)
{
    sNetPlayerEntry* player = net_find_player(*received.session, received.event->player);
    if (!player)
        return false;
    player->data.assign(received.event->data.begin(), received.event->data.end());
    return true;
}

bool layer_session_lost(const sNetReceived& received)
{
    received.session->state &= ~NET_RECORD_VALID;
    net_drop_all(*received.session);
    return true;
}

struct sLayerHandler {
    u16 event;
    NetHandler handler;
};

constexpr sLayerHandler LAYER_HANDLERS[] = {
    {NET_EVENT_MEMBER_ADDED, layer_member_added},       {NET_EVENT_TEXT, layer_accepts},
    {NET_EVENT_PLAYER_CREATED, layer_player_created},   {NET_EVENT_GROUP_CREATED, layer_group_created},
    {NET_EVENT_MEMBER_REMOVED, layer_member_removed},   {NET_EVENT_PLAYER_DESTROYED, layer_player_destroyed},
    {NET_EVENT_GROUP_DESTROYED, layer_group_destroyed}, {NET_EVENT_SESSION_LOST, layer_session_lost},
    {NET_EVENT_PLAYER_DATA, layer_player_data},         {NET_EVENT_DESCRIPTION, layer_accepts},
};

bool call(const sNetHandlerEntry& entry, const sNetReceived& received, u32* counter)
{
    const bool handled = entry.handler && entry.handler(received);
    if (handled && counter)
        ++*counter;
    return handled;
}

// A game message's length: the size registered for its type, which is at least the type.
size_t registered_length(const sNetHandlerEntry& entry)
{
    return std::max<size_t>(entry.size, NET_MSG_TYPE_SIZE);
}

// The layer's handler of an event and the game's: the game hears of a deletion while the records still hold what goes,
// and the layer's own work is always done; of anything else after the layer's handler, whose answer it then gives.
bool call_both(const sNetHandlerEntry& own, const std::optional<sNetHandlerEntry>& theirs, const sNetReceived& received,
               u32* counter)
{
    if (is_deletion(received.type)) {
        const bool heard = !theirs || call(*theirs, received, counter);
        return call(own, received, counter) && heard;
    }
    const bool handled = call(own, received, counter);
    return theirs ? call(*theirs, received, counter) : handled;
}

bool is_layer_type(u16 type)
{
    return type == NET_MSG_COMPRESSED || type == NET_MSG_CONTAINER
           || (type >= NET_EVENT_FIRST && type <= NET_EVENT_LAST);
}

struct sDelivery {
    sNetSessionEntry& session;
    sNetPlayerEntry& sender;
    sNetPlayerEntry& receiver;
    u32* counter;
    uintptr_t extra;
};

// Nothing when the text is not whole: its length must cover a terminated text inside the message.
std::optional<size_t> text_length(std::span<const std::byte> message)
{
    if (message.size() < NET_TEXT_HEADER)
        return std::nullopt;
    const u16 length = load_number<u16>(message.data() + NET_TEXT_LENGTH);
    if (length == 0 || length > NET_MAX_TEXT + 1 || NET_TEXT_HEADER + length > message.size()
        || message[NET_TEXT_HEADER + length - 1] != std::byte{0})
        return std::nullopt;
    return NET_TEXT_HEADER + length;
}

bool deliver_text(const sDelivery& delivery, std::span<const std::byte> message)
{
    const std::string_view whole = text_of(message.subspan(NET_TEXT_HEADER));
    const u32 group = load_number<u32>(message.data() + NET_TEXT_GROUP);
    delivery.sender.text_group = group;
    const std::string text = net_clean_text(whole.substr(0, whole.find('\0')));
    const sNetEventData event{.player = load_number<u32>(message.data() + NET_TEXT_TO), .group = group, .text = text};
    return net_dispatch_event(delivery.session, NET_EVENT_TEXT, event, &delivery.sender, delivery.counter,
                              delivery.extra);
}

bool deliver_game_message(const sDelivery& delivery, const sNetHandlerEntry& entry, std::span<const std::byte> message)
{
    const sNetReceived received{.session = &delivery.session,
                                .sender = &delivery.sender,
                                .receiver = &delivery.receiver,
                                .type = entry.id,
                                .message = message,
                                .event = nullptr,
                                .extra = delivery.extra};
    return call(entry, received, delivery.counter);
}

// A text item: delivered, and its length given, or nothing where it overruns its container.
std::optional<size_t> deliver_text_item(const sDelivery& delivery, std::span<const std::byte> item)
{
    const std::optional<size_t> length = text_length(item);
    if (!length) {
        net_log("A network text overruns its container: the rest is dropped");
        return std::nullopt;
    }
    deliver_text(delivery, item.first(*length));
    return length;
}

// One item of a container, past its header: delivered, and its length given, or nothing where the rest of the
// container must be dropped.
std::optional<size_t> deliver_item(const sDelivery& delivery, std::span<const std::byte> item)
{
    const u16 type = load_number<u16>(item.data());
    if (type == NET_EVENT_TEXT)
        return deliver_text_item(delivery, item);
    if (is_layer_type(type)) {
        net_log(fmt::format("A network container holds the layer's own type {:#x}: the rest is dropped", type));
        return std::nullopt;
    }
    const sNetHandlerEntry* entry = net_find_handler(net_layer().messages, type);
    if (!entry) {
        net_log(fmt::format("No handler takes network message {:#x}: the rest of its container is dropped", type));
        return std::nullopt;
    }
    const size_t size = registered_length(*entry);
    if (size > item.size()) {
        net_log(fmt::format("Network message {:#x} overruns its container: the rest is dropped", type));
        return std::nullopt;
    }
    const sNetHandlerEntry copy = *entry;  // a handler may register others
    deliver_game_message(delivery, copy, item.first(size));
    return size;
}

// Each item in turn; a handler's 0 goes on with the next. An unregistered type ends the container, as its length is
// not known, but not the receive: a peer's stray message must not hold up everybody else's.
bool deliver_container(const sDelivery& delivery, std::span<const std::byte> container)
{
    size_t at = NET_MSG_TYPE_SIZE;
    while (at < container.size()) {
        const std::span<const std::byte> rest = container.subspan(at);
        if (rest.size() < NET_ITEM_HEADER + NET_MSG_TYPE_SIZE) {
            net_log("A network container ends inside an item: the rest is dropped");
            return true;
        }
        const std::optional<size_t> length = deliver_item(delivery, rest.subspan(NET_ITEM_HEADER));
        if (!length)
            return true;
        at += NET_ITEM_HEADER + *length;
    }
    return true;
}

// The length of a container's item past its header, where it can be told: a text's, or the registered size of a game
// message.
std::optional<size_t> item_length(std::span<const std::byte> item)
{
    if (item.size() < NET_MSG_TYPE_SIZE)
        return std::nullopt;
    const u16 type = load_number<u16>(item.data());
    if (type == NET_EVENT_TEXT)
        return text_length(item);
    const sNetHandlerEntry* entry = is_layer_type(type) ? nullptr : net_find_handler(net_layer().messages, type);
    if (!entry || registered_length(*entry) > item.size())
        return std::nullopt;
    return registered_length(*entry);
}

// Each item of a container in turn, with its header and its length where that can be told; the walk ends after the
// first whose length cannot, as the dispatch drops the rest.
template <class Visit>
void walk_items(std::span<const std::byte> container, Visit visit)
{
    for (size_t at = NET_MSG_TYPE_SIZE; at + NET_ITEM_HEADER + NET_MSG_TYPE_SIZE <= container.size();) {
        const std::span<const std::byte> item = container.subspan(at + NET_ITEM_HEADER);
        const std::optional<size_t> length = item_length(item);
        visit(container.subspan(at, NET_ITEM_HEADER), item, length);
        if (!length)
            return;
        at += NET_ITEM_HEADER + *length;
    }
}

struct sJudging {
    sNetSessionEntry& session;
    const sNetPlayerEntry& sender;
    u32 to, group;
    sNetJudged judged;
};

// One message, with what comes before it in a container (its item's header, or nothing), into the payload that passes
// when it passes.
void judge_one(sJudging& judging, std::span<const std::byte> header, std::span<const std::byte> message)
{
    std::vector<std::byte> copy(message.begin(), message.end());
    const NetMessageCheck check = net_layer().check;
    const sNetJudgement judgement =
        check ? check(judging.session, judging.sender, judging.to, judging.group, copy) : sNetJudgement{};
    switch (judgement.verdict) {
    case NetVerdict::Pass: break;
    case NetVerdict::Break: judging.judged.broken.push_back(judgement.rule); return;
    case NetVerdict::Drop: return;
    }
    std::vector<std::byte>& into = judging.judged.passed;
    if (into.empty() && !header.empty()) {
        into.resize(NET_MSG_TYPE_SIZE);
        store_number<u16>(into.data(), NET_MSG_CONTAINER);
    }
    into.insert(into.end(), header.begin(), header.end());
    into.insert(into.end(), copy.begin(), copy.end());
}

// A message that is no container: a text or a game message.
bool deliver_alone(const sDelivery& delivery, u16 type, std::span<const std::byte> payload)
{
    if (type == NET_EVENT_TEXT) {
        const std::optional<size_t> length = text_length(payload);
        if (!length) {
            net_log("A network text that is not whole is dropped");
            return true;
        }
        return deliver_text(delivery, payload.first(*length));
    }
    if (is_layer_type(type)) {
        net_log(fmt::format("A peer's message of the layer's own type {:#x} is dropped", type));
        return true;
    }
    const sNetHandlerEntry* entry = net_find_handler(net_layer().messages, type);
    if (!entry) {
        net_log(fmt::format("No handler takes network message {:#x}: it is dropped", type));
        return true;
    }
    if (payload.size() < entry->size) {
        net_log(fmt::format("Network message {:#x} is shorter than its {} bytes: it is dropped", type, entry->size));
        return true;
    }
    const sNetHandlerEntry copy = *entry;
    return deliver_game_message(delivery, copy, entry->size ? payload.first(entry->size) : payload);
}

}  // namespace

size_t net_texts_in(std::span<const std::byte> payload)
{
    if (payload.size() < NET_MSG_TYPE_SIZE)
        return 0;
    const u16 type = load_number<u16>(payload.data());
    if (type != NET_MSG_CONTAINER)
        return type == NET_EVENT_TEXT ? 1 : 0;
    size_t texts = 0;
    walk_items(payload, [&](auto, std::span<const std::byte> item, auto) {
        texts += load_number<u16>(item.data()) == NET_EVENT_TEXT ? 1 : 0;
    });
    return texts;
}

sNetJudged net_judge_payload(sNetSessionEntry& session, const sNetPlayerEntry& sender, u32 to, u32 group,
                             std::span<const std::byte> payload)
{
    sJudging judging{session, sender, to, group, {}};
    if (payload.size() < NET_MSG_TYPE_SIZE || load_number<u16>(payload.data()) != NET_MSG_CONTAINER) {
        // The dispatch drops what is not whole, as it would before.
        const std::optional<size_t> length = item_length(payload);
        if (length)
            judge_one(judging, {}, payload.first(*length));
        else
            judging.judged.passed.assign(payload.begin(), payload.end());
        return std::move(judging.judged);
    }
    walk_items(payload,
               [&](std::span<const std::byte> header, std::span<const std::byte> item, std::optional<size_t> length) {
                   if (length)
                       judge_one(judging, header, item.first(*length));
               });
    return std::move(judging.judged);
}

NetMessageCheck net_set_message_check(NetMessageCheck check)
{
    return std::exchange(net_layer().check, check);
}

NetMemberCheck net_set_member_check(NetMemberCheck check)
{
    return std::exchange(net_layer().member_check, check);
}

bool net_register_layer_handlers()
{
    for (const sLayerHandler& entry : LAYER_HANDLERS) {
        if (net_register_system_handler(entry.event, 0, entry.handler))
            return false;
    }
    return true;
}

bool net_dispatch_event(sNetSessionEntry& session, u16 event, const sNetEventData& data, sNetPlayerEntry* sender,
                        u32* counter, uintptr_t extra)
{
    sNetLayer& layer = net_layer();
    const sNetHandlerEntry* found = net_find_handler(layer.system, event);
    if (!found)
        return fail(NET_ERR_NO_HANDLER);
    const sNetHandlerEntry own = *found;
    const sNetHandlerEntry* game = net_find_handler(layer.messages, event);
    const std::optional<sNetHandlerEntry> theirs = game ? std::optional(*game) : std::nullopt;
    const sNetReceived received{.session = &session,
                                .sender = sender,
                                .receiver = session.find_local_player(),
                                .type = event,
                                .message = {},
                                .event = &data,
                                .extra = extra};
    // The layer's own handler may drop the records that the game's is then given.
    const NetHold hold_session(&session);
    const NetHold hold_sender(received.sender), hold_receiver(received.receiver);
    return call_both(own, theirs, received, counter);
}

bool net_dispatch_payload(sNetSessionEntry& session, sNetPlayerEntry& sender, sNetPlayerEntry& receiver,
                          std::span<const std::byte> payload, u32* counter, uintptr_t extra)
{
    const sDelivery delivery{session, sender, receiver, counter, extra};
    // A handler may close the session, which drops the players that the rest of a container is still from and for.
    const NetHold hold_sender(&sender), hold_receiver(&receiver);
    if (payload.size() < NET_MSG_TYPE_SIZE) {
        net_log("A network message without a type is dropped");
        return true;
    }
    const u16 type = load_number<u16>(payload.data());
    return type == NET_MSG_CONTAINER ? deliver_container(delivery, payload) : deliver_alone(delivery, type, payload);
}
