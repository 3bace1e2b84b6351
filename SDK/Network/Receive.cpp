// The polled receive: whatever has arrived, in the order it came, becomes records and events on a client; on the host
// it is checked against the machine that sent it, applied, passed on to the others and then dispatched here too.
#include "Platform/Net/Transport.h"
#include "SDK/Network/Layer.h"

namespace {

bool matches(const sNetInbound& item, const sNetPlayerEntry* sender, const sNetPlayerEntry* receiver)
{
    const bool message = item.frame.type == NetFrame::Message
                         && (item.kind == sNetInbound::Kind::Local || item.kind == sNetInbound::Kind::Frame);
    if (!message)
        return false;
    // From the host a message names its receiver; a client's message to the host names where it goes.
    const bool to_receiver =
        item.kind == sNetInbound::Kind::Local || !receiver || !receiver->session || !receiver->session->is_host();
    return (!sender || item.frame.from == sender->id) && (!receiver || (to_receiver && item.frame.to == receiver->id));
}

bool take(sNetSessionEntry& session, sNetInbound& item, u32* counter, uintptr_t extra)
{
    if (item.kind == sNetInbound::Kind::Local) {
        sNetPlayerEntry* sender = net_find_player(session, item.frame.from);
        sNetPlayerEntry* receiver = net_find_player(session, item.frame.to);
        return !sender || !receiver
               || net_dispatch_payload(session, *sender, *receiver, item.frame.data, counter, extra);
    }
    return session.is_host() ? net_host_take(session, item, counter, extra)
                             : net_client_take(session, item, counter, extra);
}

}  // namespace

void net_lose_session(sNetSessionEntry& session, u32* counter, uintptr_t extra)
{
    session.live->lost = true;
    net_dispatch_event(session, NET_EVENT_SESSION_LOST, {}, nullptr, counter, extra);
    if (NetSessionEndHook hook = net_layer().end_hook)
        hook();
}

bool net_receive(sNetSessionEntry& session, sNetPlayerEntry* sender, sNetPlayerEntry* receiver, u32* counter,
                 uintptr_t extra)
{
    if (!net_check_started())
        return false;
    if (net_layer().current != &session || !session.live)
        return fail(NET_ERR_WRONG_SESSION);
    if ((sender && !sender->valid()) || (receiver && !receiver->valid()))
        return fail(NET_ERR_WRONG_SESSION);
    net_pump();
    if (session.is_host())
        net_drop_late_links(session);
    const NetHold hold(&session);  // a handler may close it
    sNetLive* live = session.live.get();
    bool handled = true;
    size_t at = 0;
    // Only what was there at the start: a handler's sends to this machine's players wait for the next receive.
    for (size_t left = live->inbound.size(); left > 0 && handled && session.live.get() == live; --left) {
        if ((sender || receiver) && !matches(live->inbound[at], sender, receiver)) {
            ++at;
            continue;
        }
        sNetInbound item = std::move(live->inbound[at]);
        live->inbound.erase(live->inbound.begin() + static_cast<std::ptrdiff_t>(at));
        handled = take(session, item, counter, extra);
    }
    return handled;
}

bool sNetSessionEntry::receive(sNetPlayerEntry* sender, u32* counter, uintptr_t extra)
{
    return net_receive(*this, sender, nullptr, counter, extra);
}

bool sNetPlayerEntry::receive(sNetPlayerEntry* sender, u32* counter, uintptr_t extra)
{
    if (!session)
        return net_check_started() && fail(NET_ERR_WRONG_SESSION);
    return net_receive(*session, sender, this, counter, extra);
}
