// A bad network between machines on the loopback: every datagram to one address goes through here, and some are lost,
// all are late by a varying time (so that they also overtake each other), and a few arrive twice.
#include "tests/Support/LossyRelay.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr size_t LARGEST_DATAGRAM = 65536;
constexpr int IDLE_WAIT_MS = 5;

u64 now_us()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

sockaddr_in socket_address(sNetAddress address)
{
    sockaddr_in out{};
    out.sin_family = AF_INET;
    out.sin_addr.s_addr = htonl(address.host);
    out.sin_port = htons(address.port);
    return out;
}

sNetAddress address_of(const sockaddr_in& address)
{
    return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

// A datagram socket on the loopback, on a port that the system picks.
int loopback_socket(u16* port)
{
    const int socket_fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_fd < 0)
        return -1;
    sockaddr_in address = socket_address({IP_LOOPBACK, 0});
    socklen_t length = sizeof(address);
    if (bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || getsockname(socket_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket_fd);
        return -1;
    }
    if (port)
        *port = ntohs(address.sin_port);
    return socket_fd;
}

}  // namespace

LossyRelay::LossyRelay(sNetAddress target, const sLinkFaults& faults)
    : target_(target), faults_(faults), random_(faults.seed)
{
    front_ = loopback_socket(&port_);
    thread_ = std::thread([this] { serve(); });
}

LossyRelay::~LossyRelay()
{
    running_ = false;
    thread_.join();
    for (const sMachine& machine : machines_)
        close(machine.socket);
    if (front_ >= 0)
        close(front_);
}

sNetAddress LossyRelay::address() const
{
    return {IP_LOOPBACK, port_};
}

std::map<u16, sRelayCount> LossyRelay::counts()
{
    std::lock_guard lock(mutex_);
    return counts_;
}

void LossyRelay::reset_counts()
{
    std::lock_guard lock(mutex_);
    counts_.clear();
}

void LossyRelay::serve()
{
    std::vector<pollfd> watched;
    while (running_) {
        watched.assign(1, {front_, POLLIN, 0});
        for (const sMachine& machine : machines_)
            watched.push_back({machine.socket, POLLIN, 0});
        int wait_ms = IDLE_WAIT_MS;
        if (!late_.empty()) {
            const u64 now = now_us();
            wait_ms = late_.front().due_us <= now
                          ? 0
                          : static_cast<int>(std::min<u64>((late_.front().due_us - now) / 1000, IDLE_WAIT_MS));
        }
        poll(watched.data(), watched.size(), wait_ms);
        for (const pollfd& entry : watched) {
            if (entry.revents & POLLIN)
                take(entry.fd, entry.fd == front_);
        }
        send_due(now_us());
    }
}

void LossyRelay::take(int from_socket, bool from_front)
{
    std::vector<std::byte> buffer(LARGEST_DATAGRAM);
    for (;;) {
        sockaddr_in from{};
        socklen_t length = sizeof(from);
        const ssize_t size =
            recvfrom(from_socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (size < 0)
            return;
        std::vector<std::byte> bytes(buffer.begin(), buffer.begin() + size);
        if (from_front)
            from_machine(address_of(from), std::move(bytes));
        else
            from_target(from_socket, address_of(from), std::move(bytes));
    }
}

// A machine's datagram goes on to the target from that machine's own socket, which its first datagram opens.
void LossyRelay::from_machine(sNetAddress sender, std::vector<std::byte> bytes)
{
    auto machine = std::ranges::find(machines_, sender, &sMachine::address);
    if (machine == machines_.end()) {
        const int own = loopback_socket(nullptr);
        if (own < 0)
            return;
        machines_.push_back({sender, own});
        machine = machines_.end() - 1;
    }
    {
        std::lock_guard lock(mutex_);
        sRelayCount& count = counts_[sender.port];
        count.out_bytes += bytes.size();
        ++count.out_datagrams;
    }
    pass(machine->socket, target_, std::move(bytes));
}

// The target's answer goes back to the machine whose socket it came to, unless the link is cut.
void LossyRelay::from_target(int from_socket, sNetAddress sender, std::vector<std::byte> bytes)
{
    const auto machine = std::ranges::find(machines_, from_socket, &sMachine::socket);
    if (machine == machines_.end() || sender != target_ || cut_)
        return;
    {
        std::lock_guard lock(mutex_);
        sRelayCount& count = counts_[machine->address.port];
        count.back_bytes += bytes.size();
        ++count.back_datagrams;
    }
    pass(front_, machine->address, std::move(bytes));
}

// Loses it, or keeps it back for a while, once or twice.
void LossyRelay::pass(int socket, sNetAddress to, std::vector<std::byte> bytes)
{
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (chance(random_) < faults_.lost) {
        ++lost_;
        return;
    }
    const int copies = chance(random_) < faults_.doubled ? 2 : 1;
    if (copies == 2)
        ++doubled_;
    std::uniform_int_distribution<i64> jitter(-i64{faults_.jitter_ms} * 1000, i64{faults_.jitter_ms} * 1000);
    const u64 order = ++arrivals_;
    for (int i = 0; i < copies; ++i) {
        const u64 due = now_us() + u64{faults_.delay_ms} * 1000 + jitter(random_);
        late_.push_back({due, order, socket, to, bytes});
        std::ranges::push_heap(late_, std::greater<>{});
    }
}

void LossyRelay::send_due(u64 now)
{
    while (!late_.empty() && late_.front().due_us <= now) {
        std::ranges::pop_heap(late_, std::greater<>{});
        const sLate& late = late_.back();
        u64& last = last_sent_[{late.socket, late.to.port}];
        if (late.order < last)
            ++overtaken_;
        last = std::max(last, late.order);
        const sockaddr_in to = socket_address(late.to);
        sendto(late.socket, late.bytes.data(), late.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof(to));
        late_.pop_back();
    }
}
