// The host's Go, a frame at a time, beside a client on a thread of the test's own whose word that its player is in the
// lobby comes late, as it does over a slow link: the game's set-up, which goes to the lobby, must still reach it.
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Network/Layer.h"
#include "Source/Network/Messages.h"
#include "Source/Network/Play.h"
#include "Source/Screens/Network/NetSession.h"
#include "tests/Support/FreshStart.h"
#include "tests/Support/Heap.h"
#include "tests/Support/LoopbackNet.h"

namespace {

using namespace std::chrono;

constexpr auto FRAME = milliseconds(10);
constexpr u32 WAITING_FOR_PLAYERS_STEP = net_step(NetHostStep::WaitForPlayers);

std::atomic<bool> setup_heard = false;

bool hear_setup(const sNetReceived&)
{
    setup_heard = true;
    return true;
}

// A client with a layer of its own: it joins and makes its player, and puts it in the lobby only when told to.
class LateClient {
public:
    explicit LateClient(const sNetConfig& config) : thread_([this, config] { serve(config); }) {}
    ~LateClient()
    {
        stopping_ = true;
        thread_.join();
    }

    bool has_player() const { return made_; }
    void enter_lobby() { entering_ = true; }

private:
    void serve(const sNetConfig& config)
    {
        net_configure(config);
        net_start(&NET_GAME_ID);
        net_register_message(NET_MSG_GAME_SETUP, static_cast<u32>(net_encode(sNetGameSetup{}).size()), hear_setup);
        sNetSessionEntry* session = join(*net_find_connection(NET_DEFAULT_CONNECTION));
        sNetPlayerEntry* me = session ? session->create_player("LATE", 0, {}) : nullptr;
        made_ = me != nullptr;
        for (bool entered = false; !stopping_; std::this_thread::sleep_for(milliseconds(1))) {
            if (me && entering_ && !std::exchange(entered, true))
                net_group_named(*session, "GUI")->add_player(*me);
            if (session && session->is_open())
                session->receive(nullptr, nullptr, 0);
        }
        while (net_tidyup()) {
        }
    }

    static sNetSessionEntry* join(sNetConnection& connection)
    {
        for (int tries = 0; tries < 50; ++tries) {
            for (sNetSessionEntry* s = connection.enum_sessions(0, 100, 0); s; s = connection.next_session(s)) {
                if (s->desc.name == "Go")
                    return s->join() ? s : nullptr;
            }
        }
        return nullptr;
    }

    std::atomic<bool> made_ = false, entering_ = false, stopping_ = false;
    std::thread thread_;
};

class HostGo : public HeapTest {
protected:
    void SetUp() override
    {
        settings_make_fresh();
        setup_heard = false;
        const sNetConfig config = loopback_net_config();
        net_configure(config);
        ASSERT_TRUE(net_session_setup());
        const sNetGuid* connection = net_find_session_by_name(NET_DEFAULT_CONNECTION);
        ASSERT_TRUE(connection);
        ASSERT_TRUE(net_host_session(*connection, "Go", "HOST", 8, {.type = NetGameType::Coop}));
        ASSERT_EQ(net_host_connect_step(), NetConnect::Connecting);
        client = std::make_unique<LateClient>(config);
    }
    void TearDown() override
    {
        client.reset();
        net_session_close();
        settings_make_fresh();
    }

    // Steps a frame at a time until `done` holds or the steps end, for at most `frames` frames.
    template <class Done>
    void step_until(Done done, int frames)
    {
        for (int i = 0; i < frames && !done(); ++i) {
            if (net_host_connect_step() != NetConnect::Connecting)
                return;
            std::this_thread::sleep_for(FRAME);
        }
    }

    std::unique_ptr<LateClient> client;
};

TEST_F(HostGo, WaitsForAPlayerWhoHasJoinedToReachTheLobbySoThatTheGameReachesItToo)
{
    step_until([&] { return client->has_player() && net_play.session->players.size() == 2; }, 1000);
    ASSERT_EQ(net_play.session->players.size(), 2u) << "the client's player is known to the host";
    net_play.steps.go = true;
    step_until([] { return false; }, 50);
    EXPECT_EQ(net_play.steps.index, WAITING_FOR_PLAYERS_STEP) << "the game began without the player on its way";
    client->enter_lobby();
    step_until([] { return setup_heard.load(); }, 500);
    for (const auto until = steady_clock::now() + seconds(5); !setup_heard && steady_clock::now() < until;)
        std::this_thread::sleep_for(FRAME);  // the steps may have gone on, and failed, without a world to load
    EXPECT_TRUE(setup_heard) << "the client never heard the game's set-up";
}

// A player who never reaches the lobby while its link stays up holds the Go no longer than the transport would take to
// give up on it.
TEST_F(HostGo, APlayerWhoNeverReachesTheLobbyHoldsTheGoForHalfAMinuteAtMost)
{
    step_until([&] { return client->has_player() && net_play.session->players.size() == 2; }, 1000);
    ASSERT_EQ(net_play.session->players.size(), 2u);
    const float frame_time = std::exchange(frame_clock.frame_time, 1.0f);  // a second a frame
    net_play.steps.go = true;
    step_until([] { return false; }, 20);
    EXPECT_EQ(net_play.steps.index, WAITING_FOR_PLAYERS_STEP) << "twenty seconds on";
    step_until([] { return net_play.steps.index != WAITING_FOR_PLAYERS_STEP; }, 20);
    frame_clock.frame_time = frame_time;
    EXPECT_NE(net_play.steps.index, WAITING_FOR_PLAYERS_STEP) << "the game goes on without the player";
}

}  // namespace
