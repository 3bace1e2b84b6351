// Taking in what the links hold: a search's answers go to the connection, the rest to the session that uses the link.
#include <algorithm>

#include <fmt/core.h>

#include "Platform/Net/Transport.h"
#include "SDK/Network/Layer.h"

namespace {

sNetSessionEntry* session_on(sNetConnection& connection, const sTransport* link)
{
    for (sNetSessionEntry* session : connection.sessions) {
        if (session->live && session->live->link == link)
            return session;
    }
    return nullptr;
}

// Whether the host takes the frame: from a machine that it has not dropped, within what a machine may send. One that
// floods the host is dropped at once, so that its frames cost the host's frame almost nothing.
bool host_takes(const sNetSessionEntry& session, sNetLive& live, const sTransportEvent& event)
{
    const u64 now = net_now_ms();
    const auto [found, first] = live.intake.try_emplace(event.peer, sNetIntake{.at = now});
    sNetIntake& intake = found->second;
    if (intake.flooded)
        return false;
    intake.left = std::min(NET_INTAKE_BURST,
                           intake.left + static_cast<double>(now - intake.at) * NET_INTAKE_BYTES_A_SECOND / 1000.0);
    intake.at = now;
    intake.left -= static_cast<double>(event.bytes.size());
    if (intake.left >= 0)
        return true;
    const auto player = std::ranges::find_if(
        session.players, [&](const sNetPlayerEntry* one) { return !one->local && one->peer == event.peer; });
    net_log(fmt::format("{} broke a rule: a machine sends no more than many times what a game sends; it is dropped",
                        player == session.players.end() ? "A machine that has no player" : (*player)->name));
    intake.flooded = true;
    transport_drop(*live.link, event.peer);
    return false;
}

void take_for_session(sNetSessionEntry& session, sTransportEvent& event)
{
    sNetLive& live = *session.live;
    const bool host = session.is_host();
    if (!host && event.peer != live.host_peer)
        return;  // what is left of an earlier link
    if (host && event.kind == TransportEventKind::Disconnected)
        live.intake.erase(event.peer);
    if (host && event.kind == TransportEventKind::Received && !host_takes(session, live, event))
        return;
    switch (event.kind) {
    case TransportEventKind::Connected:
        live.inbound.push_back({.kind = sNetInbound::Kind::Connected, .peer = event.peer});
        return;
    case TransportEventKind::Disconnected:
        live.inbound.push_back({.kind = sNetInbound::Kind::Disconnected, .peer = event.peer});
        return;
    case TransportEventKind::Received:
        if (std::optional<sNetFrame> frame = net_frame_decode(event.bytes)) {
            live.inbound.push_back({.kind = sNetInbound::Kind::Frame,
                                    .peer = event.peer,
                                    .reliable = event.reliable,
                                    .frame = std::move(*frame)});
        } else {
            net_log("A network frame that makes no sense is dropped");
        }
        return;
    case TransportEventKind::Datagram: return;
    }
}

void pump_link(sNetConnection& connection, sTransport* link)
{
    if (!link)
        return;
    sNetSessionEntry* session = session_on(connection, link);
    while (std::optional<sTransportEvent> event = transport_poll(*link)) {
        if (event->kind == TransportEventKind::Datagram)
            net_take_answer(connection, event->from, event->bytes);
        else if (session)
            take_for_session(*session, *event);
    }
}

}  // namespace

void net_pump()
{
    sNetLayer& layer = net_layer();
    if (!layer.connection)
        return;
    std::vector<sTransport*> links = {layer.connection->link};
    for (const sNetSessionEntry* session : layer.connection->sessions) {
        if (session->live && session->live->own_link)
            links.push_back(session->live->link);
    }
    for (sTransport* link : links)
        pump_link(*layer.connection, link);
    net_end_search_if_due(*layer.connection);
}
