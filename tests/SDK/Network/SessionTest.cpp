// Sessions between machines on the loopback: finding, joining, sending, groups, bad messages and leaving.
#include <atomic>
#include <chrono>
#include <limits>
#include <numeric>
#include <thread>

#include <gmock/gmock.h>

#include "Platform/Net/Transport.h"
#include "SDK/Network/Layer.h"
#include "tests/SDK/Network/Machine.h"
#include "tests/Support/LoopbackNet.h"
#include "tests/Support/LossyRelay.h"

namespace {

using namespace std::chrono;
using testing::ElementsAre;

const std::array<u32, 4> WORDS = {1, 2, 1, 0};

struct Lan {
    sNetGuid application = net_random_guid();
    sNetConfig config = test_net_config();

    std::unique_ptr<NetMachine> machine() { return std::make_unique<NetMachine>(config, application); }
};

// Hosts a session with a player in three groups, as a lobby would.
sNetPlayerEntry* host_with_player(NetMachine& machine, std::string_view session, std::string_view player)
{
    return machine.run([&]() -> sNetPlayerEntry* {
        sNetSessionEntry* hosted = machine.connection().host(session, 8, WORDS);
        if (!hosted)
            return nullptr;
        hosted->release();  // the connection's list keeps it while it is open
        sNetPlayerEntry* me = hosted->create_player(player, 0, {});
        for (const char* name : {"GUI", "CON", "GAME"})
            hosted->create_group(name, 0, {});
        return me && net_group_named(*hosted, "GUI")->add_player(*me) ? me : nullptr;
    });
}

sNetSessionEntry* find_session(NetMachine& machine, std::string_view name, u32 flags = 0)
{
    return machine.run([&]() -> sNetSessionEntry* {
        for (sNetSessionEntry* s = machine.connection().enum_sessions(0, 200, flags); s;
             s = machine.connection().next_session(s)) {
            if (s->desc.name == name)
                return s;
        }
        return nullptr;
    });
}

// Joins the session of that name and makes a player in the group "GUI".
sNetPlayerEntry* join_with_player(NetMachine& machine, std::string_view session, std::string_view player)
{
    sNetSessionEntry* found = find_session(machine, session);
    return machine.run([&]() -> sNetPlayerEntry* {
        if (!found || !found->join())
            return nullptr;
        sNetPlayerEntry* me = found->create_player(player, 0, {});
        sNetGroup* gui = net_group_named(*found, "GUI");
        return me && gui && gui->add_player(*me) ? me : nullptr;
    });
}

std::vector<std::string> names_of(sNetSessionEntry& session)
{
    std::vector<std::string> names;
    for (sNetPlayerEntry* p = session.next_player(nullptr); p; p = session.next_player(p))
        names.push_back(p->name);
    return names;
}

std::vector<std::string> member_names(sNetSessionEntry& session, std::string_view group)
{
    std::vector<std::string> names;
    for (sNetGroup* g = session.next_group(nullptr); g; g = session.next_group(g)) {
        if (g->name == group) {
            for (sNetPlayerEntry* p = g->next_player(nullptr); p; p = g->next_player(p))
                names.push_back(p->name);
        }
    }
    std::ranges::sort(names);
    return names;
}

auto count_of(u16 type, size_t wanted)
{
    return [=](const std::vector<sHeard>& heard) {
        return static_cast<size_t>(std::ranges::count(heard, type, &sHeard::type)) >= wanted;
    };
}

std::vector<u32> numbers_from(const std::vector<sHeard>& heard, u32 sender)
{
    std::vector<u32> numbers;
    for (const sHeard& h : heard) {
        if (h.type == TEST_MSG && h.sender == sender)
            numbers.push_back(h.number);
    }
    return numbers;
}

TEST(NetSession, IsFoundBeforeJoiningAndKnownWholeAfter)
{
    Lan lan;
    auto host = lan.machine();
    auto client = lan.machine();
    sNetPlayerEntry* anna = host_with_player(*host, "Alpha", "ANNA");
    ASSERT_TRUE(anna);
    host->run([&] { return anna->set_data(bytes_of("step 3")); });

    // Found by a search that waits, which is over once it answers, and by one that does not, which lists the session
    // as its answer comes, before the search ends.
    sNetSessionEntry* found = find_session(*client, "Alpha");
    ASSERT_TRUE(found);
    client->run([&] {
        EXPECT_EQ(client->connection().search_ends, 0u) << "the search that waits went on after it answered";
        EXPECT_EQ(found->desc.max_players, 8u);
        EXPECT_EQ(found->desc.current_players, 1u);
        EXPECT_EQ(found->desc.user, WORDS);
        EXPECT_FALSE(found->closed_to_new_players());
        EXPECT_THAT(names_of(*found), ElementsAre("ANNA"));
    });
    auto other = lan.machine();
    const bool listed = other->run([&] {
        sNetConnection& connection = other->connection();
        connection.enum_sessions(0, 3000, NET_SEARCH_ASYNC);
        while (connection.search_ends) {  // which the last look ends once the search's time is up
            if (connection.next_session(nullptr))
                return true;
        }
        return false;
    });
    EXPECT_TRUE(listed) << "an asynchronous search lists the session only once it ends";

    // Joined, the players, groups, members and data are known at once.
    sNetPlayerEntry* boris = join_with_player(*client, "Alpha", "BORIS");
    ASSERT_TRUE(boris);
    client->run([&] {
        sNetSessionEntry& joined = *boris->session;
        EXPECT_THAT(names_of(joined), ElementsAre("ANNA", "BORIS"));
        EXPECT_THAT(member_names(joined, "GUI"), ElementsAre("ANNA", "BORIS"));
        sNetPlayerEntry* seen = net_find_player(joined, anna->id);
        u32 size = 0;
        const std::byte* data = seen->get_data(&size);
        EXPECT_EQ(text_of({data, size}), "step 3");
        EXPECT_NE(boris->id, 0u);
        EXPECT_NE(boris->id, anna->id);
        // The setter's own copy is the new data at once.
        EXPECT_TRUE(boris->set_data(bytes_of("step 4")));
        EXPECT_EQ(text_of({boris->get_data(&size), size}), "step 4");
    });
    EXPECT_TRUE(host->wait_until(count_of(NET_EVENT_PLAYER_DATA, 1)));
    host->run([&] {
        sNetSessionEntry& hosted = *anna->session;
        EXPECT_THAT(names_of(hosted), ElementsAre("ANNA", "BORIS"));
        EXPECT_THAT(member_names(hosted, "GUI"), ElementsAre("ANNA", "BORIS"));
        u32 size = 0;
        const std::byte* data = net_find_player(hosted, boris->id)->get_data(&size);
        EXPECT_EQ(text_of({data, size}), "step 4");
    });
}

// A player joins the game that the last search listed while the next search, which has not heard it (its answer lost
// on the way), ends: the join goes on and the session stays listed.
TEST(NetSession, IsJoinedWhileASearchThatMissedItEnds)
{
    constexpr u32 SEARCH_MS = 50;
    Lan lan;
    auto host = lan.machine();
    auto client = lan.machine();
    ASSERT_TRUE(host_with_player(*host, "Alpha", "ANNA"));
    sNetSessionEntry* found = find_session(*client, "Alpha");
    ASSERT_TRUE(found);
    const bool joined = client->run([&] {
        sNetConfig elsewhere = net_config();
        elsewhere.first_port = static_cast<u16>(elsewhere.first_port + elsewhere.port_count);  // where no host is
        net_configure(elsewhere);
        client->connection().enum_sessions(0, SEARCH_MS, NET_SEARCH_ASYNC);
        std::this_thread::sleep_for(milliseconds(2 * SEARCH_MS));  // the join's first wait ends the search
        return found->join();
    });
    ASSERT_TRUE(joined);
    client->run([&] {
        EXPECT_THAT(client->connection().sessions, testing::Contains(found));
        EXPECT_TRUE(found->is_open());
        EXPECT_THAT(names_of(*found), ElementsAre("ANNA"));
        EXPECT_TRUE(found->create_player("BORIS", 0, {}));
    });
}

// A host that answers late is still joined, with the game's own wait: one that is busy answers at its next frame,
// seconds later, and over a link whose way back is cut for a while the handshake is sent again until it gets through.
// One that has gone fails the join once the link is lost, long before that wait is over.
struct LateHost : testing::Test {
    static constexpr auto LATE = seconds(8);  // as late as a join over a bad network has been seen to be

    Lan lan;
    std::unique_ptr<NetMachine> host, client;
    sNetSessionEntry* found = nullptr;

    void SetUp() override { lan.config.wait_ms = sNetConfig{}.wait_ms; }

    // The host's session found by the client; through a relay to the host, when there is one.
    void meet(std::unique_ptr<LossyRelay>* relay = nullptr)
    {
        host = lan.machine();
        sNetPlayerEntry* anna = host_with_player(*host, "Late", "ANNA");
        ASSERT_TRUE(anna);
        sNetConfig config = lan.config;
        if (relay) {
            *relay =
                std::make_unique<LossyRelay>(host->run([&] { return transport_address(*anna->session->live->link); }),
                                             sLinkFaults{.lost = 0.0, .delay_ms = 0, .jitter_ms = 0, .doubled = 0.0});
            config.search_hosts.clear();
            config.search_addresses = {(*relay)->address()};
        }
        client = std::make_unique<NetMachine>(config, lan.application);
        found = find_session(*client, "Late");
        ASSERT_TRUE(found);
    }

    // Keeps the host's machine in one long frame from now on, in which it answers nobody; `host_busy` holds until that
    // frame ends.
    void keep_host_busy(std::thread& busy, steady_clock::duration how_long)
    {
        std::atomic<bool> begun = false;
        busy = std::thread([&, how_long] {
            host->run([&] {
                host_busy = true;
                begun = true;
                std::this_thread::sleep_for(how_long);
                host_busy = false;
            });
        });
        while (!begun)  // the join begins once the host's frame has
            std::this_thread::yield();
    }

    std::atomic<bool> host_busy = false;

    // A join polled once a frame, as the game's connection steps poll it, for at most `frames` frames: the frames that
    // went by while it waited, and where it stands.
    std::pair<int, NetJoin> poll_join(int frames)
    {
        return client->run([&]() -> std::pair<int, NetJoin> {
            if (!found->join_begin())
                return {0, NetJoin::Failed};
            int waited = 0;
            NetJoin result = found->join_poll();
            while (result == NetJoin::Waiting && waited < frames) {
                ++waited;
                std::this_thread::sleep_for(FRAME);
                result = found->join_poll();
            }
            return {waited, result};
        });
    }

    // A player's creation polled once a frame, each frame on its own, so that the machine dispatches what arrives
    // between them as a game does: the frames that went by while it waited, and the player once made.
    std::pair<int, sNetPlayerEntry*> poll_creation(int frames)
    {
        if (!client->run([&] { return found->create_player_begin("BORIS", 0, {}); }))
            return {0, nullptr};
        int waited = 0;
        for (;;) {
            const auto [made, waiting] = client->run([&] {
                return std::pair{found->create_player_poll(), found->creating_player()};
            });
            if (made || !waiting || waited == frames)
                return {waited, made};
            ++waited;
            std::this_thread::sleep_for(FRAME);
        }
    }

    static constexpr auto FRAME = milliseconds(10);

    // The join and a player made in it.
    bool join()
    {
        return client->run([&] { return found->join() && found->create_player("BORIS", 0, {}); });
    }
};

TEST_F(LateHost, ThatIsBusyIsJoinedOnceItAnswers)
{
    ASSERT_NO_FATAL_FAILURE(meet());
    std::thread busy;
    keep_host_busy(busy, LATE);
    const bool joined = join();
    const bool answered = !host_busy;
    busy.join();
    EXPECT_TRUE(joined);
    EXPECT_TRUE(answered) << "joined before the host could answer";
}

// A join polled once a frame lets the frames go on while the host says nothing: the game keeps drawing its status and
// hearing Cancel. The join still ends once the host answers, and a cancelled one leaves nothing behind.
TEST_F(LateHost, ThatIsBusyLetsAPolledJoinsFramesGoOnUntilItAnswers)
{
    ASSERT_NO_FATAL_FAILURE(meet());
    std::thread busy;
    keep_host_busy(busy, LATE);
    const auto [frames, result] = poll_join(std::numeric_limits<int>::max());
    const bool answered = !host_busy;
    busy.join();
    EXPECT_EQ(result, NetJoin::Joined);
    EXPECT_TRUE(answered) << "joined before the host could answer";
    EXPECT_GT(frames, LATE / FRAME / 4) << "the frames stopped while the join waited";
    EXPECT_TRUE(client->run([&] { return found->create_player("BORIS", 0, {}) != nullptr; }));
}

TEST_F(LateHost, ThatIsBusyCanBeGivenUpOnInTheMiddleOfAPolledJoin)
{
    ASSERT_NO_FATAL_FAILURE(meet());
    std::thread busy;
    keep_host_busy(busy, seconds(2));
    const auto [frames, result] = poll_join(20);
    EXPECT_EQ(result, NetJoin::Waiting);
    EXPECT_EQ(frames, 20);
    client->run([&] {
        found->join_cancel();
        EXPECT_FALSE(found->joining());
        EXPECT_FALSE(found->is_open());
        EXPECT_EQ(net_get_current_session(), nullptr);
    });
    busy.join();
    EXPECT_TRUE(join()) << "a cancelled join kept the session from being joined again";
}

// The same for the player that a client makes once it has joined: the frames go on while the host says nothing, the
// player comes once the host answers, and a creation given up leaves no player behind when the answer comes after all.
TEST_F(LateHost, ThatIsBusyLetsAPolledPlayersCreationsFramesGoOnUntilItAnswers)
{
    ASSERT_NO_FATAL_FAILURE(meet());
    ASSERT_TRUE(client->run([&] { return found->join(); }));
    std::thread busy;
    keep_host_busy(busy, seconds(3));
    const auto [frames, made] = poll_creation(std::numeric_limits<int>::max());
    const bool answered = !host_busy;
    busy.join();
    ASSERT_TRUE(made);
    EXPECT_TRUE(answered) << "made before the host could answer";
    EXPECT_GT(frames, seconds(3) / FRAME / 4) << "the frames stopped while the creation waited";
    client->run([&] {
        EXPECT_EQ(found->find_local_player(), made);
        EXPECT_THAT(names_of(*found), ElementsAre("ANNA", "BORIS"));
    });
}

TEST_F(LateHost, ThatIsBusyCanBeGivenUpOnInTheMiddleOfAPlayersCreation)
{
    ASSERT_NO_FATAL_FAILURE(meet());
    ASSERT_TRUE(client->run([&] { return found->join(); }));
    std::thread busy;
    keep_host_busy(busy, seconds(2));
    const auto [frames, made] = poll_creation(20);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(frames, 20);
    client->run([&] {
        EXPECT_TRUE(found->creating_player());
        found->create_player_cancel();
        EXPECT_FALSE(found->creating_player());
        EXPECT_EQ(found->create_player_poll(), nullptr);
    });
    busy.join();
    // The host makes the player that was asked for and tells this machine, which drops it: the answer to the next
    // creation comes after it on the same guaranteed link.
    ASSERT_TRUE(host->wait_until(count_of(NET_EVENT_PLAYER_CREATED, 1)));
    sNetPlayerEntry* again = client->run([&] { return found->create_player("CARL", 0, {}); });
    ASSERT_TRUE(again);
    client->run([&] {
        EXPECT_EQ(found->find_local_player(), again);
        EXPECT_THAT(names_of(*found), ElementsAre("ANNA", "CARL")) << "a creation given up still made a player here";
    });
}

TEST_F(LateHost, BehindALinkCutForAWhileIsJoinedOnceTheHandshakeGetsThrough)
{
    lan.config.peer_timeout_ms = 0;  // the transport's own, as in the game
    std::unique_ptr<LossyRelay> relay;
    ASSERT_NO_FATAL_FAILURE(meet(&relay));
    relay->cut(true);
    std::atomic<bool> mended = false;
    std::thread mend([&] {
        std::this_thread::sleep_for(LATE - seconds(2));
        mended = true;
        relay->cut(false);
    });
    const bool joined = join();
    const bool after_the_mend = mended;
    mend.join();
    EXPECT_TRUE(joined);
    EXPECT_TRUE(after_the_mend) << "joined while the link was cut";
}

// The join's own wait outlasts the test, so that only the loss of the link can end it.
TEST_F(LateHost, ThatHasGoneFailsTheJoinWhenTheLinkIsLost)
{
    lan.config.wait_ms = 3600 * 1000;
    ASSERT_NO_FATAL_FAILURE(meet());
    host.reset();
    EXPECT_FALSE(join()) << "by the link's time-out (" << lan.config.peer_timeout_ms << " ms)";
}

// Three machines, each with a player in "GAME": who gets what, and in which order.
struct Table : testing::Test {
    Lan lan;
    std::unique_ptr<NetMachine> a = lan.machine(), b = lan.machine(), c = lan.machine();
    sNetPlayerEntry *anna = nullptr, *boris = nullptr, *clara = nullptr;

    void SetUp() override
    {
        anna = host_with_player(*a, "Table", "ANNA");
        boris = join_with_player(*b, "Table", "BORIS");
        clara = join_with_player(*c, "Table", "CLARA");
        ASSERT_TRUE(anna && boris && clara);
        for (auto [machine, player] : {std::pair{a.get(), anna}, {b.get(), boris}, {c.get(), clara}})
            ASSERT_TRUE(machine->run([&] { return game_group(*player)->add_player(*player); }));
        ASSERT_TRUE(b->wait_until(count_of(NET_EVENT_MEMBER_ADDED, 3)));  // CLARA in GUI, the others in GAME
        ASSERT_TRUE(c->wait_until(count_of(NET_EVENT_MEMBER_ADDED, 2)));
    }

    static sNetGroup* game_group(sNetPlayerEntry& player) { return net_group_named(*player.session, "GAME"); }
};

TEST_F(Table, SendsReachTheirPlayersAndNeverTheSender)
{
    b->run([&] {
        sNetSessionEntry& s = *boris->session;
        // Each buffer of packed messages goes out at a flush of its own: flushing after each keeps their order.
        EXPECT_TRUE(boris->send(*net_find_player(s, clara->id), test_message(1), NET_SEND_GUARANTEED));
        EXPECT_TRUE(boris->send_group(*game_group(*boris), test_message(2), NET_SEND_GUARANTEED));
        EXPECT_TRUE(s.flush(true));
        EXPECT_TRUE(boris->send_all(test_message(3), NET_SEND_GUARANTEED));
        EXPECT_TRUE(s.flush(true));
    });
    a->run([&] {
        EXPECT_TRUE(anna->send(*net_find_player(*anna->session, boris->id), test_message(4), NET_SEND_GUARANTEED));
        EXPECT_TRUE(anna->send_group(*game_group(*anna), test_message(5), NET_SEND_GUARANTEED));
        EXPECT_TRUE(anna->session->flush(true));
    });
    ASSERT_TRUE(a->wait_until(count_of(TEST_MSG, 2)));
    ASSERT_TRUE(b->wait_until(count_of(TEST_MSG, 2)));
    ASSERT_TRUE(c->wait_until(count_of(TEST_MSG, 4)));
    std::this_thread::sleep_for(milliseconds(100));  // time for a copy that should not come
    EXPECT_THAT(numbers_from(a->heard(), boris->id), ElementsAre(2, 3));
    EXPECT_THAT(numbers_from(c->heard(), boris->id), ElementsAre(1, 2, 3));
    EXPECT_THAT(numbers_from(b->heard(), anna->id), ElementsAre(4, 5));
    EXPECT_THAT(numbers_from(c->heard(), anna->id), ElementsAre(5));
    EXPECT_THAT(numbers_from(a->heard(), anna->id), ElementsAre());
    EXPECT_THAT(numbers_from(b->heard(), boris->id), ElementsAre());
    for (const sHeard& heard : c->heard()) {
        if (heard.type == TEST_MSG) {
            EXPECT_EQ(heard.receiver, clara->id);
        }
    }
}

TEST_F(Table, GuaranteedMessagesArriveOnceAndInOrder)
{
    constexpr u32 COUNT = 600;
    b->run([&] {
        sNetGroup& game = *game_group(*boris);
        sNetPlayerEntry& to_clara = *net_find_player(*boris->session, clara->id);
        for (u32 i = 0; i < COUNT; ++i) {
            // Packed for the group, alone for the player: the receiver sees one order either way.
            if (i % 3 == 0)
                EXPECT_TRUE(boris->send(to_clara, test_message(i), NET_SEND_GUARANTEED));
            else
                EXPECT_TRUE(boris->send_group(game, test_message(i), NET_SEND_GUARANTEED));
            EXPECT_TRUE(game.flush(false));
        }
    });
    ASSERT_TRUE(c->wait_until(count_of(TEST_MSG, COUNT), 10000));
    std::vector<u32> expected(COUNT);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(numbers_from(c->heard(), boris->id), expected);
}

TEST_F(Table, TextReachesTheGroupWithItsGroup)
{
    const u32 gui = b->run([&] {
        for (sNetGroup* g = boris->session->next_group(nullptr); g; g = boris->session->next_group(g)) {
            if (g->name == "GUI") {
                boris->send_group(*g, bytes_of(std::string_view("Hello\0", 6)), NET_SEND_CHAT);
                return g->id;
            }
        }
        return 0u;
    });
    ASSERT_TRUE(a->wait_until(count_of(NET_EVENT_TEXT, 1)));
    ASSERT_TRUE(c->wait_until(count_of(NET_EVENT_TEXT, 1)));
    for (NetMachine* machine : {a.get(), c.get()}) {
        const auto heard = machine->heard();
        const auto text = std::ranges::find(heard, NET_EVENT_TEXT, &sHeard::type);
        EXPECT_EQ(text->text, "Hello");
        EXPECT_EQ(text->sender, boris->id);
        EXPECT_EQ(text->number, gui);
    }
}

TEST_F(Table, BadMessagesFromAPeerAreDroppedAndTheRestArrives)
{
    constexpr u16 UNREGISTERED = 0x1ff0;
    ByteWriter container, ended;  // the second ends at the type that nobody registered
    container.write<u16>(NET_MSG_CONTAINER);
    for (const auto& message : {test_message(10), test_message(11, REFUSING_MSG), test_message(12)}) {
        container.write<u32>(0);
        container.append(message);
    }
    ended.write<u16>(NET_MSG_CONTAINER);
    for (const auto& message : {test_message(15), test_message(16, UNREGISTERED), test_message(17)}) {
        ended.write<u32>(0);
        ended.append(message);
    }
    const std::vector<std::byte> destroy_anna = [&] {
        ByteWriter event;
        event.write<u16>(NET_EVENT_PLAYER_DESTROYED);
        event.write<u32>(anna->id);
        return std::vector<std::byte>(event.bytes().begin(), event.bytes().end());
    }();
    std::vector<std::byte> short_message = test_message(13);
    short_message.pop_back();
    const std::vector<std::byte> unterminated = [] {
        ByteWriter text;
        text.write<u16>(NET_EVENT_TEXT);
        text.write<u32>(0);
        text.write<u32>(0);
        text.write<u16>(3);
        text.append(bytes_of("abc"));
        return std::vector<std::byte>(text.bytes().begin(), text.bytes().end());
    }();
    b->run([&] {
        boris->session->set_pack_mode(0);  // each goes alone
        for (const auto& bad : {destroy_anna, short_message, unterminated, test_message(18, UNREGISTERED)})
            EXPECT_TRUE(boris->send_all(bad, NET_SEND_GUARANTEED));
        EXPECT_TRUE(boris->send_all({container.bytes().begin(), container.bytes().end()}, NET_SEND_GUARANTEED));
        EXPECT_TRUE(boris->send_all({ended.bytes().begin(), ended.bytes().end()}, NET_SEND_GUARANTEED));
        EXPECT_TRUE(boris->send_all(test_message(14), NET_SEND_GUARANTEED));
        boris->session->flush(true);
    });
    for (NetMachine* machine : {a.get(), c.get()}) {
        ASSERT_TRUE(machine->wait_until([&](const auto& heard) { return numbers_from(heard, boris->id).size() >= 4; }));
        EXPECT_THAT(numbers_from(machine->heard(), boris->id), ElementsAre(10, 12, 15, 14));
        EXPECT_EQ(std::ranges::count(machine->heard(), REFUSING_MSG, &sHeard::type), 1)
            << "a handler's 0 goes on with the next item";
        EXPECT_EQ(std::ranges::count(machine->heard(), NET_EVENT_PLAYER_DESTROYED, &sHeard::type), 0);
        EXPECT_EQ(std::ranges::count(machine->heard(), NET_EVENT_TEXT, &sHeard::type), 0);
    }
    EXPECT_TRUE(c->run([&] { return net_find_player(*clara->session, anna->id) != nullptr; }));
}

bool refuse_departure(const sNetReceived&)
{
    return false;
}

TEST_F(Table, AClientThatLeavesIsGoneEverywhere)
{
    c->run([] { net_register_message(NET_EVENT_PLAYER_DESTROYED, 0, refuse_departure); });
    const u32 boris_id = boris->id;
    b->run([&] { return boris->session->close(); });
    ASSERT_TRUE(a->wait_until(count_of(NET_EVENT_PLAYER_DESTROYED, 1)));
    const auto heard = a->heard();
    const auto gone = std::ranges::find(heard, NET_EVENT_PLAYER_DESTROYED, &sHeard::type);
    EXPECT_EQ(gone->number, boris_id);
    EXPECT_EQ(gone->text, "BORIS") << "the game hears of it while the record is there";
    a->run([&] { EXPECT_THAT(names_of(*anna->session), ElementsAre("ANNA", "CLARA")); });
    // Though the game's handler answers 0, the layer drops the player.
    bool dropped = false;
    for (int tries = 0; tries < 300 && !dropped; ++tries) {
        dropped = c->run([&] { return net_find_player(*clara->session, boris_id) == nullptr; });
        std::this_thread::sleep_for(milliseconds(10));
    }
    EXPECT_TRUE(dropped);
}

TEST_F(Table, LosingTheHostEndsTheSessionOnEveryClient)
{
    a->run([&] { return anna->session->close(); });
    for (NetMachine* machine : {b.get(), c.get()}) {
        ASSERT_TRUE(machine->wait_until(count_of(HEARD_SESSION_END, 1)));
        const auto heard = machine->heard();
        EXPECT_EQ(std::ranges::count(heard, HEARD_SESSION_END, &sHeard::type), 1);
        EXPECT_LT(std::ranges::find(heard, NET_EVENT_SESSION_LOST, &sHeard::type),
                  std::ranges::find(heard, HEARD_SESSION_END, &sHeard::type))
            << "the hook runs after the game's handler";
        machine->run([&] {
            sNetSessionEntry* lost = machine->session();
            ASSERT_TRUE(lost);
            EXPECT_TRUE(lost->is_open());
            EXPECT_FALSE(lost->valid());
            EXPECT_EQ(lost->next_player(nullptr), nullptr);
            EXPECT_EQ(lost->next_group(nullptr), nullptr);
            EXPECT_TRUE(lost->close());
        });
    }
}

constexpr u16 CLOSING_MSG = 0x1003;  // its handler closes the session, as a game's end may

struct sClosingSeen {
    u32 number, sender, receiver;
    bool operator==(const sClosingSeen&) const = default;
};
thread_local std::vector<sClosingSeen> closing_seen;

bool close_on_message(const sNetReceived& received)
{
    ByteReader reader(received.message.subspan(NET_MSG_TYPE_SIZE));
    closing_seen.push_back({reader.read<u32>(), received.sender->id, received.receiver->id});
    if (net_get_current_session() == received.session)
        received.session->close();
    return true;
}

// A handler that closes the session drops its players, but the rest of their container still comes from and goes to
// them: the dispatch holds them to its end.
TEST(NetSession, AContainersPlayersOutliveAHandlerThatClosesTheSession)
{
    NetMachine machine(test_net_config(), net_random_guid());
    machine.run([&] {
        net_register_message(CLOSING_MSG, TEST_MSG_SIZE, close_on_message);
        sNetSessionEntry* session = machine.connection().host("Shut", 8, WORDS);
        ASSERT_TRUE(session);
        sNetPlayerEntry* anna = session->create_player("ANNA", 0, {});
        sNetPlayerEntry* boris = session->create_player("BORIS", 0, {});
        ASSERT_TRUE(anna && boris && boris->set_pack_mode(NET_PACK_ON));
        const u32 from = anna->id, to = boris->id;
        for (const u32 number : {1, 2})
            EXPECT_TRUE(anna->send(*boris, test_message(number, CLOSING_MSG), NET_SEND_GUARANTEED));
        EXPECT_TRUE(session->flush(true));
        EXPECT_TRUE(session->receive(nullptr, nullptr, 0));
        EXPECT_EQ(net_get_current_session(), nullptr);
        EXPECT_THAT(closing_seen, ElementsAre(sClosingSeen{1, from, to}, sClosingSeen{2, from, to}));
        session->release();  // the host's own reference: the list let go when it closed
    });
}

// A host, a machine that joined it early, and one that comes late, after the host has changed what it takes.
struct Refusals : testing::Test {
    Lan lan;
    std::unique_ptr<NetMachine> host = lan.machine(), early = lan.machine(), late = lan.machine();
    sNetPlayerEntry* anna = nullptr;
    sNetSessionEntry* joined = nullptr;

    void SetUp() override
    {
        anna = host_with_player(*host, "Shut", "ANNA");
        ASSERT_TRUE(anna);
        joined = find_session(*early, "Shut");
        ASSERT_TRUE(joined && early->run([&] { return joined->join(); }));
    }

    // The late machine's search for available sessions leaves the host's out; a search for all lists it.
    sNetSessionEntry* listed_late()
    {
        EXPECT_FALSE(find_session(*late, "Shut")) << "a search for available sessions leaves it out";
        return find_session(*late, "Shut", NET_SEARCH_ALL);
    }

    // The early machine's new player is refused for the reason given.
    void expect_new_player_refused(NetRefusal reason)
    {
        early->run([&] {
            EXPECT_EQ(joined->create_player("BORIS", 0, {}), nullptr);
            EXPECT_EQ(engine_last_error, NET_ERR_PLAYER_FAILED);
            EXPECT_EQ(joined->refusal, reason);
        });
    }
};

TEST_F(Refusals, ClosedToNewPlayersRefusesJoinsAndNewPlayers)
{
    ASSERT_TRUE(host->run([&] { return anna->session->allow_new_players(false); }));
    sNetSessionEntry* listed = listed_late();
    ASSERT_TRUE(listed);
    late->run([&] {
        EXPECT_TRUE(listed->closed_to_new_players());
        EXPECT_FALSE(listed->join());
        EXPECT_EQ(engine_last_error, NET_ERR_JOIN_FAILED);
        EXPECT_EQ(listed->refusal, NetRefusal::Closed) << "the refusal is read before the host drops the link";
        EXPECT_EQ(net_get_current_session(), nullptr);
    });
    expect_new_player_refused(NetRefusal::Closed);
    EXPECT_FALSE(host->run([&] { return anna->session->create_player("CARL", 0, {}) != nullptr; }));
}

// The host lowers its limit below what it hosted with, as a co-operative game does to its mission's seats: a join
// beyond it, and a player beyond it of a machine that had joined before, are refused as full, and each machine is told
// so. The limit goes up again, but never past the one that the link was made for.
TEST_F(Refusals, AHostsLowerLimitRefusesWhoComesBeyondItAndSaysSo)
{
    host->run([&] {
        EXPECT_FALSE(anna->session->set_max_players(9)) << "the link has room for eight";
        EXPECT_TRUE(anna->session->set_max_players(1));
    });
    sNetSessionEntry* listed = listed_late();
    ASSERT_TRUE(listed);
    late->run([&] {
        EXPECT_EQ(listed->desc.max_players, 1u);
        EXPECT_FALSE(listed->join());
        EXPECT_EQ(listed->refusal, NetRefusal::Full);
    });
    expect_new_player_refused(NetRefusal::Full);

    ASSERT_TRUE(host->run([&] { return anna->session->set_max_players(2); }));
    EXPECT_TRUE(early->run([&] { return joined->create_player("BORIS", 0, {}) != nullptr; }));
    const u32 heard_limit = early->run([&] {
        u32 count = 0;
        joined->receive(nullptr, &count, 0);  // the description came before the player
        return joined->desc.max_players;
    });
    EXPECT_EQ(heard_limit, 2u) << "the joined machine heard the new limit";
}

TEST(NetSession, AHostThatHostsAgainIsNotJoinedThroughItsOldSession)
{
    Lan lan;
    auto host = lan.machine();
    auto client = lan.machine();
    sNetPlayerEntry* anna = host_with_player(*host, "Again", "ANNA");
    sNetSessionEntry* old = find_session(*client, "Again");
    ASSERT_TRUE(old);
    client->run([&] { old->add_ref(); });
    host->run([&] { anna->session->close(); });
    ASSERT_TRUE(host_with_player(*host, "Again", "ANNA"));

    client->run([&] {
        EXPECT_FALSE(old->join()) << "the old session's id is not the new one's";
        EXPECT_EQ(net_get_current_session(), nullptr);
    });
    sNetSessionEntry* fresh = find_session(*client, "Again");
    ASSERT_TRUE(fresh);
    client->run([&] {
        EXPECT_NE(fresh, old);
        EXPECT_NE(fresh->desc.instance, old->desc.instance);
        EXPECT_EQ(std::ranges::count(client->connection().sessions, old), 0) << "the vanished session dropped out";
        EXPECT_TRUE(fresh->join());
        old->release();
    });
}

TEST(NetSession, ThreeHostsOnOneMachineAreListedApart)
{
    Lan lan;
    std::vector<std::unique_ptr<NetMachine>> hosts;
    for (const char* name : {"One", "Two", "Three"}) {
        hosts.push_back(lan.machine());
        ASSERT_TRUE(host_with_player(*hosts.back(), name, name));
    }
    auto client = lan.machine();
    client->run([&] {
        client->connection().enum_sessions(NET_SEARCH_FRESH, 300, 0);
        std::vector<std::string> names;
        std::vector<u16> ports;
        for (sNetSessionEntry* s = client->connection().next_session(nullptr); s;
             s = client->connection().next_session(s)) {
            names.push_back(s->desc.name);
            ports.push_back(s->address.port);
            EXPECT_EQ(s->address.host, IP_LOOPBACK);
        }
        EXPECT_THAT(names, ElementsAre("One", "Three", "Two"));
        std::ranges::sort(ports);
        EXPECT_EQ(std::ranges::unique(ports).begin(), ports.end());
    });
    // And a host that is gone drops out of the next search.
    hosts[1].reset();
    client->run([&] {
        client->connection().enum_sessions(0, 300, 0);
        EXPECT_EQ(client->connection().sessions.size(), 2u);
    });
}

}  // namespace

// -netclient's address: "name" is asked at every port where a host may listen, "name:port" at that port alone.
TEST(NetSearch, AnAddressIsAskedAtTheHostsPortsOrAtItsOwnPortAlone)
{
    struct Case {
        std::string_view name;
        bool taken;
        std::vector<u32> hosts;
        std::vector<sNetAddress> addresses;
    };
    const std::vector<Case> cases = {
        {"127.0.0.1", true, {IP_LOOPBACK}, {}},
        {"127.0.0.1:28000", true, {}, {{IP_LOOPBACK, 28000}}},
        {"localhost:65535", true, {}, {{IP_LOOPBACK, 65535}}},
        {"127.0.0.1:", false, {}, {}},
        {"127.0.0.1:0", false, {}, {}},
        {"127.0.0.1:65536", false, {}, {}},
        {"127.0.0.1:28000x", false, {}, {}},
        {"127.0.0.1:-1", false, {}, {}},
        {"no.such.host.invalid:28000", false, {}, {}},
    };
    const sNetConfig saved = net_config();
    for (const Case& c : cases) {
        net_configure({});
        EXPECT_EQ(net_add_search_address(c.name), c.taken) << c.name;
        EXPECT_EQ(net_config().search_hosts, c.hosts) << c.name;
        EXPECT_EQ(net_config().search_addresses, c.addresses) << c.name;
    }
    net_configure(saved);
}
