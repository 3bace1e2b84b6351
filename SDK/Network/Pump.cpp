// Taking in what the links hold: a search's answers go to the connection, the rest to the session that uses the link.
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

void take_for_session(sNetSessionEntry& session, sTransportEvent& event)
{
    sNetLive& live = *session.live;
    const bool host = session.is_host();
    if (!host && event.peer != live.host_peer)
        return;  // what is left of an earlier link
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
