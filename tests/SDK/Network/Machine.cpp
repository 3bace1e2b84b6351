// A machine of a network test: a layer of its own on a thread of its own, which dispatches what arrives while the test
// waits, and notes every message and event that reaches it.
#include "tests/SDK/Network/Machine.h"

#include <chrono>

#include "tests/Support/LoopbackNet.h"

namespace {

thread_local NetMachine* this_machine = nullptr;

u32 id_of(const sNetPlayerEntry* player)
{
    return player ? player->id : 0;
}

bool note_message(const sNetReceived& received)
{
    ByteReader reader(received.message);
    const u16 type = reader.read<u16>();
    this_machine->note({type, id_of(received.sender), id_of(received.receiver), reader.read<u32>(), {}});
    return type != REFUSING_MSG;
}

bool note_event(const sNetReceived& received)
{
    const sNetEventData& event = *received.event;
    std::string text(event.text);
    if (received.type == NET_EVENT_PLAYER_DESTROYED) {
        // The record is still there for the game to see.
        const sNetPlayerEntry* player = net_find_player(*received.session, event.player);
        text = player ? player->name : "";
    }
    this_machine->note({received.type, id_of(received.sender), id_of(received.receiver),
                        received.type == NET_EVENT_TEXT ? event.group : event.player, text});
    return true;
}

void session_ended()
{
    this_machine->note({HEARD_SESSION_END, 0, 0, 0, {}});
}

}  // namespace

sNetConfig test_net_config()
{
    sNetConfig config = loopback_net_config();
    config.peer_timeout_ms = 2000;
    config.wait_ms = 3000;
    return config;
}

std::vector<std::byte> test_message(u32 number, u16 type)
{
    ByteWriter writer;
    writer.write<u16>(type);
    writer.write<u32>(number);
    return {writer.bytes().begin(), writer.bytes().end()};
}

NetMachine::NetMachine(const sNetConfig& config, const sNetGuid& application)
    : thread_([this, config, application] { serve(config, application); })
{
    run([] {});  // started
}

NetMachine::~NetMachine()
{
    run([] {
        while (net_tidyup()) {
        }
    });
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void NetMachine::post(std::function<void()> work)
{
    bool done = false;
    {
        std::lock_guard lock(mutex_);
        work_.push_back([&] {
            work();
            std::lock_guard inner(mutex_);
            done = true;
        });
    }
    changed_.notify_all();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done; });
}

void NetMachine::serve(sNetConfig config, sNetGuid application)
{
    this_machine = this;
    net_configure(config);
    net_start(&application);
    net_register_message(TEST_MSG, TEST_MSG_SIZE, note_message);
    net_register_message(REFUSING_MSG, TEST_MSG_SIZE, note_message);
    for (const u16 event : {NET_EVENT_TEXT, NET_EVENT_PLAYER_CREATED, NET_EVENT_PLAYER_DESTROYED,
                            NET_EVENT_SESSION_LOST, NET_EVENT_MEMBER_ADDED, NET_EVENT_PLAYER_DATA})
        net_register_message(event, 0, note_event);
    net_set_session_end_hook(session_ended);
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, std::chrono::milliseconds(1), [&] { return stopping_ || !work_.empty(); });
            if (stopping_ && work_.empty())
                return;
            if (!work_.empty()) {
                work = std::move(work_.front());
                work_.pop_front();
            }
        }
        if (work) {
            work();
            changed_.notify_all();
        } else if (sNetSessionEntry* open = net_get_current_session()) {
            u32 counter = 0;
            open->flush(true);
            open->receive(nullptr, &counter, 0);
        }
    }
}

std::vector<sHeard> NetMachine::heard()
{
    std::lock_guard lock(mutex_);
    return heard_;
}

bool NetMachine::wait_until(const std::function<bool(const std::vector<sHeard>&)>& enough, u32 ms)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return enough(heard_); });
}

void NetMachine::note(sHeard heard)
{
    {
        std::lock_guard lock(mutex_);
        heard_.push_back(std::move(heard));
    }
    changed_.notify_all();
}

sNetConnection& NetMachine::connection()
{
    return *net_find_connection(NET_DEFAULT_CONNECTION);
}

sNetSessionEntry* NetMachine::session()
{
    return net_get_current_session();
}
