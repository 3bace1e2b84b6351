// A client's connection steps, a frame at a time, against a host on a thread of the test's own: the search, the join
// and the making of the client's player go on over frames, so that a host that stops answering holds up no frame and
// the status's Cancel ends the wait at the next one. The host stays silent until the test has stepped the frames that
// it wants: a frame that waited for the host's answer would wait until the client gave up on the host, and fail.
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "SDK/Network/Layer.h"
#include "Source/Network/Play.h"
#include "Source/Screens/Network/NetSession.h"
#include "tests/Support/FreshStart.h"
#include "tests/Support/Heap.h"
#include "tests/Support/LoopbackNet.h"

namespace {

using namespace std::chrono;

constexpr auto FRAME = milliseconds(10);
constexpr u32 JOINING_STEP = net_step(NetClientStep::Join);

// A host with a layer of its own, which answers the first machine's join and then nothing more until it is told to.
class QuietHost {
public:
    explicit QuietHost(const sNetConfig& config) : thread_([this, config] { serve(config); })
    {
        while (!ready_)
            std::this_thread::yield();
    }
    ~QuietHost()
    {
        stopping_ = true;
        thread_.join();
    }

    void answer_again() { answering_ = true; }

private:
    static bool someone_joined(const sNetSessionEntry& session)
    {
        return std::ranges::any_of(session.live->peers, [](const auto& peer) { return peer.second.joined; });
    }

    void serve(const sNetConfig& config)
    {
        net_configure(config);
        net_start(&NET_GAME_ID);
        sNetSessionEntry* session = net_find_connection(NET_DEFAULT_CONNECTION)->host("Quiet", 8, {});
        sNetPlayerEntry* me = session->create_player("HOST", 0, {});
        for (const std::string_view name : NET_GROUP_NAMES)
            session->create_group(name, 0, {});
        net_group_named(*session, "GUI")->add_player(*me);
        ready_ = true;
        while (!stopping_) {
            if (answering_) {
                u32 count = 0;
                session->receive(nullptr, &count, 0);
                if (!fell_quiet_ && someone_joined(*session)) {
                    fell_quiet_ = true;
                    answering_ = false;
                }
            }
            std::this_thread::sleep_for(milliseconds(1));
        }
        session->release();
        while (net_tidyup()) {
        }
    }

    std::atomic<bool> ready_ = false, answering_ = true, stopping_ = false;
    bool fell_quiet_ = false;
    std::thread thread_;
};

class ClientJoin : public HeapTest {
protected:
    void SetUp() override
    {
        settings_make_fresh();
        const sNetConfig config = loopback_net_config();
        net_configure(config);
        host = std::make_unique<QuietHost>(config);
        ASSERT_TRUE(net_session_setup());
        const sNetGuid* connection = net_find_session_by_name(NET_DEFAULT_CONNECTION);
        ASSERT_TRUE(connection);
        ASSERT_TRUE(net_join_session(*connection, "Quiet", "CLIENT"));
    }
    void TearDown() override
    {
        net_session_close();
        host.reset();
        settings_make_fresh();
    }

    // Steps a frame at a time until `done` holds, for at most `frames` frames; what the last step answered.
    template <class Done>
    static NetConnect step_until(Done done, int frames)
    {
        NetConnect answer = NetConnect::Connecting;
        for (int i = 0; i < frames && answer == NetConnect::Connecting && !done(); ++i) {
            answer = net_client_connect_step();
            std::this_thread::sleep_for(FRAME);
        }
        return answer;
    }

    static bool waiting_for_player()
    {
        return net_play.session && net_play.session->creating_player() && !net_play.local;
    }

    std::unique_ptr<QuietHost> host;
};

TEST_F(ClientJoin, AHostThatNeverMakesThePlayerHoldsUpNoFrameAndCancelEndsTheWaitAtOnce)
{
    ASSERT_EQ(step_until(waiting_for_player, 1000), NetConnect::Connecting);
    ASSERT_TRUE(waiting_for_player()) << "the host joined the client and was asked for its player";
    EXPECT_EQ(step_until([] { return false; }, 100), NetConnect::Connecting) << "a frame waited for the host";
    EXPECT_EQ(net_play.steps.index, JOINING_STEP);
    EXPECT_TRUE(waiting_for_player());

    net_play.steps.cancel = true;
    EXPECT_EQ(net_client_connect_step(), NetConnect::Failed);
    EXPECT_FALSE(net_play.session->creating_player());
}

TEST_F(ClientJoin, AHostThatMakesThePlayerLateHasTheClientInItsLobbyOnceItDoes)
{
    ASSERT_EQ(step_until(waiting_for_player, 1000), NetConnect::Connecting);
    ASSERT_TRUE(waiting_for_player());
    step_until([] { return false; }, 50);
    host->answer_again();
    EXPECT_EQ(step_until([] { return net_play.steps.index > JOINING_STEP; }, 1000), NetConnect::Connecting);
    ASSERT_TRUE(net_play.local);
    EXPECT_EQ(net_play.local->name, "CLIENT");
    EXPECT_TRUE(net_play_group(NetAudience::Lobby)->has(*net_play.local));
}

}  // namespace
