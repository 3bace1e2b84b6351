// A machine of a network test: a layer of its own on a thread of its own, which dispatches what arrives while the test
// waits, and notes every message and event that reaches it. Every socket is on the loopback.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Network/Records.h"

constexpr u16 TEST_MSG = 0x1001;  // u16 type, u32 number: 6 bytes
constexpr u32 TEST_MSG_SIZE = 6;
constexpr u16 REFUSING_MSG = 0x1002;       // its handler answers 0
constexpr u16 HEARD_SESSION_END = 0xFFFF;  // the session-end hook ran

struct sHeard {
    u16 type;
    u32 sender;  // 0 for an event
    u32 receiver;
    u32 number;  // a test message's; an event's player or group
    std::string text;
};

// The loopback's, with the short waits of a machine that the tests let fail soon.
sNetConfig test_net_config();
std::vector<std::byte> test_message(u32 number, u16 type = TEST_MSG);

class NetMachine {
public:
    NetMachine(const sNetConfig& config, const sNetGuid& application);
    ~NetMachine();

    // Runs on the machine's thread and answers what `work` answers.
    template <class Work>
    auto run(Work work) -> decltype(work())
    {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            post([&] { work(); });
        } else {
            std::optional<Result> result;
            post([&] { result = work(); });
            return *result;
        }
    }

    // What reached the machine so far, and waiting until `enough` says it is all there (at most `ms`).
    std::vector<sHeard> heard();
    bool wait_until(const std::function<bool(const std::vector<sHeard>&)>& enough, u32 ms = 3000);

    // These run on the machine's thread only: inside `run`.
    sNetConnection& connection();
    sNetSessionEntry* session();
    void note(sHeard heard);

private:
    void post(std::function<void()> work);
    void serve(sNetConfig config, sNetGuid application);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> work_;
    std::vector<sHeard> heard_;
    bool stopping_ = false;
    std::thread thread_;
};
