// The link between machines: one UDP socket with reliable, ordered packets to each peer (ENet), kept alive by a service
// thread of its own while the main thread is busy.
#include "Platform/Net/Transport.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <enet/enet.h>

#include "Platform/Messages.h"

namespace {

constexpr u32 SERVICE_WAIT_MS = 2;               // the longest that a packet waits for the service thread
constexpr size_t QUEUED_DATAGRAMS = 256;         // more are dropped: a flood of them must not fill the memory
constexpr size_t QUEUED_BYTES_A_PEER = 1 << 20;  // a peer whose packets pile up this high is dropped
constexpr u32 PARTING_WAIT_MS = 3000;            // for the peers to take the last of what was sent, as they close

std::mutex startup_mutex;
int enet_users = 0;

bool enet_start()
{
    std::lock_guard lock(startup_mutex);
    if (enet_users == 0 && enet_initialize() != 0)
        return false;
    ++enet_users;
    return true;
}

void enet_stop()
{
    std::lock_guard lock(startup_mutex);
    if (--enet_users == 0)
        enet_deinitialize();
}

ENetAddress enet_address_of(sNetAddress address)
{
    return {.host = htonl(address.host), .port = address.port};
}

sNetAddress address_of(const ENetAddress& address)
{
    return {.host = ntohl(address.host), .port = address.port};
}

// An address that has probed within the last second, and how often.
struct sAsker {
    sNetAddress address;
    std::chrono::steady_clock::time_point since;
    u32 answered = 0;
};

}  // namespace

struct sTransport {
    ENetHost* host = nullptr;
    sTransportOptions options;
    std::mutex mutex;  // ENet, the ids and the queue
    std::condition_variable arrived;
    std::deque<sTransportEvent> queue;
    size_t queued_datagrams = 0;
    std::map<u32, size_t> queued_bytes;  // of each peer's packets
    std::map<u32, ENetPeer*> peers;
    u32 next_peer = 1;
    std::vector<std::byte> magic, probe, answer;
    std::vector<sAsker> askers;  // TRANSPORT_ASKERS at most
    std::atomic<bool> running = true;
    std::thread service;
};

namespace {

thread_local sTransport* serviced = nullptr;  // the transport whose thread this is, for the intercept

u32 peer_id(const ENetPeer& peer)
{
    return static_cast<u32>(reinterpret_cast<uintptr_t>(peer.data));
}

void name_peer(sTransport& transport, ENetPeer& peer)
{
    const u32 id = transport.next_peer++;
    peer.data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
    transport.peers[id] = &peer;
    if (transport.options.timeout_ms)
        enet_peer_timeout(&peer, 0, transport.options.timeout_ms, transport.options.timeout_ms);
}

void queue_event(sTransport& transport, sTransportEvent event)
{
    transport.queue.push_back(std::move(event));
    transport.arrived.notify_all();
}

bool begins_with(std::span<const std::byte> bytes, std::span<const std::byte> prefix)
{
    return !prefix.empty() && bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Whether a probe from `from` is answered: not more often than TRANSPORT_ANSWERS_A_SECOND times a second.
bool may_answer(sTransport& transport, sNetAddress from)
{
    const auto now = std::chrono::steady_clock::now();
    const auto fresh = [&](const sAsker& asker) { return now - asker.since < std::chrono::seconds(1); };
    auto asker = std::ranges::find(transport.askers, from, &sAsker::address);
    if (asker != transport.askers.end() && !fresh(*asker))
        *asker = {.address = from, .since = now};
    if (asker == transport.askers.end()) {
        asker = std::ranges::find_if_not(transport.askers, fresh);
        if (asker != transport.askers.end())
            *asker = {.address = from, .since = now};
        else if (transport.askers.size() < TRANSPORT_ASKERS)
            asker = transport.askers.insert(transport.askers.end(), {.address = from, .since = now});
        else
            return false;
    }
    return asker->answered++ < TRANSPORT_ANSWERS_A_SECOND;
}

int intercept(ENetHost* host, ENetEvent*)
{
    sTransport& transport = *serviced;
    const std::span received(reinterpret_cast<const std::byte*>(host->receivedData), host->receivedDataLength);
    if (!begins_with(received, transport.magic))
        return 0;
    if (std::ranges::equal(received, transport.probe)) {
        if (!transport.answer.empty() && may_answer(transport, address_of(host->receivedAddress))) {
            const ENetBuffer buffer{.data = transport.answer.data(), .dataLength = transport.answer.size()};
            enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
        }
    } else if (transport.queued_datagrams < QUEUED_DATAGRAMS) {
        ++transport.queued_datagrams;
        queue_event(transport, {.kind = TransportEventKind::Datagram,
                                .from = address_of(host->receivedAddress),
                                .bytes = {received.begin(), received.end()}});
    }
    return 1;
}

void drop_peer(sTransport& transport, ENetPeer& peer)
{
    const u32 id = peer_id(peer);
    transport.peers.erase(id);
    transport.queued_bytes.erase(id);
    peer.data = nullptr;
    if (id)
        queue_event(transport, {.kind = TransportEventKind::Disconnected, .peer = id});
}

void take_packet(sTransport& transport, ENetPeer& peer, ENetPacket& packet)
{
    const u32 id = peer_id(peer);
    size_t& queued = transport.queued_bytes[id];
    if (queued + packet.dataLength > QUEUED_BYTES_A_PEER) {
        message_log("A peer sends faster than it is read: it is dropped");
        enet_peer_reset(&peer);
        drop_peer(transport, peer);
        return;
    }
    queued += packet.dataLength;
    const auto* data = reinterpret_cast<const std::byte*>(packet.data);
    queue_event(transport, {.kind = TransportEventKind::Received,
                            .peer = id,
                            .reliable = (packet.flags & ENET_PACKET_FLAG_RELIABLE) != 0,
                            .bytes = {data, data + packet.dataLength}});
}

void take_event(sTransport& transport, ENetEvent& event)
{
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        if (!event.peer->data)
            name_peer(transport, *event.peer);
        queue_event(transport, {.kind = TransportEventKind::Connected, .peer = peer_id(*event.peer)});
        break;
    case ENET_EVENT_TYPE_DISCONNECT: drop_peer(transport, *event.peer); break;
    case ENET_EVENT_TYPE_RECEIVE:
        if (event.peer->data)
            take_packet(transport, *event.peer, *event.packet);
        enet_packet_destroy(event.packet);
        break;
    case ENET_EVENT_TYPE_NONE: break;
    }
}

void serve(sTransport& transport)
{
    serviced = &transport;
    while (transport.running) {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        enet_socket_wait(transport.host->socket, &condition, SERVICE_WAIT_MS);
        std::lock_guard lock(transport.mutex);
        ENetEvent event;
        while (enet_host_service(transport.host, &event, 0) > 0)
            take_event(transport, event);
    }
}

// Each peer has what was sent to it last before it hears the goodbye, which may take some tries on a bad network; a
// peer that does not answer within the wait is left at once.
void part_from_peers(sTransport& transport)
{
    {
        std::lock_guard lock(transport.mutex);
        for (auto& [id, peer] : transport.peers)
            enet_peer_disconnect_later(peer, 0);
        enet_host_flush(transport.host);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(PARTING_WAIT_MS);
    for (;;) {
        {
            std::lock_guard lock(transport.mutex);
            std::erase_if(transport.peers,
                          [](const auto& entry) { return entry.second->state == ENET_PEER_STATE_DISCONNECTED; });
            if (transport.peers.empty() || std::chrono::steady_clock::now() >= until) {
                for (auto& [id, peer] : transport.peers)
                    enet_peer_disconnect_now(peer, 0);
                return;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(SERVICE_WAIT_MS));
    }
}

}  // namespace

sTransport* transport_open(const sTransportOptions& options)
{
    if (!enet_start())
        return nullptr;
    const ENetAddress address = enet_address_of(options.bind);
    ENetHost* host = enet_host_create(&address, options.peers, 1, 0, 0);
    if (!host) {
        enet_stop();
        return nullptr;
    }
    host->maximumPacketSize = options.largest_packet;
    if (options.links_a_address)
        host->duplicatePeers = options.links_a_address;
    host->maximumWaitingData = options.waiting_limit;
    host->intercept = intercept;
    if (options.broadcast)
        enet_socket_set_option(host->socket, ENET_SOCKOPT_BROADCAST, 1);
    auto* transport = new sTransport;
    transport->host = host;
    transport->options = options;
    transport->service = std::thread(serve, std::ref(*transport));
    return transport;
}

void transport_close(sTransport* transport)
{
    if (!transport)
        return;
    part_from_peers(*transport);
    transport->running = false;
    transport->service.join();
    enet_host_destroy(transport->host);
    delete transport;
    enet_stop();
}

sNetAddress transport_address(const sTransport& transport)
{
    return address_of(transport.host->address);
}

u32 transport_connect(sTransport& transport, sNetAddress address)
{
    std::lock_guard lock(transport.mutex);
    const ENetAddress to = enet_address_of(address);
    ENetPeer* peer = enet_host_connect(transport.host, &to, 1, 0);
    if (!peer)
        return 0;
    name_peer(transport, *peer);
    enet_host_flush(transport.host);
    return peer_id(*peer);
}

bool transport_send(sTransport& transport, u32 peer, std::span<const std::byte> bytes, bool reliable)
{
    std::lock_guard lock(transport.mutex);
    const auto found = transport.peers.find(peer);
    if (found == transport.peers.end() || bytes.size() > transport.options.largest_packet)
        return false;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet)
        return false;
    if (enet_peer_send(found->second, 0, packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void transport_drop(sTransport& transport, u32 peer)
{
    std::lock_guard lock(transport.mutex);
    const auto found = transport.peers.find(peer);
    if (found == transport.peers.end())
        return;
    ENetPeer* dropped = found->second;
    enet_host_flush(transport.host);  // a refusal sent just before still leaves
    enet_peer_disconnect_now(dropped, 0);
    drop_peer(transport, *dropped);
}

// A peer that drops its queues as it hears a goodbye would otherwise never read the last packet:
// enet_peer_disconnect_now overtakes it.
void transport_drop_after_sent(sTransport& transport, u32 peer)
{
    std::lock_guard lock(transport.mutex);
    const auto found = transport.peers.find(peer);
    if (found == transport.peers.end())
        return;
    ENetPeer* dropped = found->second;
    enet_peer_disconnect_later(dropped, 0);
    drop_peer(transport, *dropped);
}

std::optional<sTransportEvent> transport_poll(sTransport& transport)
{
    std::lock_guard lock(transport.mutex);
    if (transport.queue.empty())
        return std::nullopt;
    sTransportEvent event = std::move(transport.queue.front());
    transport.queue.pop_front();
    if (event.kind == TransportEventKind::Datagram)
        --transport.queued_datagrams;
    else if (event.kind == TransportEventKind::Received) {
        const auto queued = transport.queued_bytes.find(event.peer);
        if (queued != transport.queued_bytes.end())
            queued->second -= std::min(queued->second, event.bytes.size());
    }
    return event;
}

bool transport_wait(sTransport& transport, u32 ms)
{
    std::unique_lock lock(transport.mutex);
    return transport.arrived.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !transport.queue.empty(); });
}

void transport_set_discovery(sTransport& transport, std::span<const std::byte> magic, std::span<const std::byte> probe,
                             std::span<const std::byte> answer)
{
    std::lock_guard lock(transport.mutex);
    transport.magic.assign(magic.begin(), magic.end());
    transport.probe.assign(probe.begin(), probe.end());
    transport.answer.assign(answer.begin(), answer.end());
}

bool transport_send_datagram(sTransport& transport, sNetAddress to, std::span<const std::byte> bytes)
{
    std::lock_guard lock(transport.mutex);
    const ENetAddress address = enet_address_of(to);
    const ENetBuffer buffer{.data = const_cast<std::byte*>(bytes.data()), .dataLength = bytes.size()};
    return enet_socket_send(transport.host->socket, &address, &buffer, 1) == static_cast<int>(bytes.size());
}
