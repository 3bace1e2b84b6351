// A bad network between machines on the loopback: every datagram to one address goes through here, and some are lost,
// all are late by a varying time (so that they also overtake each other), and a few arrive twice. Each machine that
// sends here gets a socket of its own towards the address, as behind a router, and its traffic is counted both ways.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "Platform/Net/Address.h"

struct sLinkFaults {
    double lost = 0.05;     // of the datagrams
    u32 delay_ms = 150;     // each is late by this
    u32 jitter_ms = 50;     // give or take up to this, evenly spread
    double doubled = 0.01;  // of the datagrams
    u32 seed = 1;
};

// Bytes and datagrams of one machine's traffic as they arrive here, before any is lost.
struct sRelayCount {
    u64 out_bytes = 0, out_datagrams = 0;    // from the machine towards the address
    u64 back_bytes = 0, back_datagrams = 0;  // from the address back to the machine
};

class LossyRelay {
public:
    LossyRelay(sNetAddress target, const sLinkFaults& faults);
    ~LossyRelay();
    LossyRelay(const LossyRelay&) = delete;
    LossyRelay& operator=(const LossyRelay&) = delete;

    // Where the machines send: 127.0.0.1 and this port.
    sNetAddress address() const;
    // By each machine's own port.
    std::map<u16, sRelayCount> counts();
    void reset_counts();
    // While cut, nothing from the address gets through: as a pulled plug on its side.
    void cut(bool cut) { cut_ = cut; }
    u64 lost() const { return lost_; }
    u64 doubled() const { return doubled_; }
    // Those that went on after one that had come in later.
    u64 overtaken() const { return overtaken_; }

private:
    struct sLate {
        u64 due_us;
        u64 order;  // of its arrival
        int socket;
        sNetAddress to;
        std::vector<std::byte> bytes;
        bool operator>(const sLate& other) const { return due_us > other.due_us; }
    };
    struct sMachine {
        sNetAddress address;
        int socket;  // towards the target
    };

    void serve();
    void take(int from_socket, bool from_front);
    void from_machine(sNetAddress sender, std::vector<std::byte> bytes);
    void from_target(int from_socket, sNetAddress sender, std::vector<std::byte> bytes);
    void pass(int socket, sNetAddress to, std::vector<std::byte> bytes);
    void send_due(u64 now_us);

    sNetAddress target_;
    sLinkFaults faults_;
    int front_ = -1;
    u16 port_ = 0;
    std::mt19937 random_;
    std::vector<sMachine> machines_;
    std::vector<sLate> late_;  // a heap, soonest first
    std::mutex mutex_;         // the counts
    std::map<u16, sRelayCount> counts_;
    u64 arrivals_ = 0;
    std::map<std::pair<int, u16>, u64> last_sent_;  // by socket and port: the order of the last that went on
    std::atomic<u64> lost_ = 0, doubled_ = 0, overtaken_ = 0;
    std::atomic<bool> running_ = true, cut_ = false;
    std::thread thread_;
};
