// The link between machines: one UDP socket with reliable, ordered packets to each peer (ENet), kept alive by a
// service thread of its own while the main thread is busy. What arrives waits in a queue until the main thread polls.
// Beside the peers, the socket takes single datagrams of the discovery: a probe that the service thread answers at
// once, and the answers, which are queued like the packets.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Net/Address.h"

struct sTransport;

struct sTransportOptions {
    sNetAddress bind;
    size_t peers = 1;
    size_t links_a_address = 0;    // peers that one address may have at once, linked or on the way; 0 for any number
    u32 timeout_ms = 0;            // a peer that stays silent this long is dropped; 0 is the transport's own 5 to 30 s
    size_t largest_packet = 4096;  // a larger one is refused, and a peer that sends one is dropped
    size_t waiting_limit = 1 << 16;  // bytes of a peer's packets that may wait for their turn
    bool broadcast = false;          // whether datagrams may go to a broadcast address
};

enum class TransportEventKind { Connected, Disconnected, Received, Datagram };

struct sTransportEvent {
    TransportEventKind kind;
    u32 peer = 0;  // 0 for a datagram
    bool reliable = false;
    sNetAddress from;
    std::vector<std::byte> bytes;
};

// Null when the address is taken or the socket cannot be made.
sTransport* transport_open(const sTransportOptions& options);
// Tells every peer first, once it has what was sent to it, waiting a few seconds at most.
void transport_close(sTransport* transport);
sNetAddress transport_address(const sTransport& transport);

// The peer's number, never 0; Connected follows once it answers, Disconnected when it does not.
u32 transport_connect(sTransport& transport, sNetAddress address);
// Queued: the service thread sends it within a few milliseconds, in one datagram with whatever else waits for that
// peer, so that the main thread makes no system call for it.
bool transport_send(sTransport& transport, u32 peer, std::span<const std::byte> bytes, bool reliable);
// Disconnected follows; nothing more comes from the peer.
void transport_drop(sTransport& transport, u32 peer);
// The same, but the goodbye waits until the peer has taken what was sent to it, such as a refusal that says why, or
// until the time-out when it does not answer. Disconnected follows at once, as for transport_drop.
void transport_drop_after_sent(sTransport& transport, u32 peer);
std::optional<sTransportEvent> transport_poll(sTransport& transport);
// Waits until an event is queued, at most `ms` milliseconds. Answers whether one is.
bool transport_wait(sTransport& transport, u32 ms);

// The discovery. Datagrams that begin with `magic` never reach the peers: one equal to `probe` is answered with
// `answer` on the service thread (an empty answer answers nothing), any other is queued as a Datagram. Each address
// has at most TRANSPORT_ANSWERS_A_SECOND answers a second, and the transport keeps count of TRANSPORT_ASKERS addresses
// at once: while so many have asked within the last second, a new one is not answered.
constexpr u32 TRANSPORT_ANSWERS_A_SECOND = 4;
constexpr size_t TRANSPORT_ASKERS = 256;
void transport_set_discovery(sTransport& transport, std::span<const std::byte> magic, std::span<const std::byte> probe,
                             std::span<const std::byte> answer);
bool transport_send_datagram(sTransport& transport, sNetAddress to, std::span<const std::byte> bytes);
