// What a peer can make a host or a searcher hold: links that never join, links from one address, players, names,
// texts, player data, search answers and probes. Each bound is broken by a peer of the test's own, which speaks the
// layer's frames over its own transport, while an honest machine still gets through.
#include <chrono>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Net/Transport.h"
#include "SDK/Network/Frames.h"
#include "SDK/Network/Layer.h"
#include "tests/SDK/Network/Machine.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr u32 ROGUE_HOST = 0x7F000002;  // 127.0.0.2: another address of the loopback than the honest machines'

std::optional<sTransportEvent> next_event(sTransport& link, TransportEventKind kind, u64 ms = 3000)
{
    const auto until = steady_clock::now() + milliseconds(ms);
    while (steady_clock::now() < until) {
        transport_wait(link, 10);
        while (std::optional<sTransportEvent> event = transport_poll(link)) {
            if (event->kind == kind)
                return event;
        }
    }
    return std::nullopt;
}

std::optional<sNetFrame> next_frame(sTransport& link, u64 ms = 3000)
{
    std::optional<sTransportEvent> event = next_event(link, TransportEventKind::Received, ms);
    return event ? net_frame_decode(event->bytes) : std::nullopt;
}

std::vector<std::byte> text_message(std::string_view text)
{
    ByteWriter writer;
    writer.write<u16>(NET_EVENT_TEXT);
    writer.write<u32>(0);
    writer.write<u32>(0);
    writer.write<u16>(static_cast<u16>(text.size() + 1));
    writer.append(bytes_of(text));
    writer.write<u8>(0);
    return {writer.bytes().begin(), writer.bytes().end()};
}

// A host with its player ANNA, and honest machines that join it when asked.
struct sHosted {
    sNetGuid application = net_random_guid();
    sNetConfig config = test_net_config();
    std::unique_ptr<NetMachine> host;
    sNetPlayerEntry* anna = nullptr;
    sNetAddress address;
    sNetGuid instance;

    explicit sHosted(const std::function<void(sNetConfig&)>& adjust = {})
    {
        if (adjust)
            adjust(config);
        host = std::make_unique<NetMachine>(config, application);
        anna = host->run([&] {
            sNetSessionEntry* session = host->connection().host("Bounds", 8, {});
            address = transport_address(*session->live->link);
            instance = session->desc.instance;
            session->release();  // the connection's list keeps it while it is open
            return session->create_player("ANNA", 0, {});
        });
    }

    // An honest machine that joins and makes its player, or none when it cannot.
    std::unique_ptr<NetMachine> join(std::string_view name, sNetPlayerEntry** player = nullptr)
    {
        auto machine = std::make_unique<NetMachine>(config, application);
        sNetPlayerEntry* made = machine->run([&]() -> sNetPlayerEntry* {
            sNetSessionEntry* found = machine->connection().enum_sessions(0, 300, 0);
            return found && found->join() ? found->create_player(name, 0, {}) : nullptr;
        });
        if (player)
            *player = made;
        return made ? std::move(machine) : nullptr;
    }

    std::vector<std::string> names()
    {
        return host->run([&] {
            std::vector<std::string> names;
            for (const sNetPlayerEntry* player : anna->session->players)
                names.push_back(player->name);
            return names;
        });
    }
};

// A peer of the test's own, on an address of its own, that has joined the host.
struct sRogue {
    sTransport* link = nullptr;
    u32 peer = 0;

    sRogue(const sHosted& hosted, size_t peers = 1) : link(transport_open({.bind = {ROGUE_HOST, 0}, .peers = peers}))
    {
        peer = transport_connect(*link, hosted.address);
        if (!next_event(*link, TransportEventKind::Connected))
            return;
        send({.type = NetFrame::Join, .application = hosted.application, .instance = hosted.instance});
        for (std::optional<sNetFrame> frame = next_frame(*link); frame && frame->type != NetFrame::Ready;
             frame = next_frame(*link)) {
        }
    }
    ~sRogue() { transport_close(link); }

    void send(const sNetFrame& frame) { transport_send(*link, peer, net_frame_encode(frame), true); }

    // The host's answer to a player that it asks for: the player, or the refusal.
    std::optional<sNetFrame> make_player(std::string_view name, std::vector<std::byte> data = {})
    {
        static u32 request = 0;
        send(
            {.type = NetFrame::CreatePlayer, .request = ++request, .name = std::string(name), .data = std::move(data)});
        for (std::optional<sNetFrame> frame = next_frame(*link); frame; frame = next_frame(*link)) {
            if ((frame->type == NetFrame::Player || frame->type == NetFrame::Refused) && frame->request == request)
                return frame;
        }
        return std::nullopt;
    }
};

auto count_of(u16 type, size_t count)
{
    return [=](const std::vector<sHeard>& heard) {
        return static_cast<size_t>(std::ranges::count(heard, type, &sHeard::type)) >= count;
    };
}

TEST(NetBounds, LinksThatNeverJoinGoAndLeaveRoomForAnHonestJoin)
{
    sHosted hosted([](sNetConfig& config) { config.join_within_ms = 1000; });
    constexpr size_t IDLE_LINKS = 500;
    sTransport* idle = transport_open({.bind = {ROGUE_HOST, 0}, .peers = IDLE_LINKS});
    ASSERT_TRUE(idle);
    for (size_t i = 0; i < IDLE_LINKS; ++i)
        transport_connect(*idle, hosted.address);
    // The links that the host holds at once, and those that it has dropped.
    size_t linked = 0, most = 0, dropped = 0;
    const auto follow = [&](u32 ms) {
        const auto until = steady_clock::now() + milliseconds(ms);
        while (steady_clock::now() < until) {
            transport_wait(*idle, 10);
            while (std::optional<sTransportEvent> event = transport_poll(*idle)) {
                if (event->kind == TransportEventKind::Connected)
                    most = std::max(most, ++linked);
                else if (event->kind == TransportEventKind::Disconnected && event->peer)
                    --linked, ++dropped;
            }
        }
    };
    follow(300);
    EXPECT_GT(most, 0u);

    sNetPlayerEntry* boris = nullptr;
    std::unique_ptr<NetMachine> honest = hosted.join("BORIS", &boris);
    ASSERT_TRUE(honest) << "the idle links left room for a machine that joins";
    follow(2500);
    EXPECT_LE(most, NET_LINKS_A_ADDRESS) << "links from one address are limited";
    EXPECT_GE(dropped, NET_LINKS_A_ADDRESS) << "a link that does not ask to join in time is dropped";
    transport_close(idle);
    honest->run([&] { boris->send_all(test_message(7), NET_SEND_GUARANTEED); });
    EXPECT_TRUE(hosted.host->wait_until([](const std::vector<sHeard>& heard) {
        return std::ranges::count(heard, 7u, &sHeard::number) > 0;
    })) << "the machine that joined stays";
}

// The transport's first word to a host, as its wire has it, from a peer that will never answer the host's reply: the
// host holds a link on the way until the transport gives up on it.
std::vector<std::byte> half_open_connect(u32 connect_id)
{
    constexpr u16 NO_PEER_YET = 0x0FFF, SENT_TIME = 0x8000;
    constexpr u8 CONNECT_ACKNOWLEDGED = 0x82, NO_CHANNEL = 0xFF;
    constexpr u16 UNKNOWN_TO_IT = 0x0FFE;  // the peer that the reply names, which the rogue's transport lacks
    std::vector<std::byte> bytes;
    const auto put = [&](u32 value, int size) {
        for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::byte>(value >> shift));  // the wire is big-endian
    };
    put(NO_PEER_YET | SENT_TIME, 2);
    put(0, 2);  // sent time
    put(CONNECT_ACKNOWLEDGED, 1);
    put(NO_CHANNEL, 1);
    put(1, 2);  // reliable sequence number
    put(UNKNOWN_TO_IT, 2);
    put(0, 1);      // incoming session
    put(0, 1);      // outgoing session
    put(1400, 4);   // mtu
    put(32768, 4);  // window
    put(1, 4);      // channels
    for (int i = 0; i < 5; ++i)
        put(0, 4);  // bandwidths and throttle
    put(connect_id, 4);
    put(0, 4);  // data
    return bytes;
}

TEST(NetBounds, HalfOpenLinksLeaveRoomForAnHonestJoin)
{
    sHosted hosted;
    sTransport* rogue = transport_open({.bind = {ROGUE_HOST, 0}});
    ASSERT_TRUE(rogue);
    for (u32 i = 1; i <= 500; ++i)
        transport_send_datagram(*rogue, hosted.address, half_open_connect(i));
    // The search before the join lets the host's transport take them first.
    EXPECT_TRUE(hosted.join("BORIS")) << "links on the way from one address do not fill the host's room";
    transport_close(rogue);
}

TEST(NetBounds, AMachineMakesNoMorePlayersThanItMay)
{
    sHosted hosted([](sNetConfig& config) { config.players_a_machine = 1; });
    sRogue rogue(hosted);
    std::optional<sNetFrame> first = rogue.make_player("ROGUE");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, NetFrame::Player);
    for (int i = 0; i < 1000; ++i)
        rogue.send({.type = NetFrame::CreatePlayer, .request = 5000u + i, .name = "FLOOD" + std::to_string(i)});
    std::optional<sNetFrame> last = rogue.make_player("LAST");
    ASSERT_TRUE(last) << "every request is answered";
    EXPECT_EQ(last->type, NetFrame::Refused);
    EXPECT_EQ(last->reason, NetRefusal::Request);
    EXPECT_THAT(hosted.names(), UnorderedElementsAre("ANNA", "ROGUE"));
    EXPECT_TRUE(hosted.join("BORIS")) << "the flood left the session's places to others";
}

TEST(NetBounds, NamesAndTextsComeCleanAndNamesApart)
{
    sHosted hosted;
    sRogue rogue(hosted);
    sNetPlayerEntry* boris = nullptr;
    std::unique_ptr<NetMachine> honest = hosted.join("BORIS", &boris);
    ASSERT_TRUE(honest);
    struct sCase {
        std::string asked;
        std::optional<std::string> made;  // none: refused
    };
    const std::vector<sCase> cases = {
        {"\x01"
         "AN\nNA\r\t",
         "ANNA 2"},          // the host's own name, once its control characters are gone
        {"anna", "anna 3"},  // told apart without regard to case
        {std::string(200, '\n').substr(0, NET_MAX_NAME), std::nullopt},
        {" \x7f\x1b ", std::nullopt},
        {"CA\x1b[2JRL", "CA[2JRL"},
    };
    for (const sCase& test : cases) {
        const std::optional<sNetFrame> answer = rogue.make_player(test.asked);
        ASSERT_TRUE(answer);
        if (test.made) {
            EXPECT_EQ(answer->type, NetFrame::Player);
            EXPECT_EQ(answer->name, *test.made);
        } else {
            EXPECT_EQ(answer->type, NetFrame::Refused);
        }
    }
    EXPECT_THAT(hosted.names(), UnorderedElementsAre("ANNA", "BORIS", "ANNA 2", "anna 3", "CA[2JRL"));
    sNetPlayerEntry* second = nullptr;
    std::unique_ptr<NetMachine> other = hosted.join("boris", &second);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->run([&] { return second->name; }), "boris 2")
        << "a joining machine has the name that the host gave";

    const u32 from = rogue.make_player("TALKER")->id;
    rogue.send({.type = NetFrame::Message, .from = from, .data = text_message("FIRE\nAT\x07 WILL")});
    ASSERT_TRUE(honest->wait_until(count_of(NET_EVENT_TEXT, 1)));
    const std::vector<sHeard> heard = honest->heard();
    EXPECT_EQ(std::ranges::find(heard, NET_EVENT_TEXT, &sHeard::type)->text, "FIREAT WILL");
}

TEST(NetBounds, TextsFasterThanTypingAreDropped)
{
    sHosted hosted;
    sRogue rogue(hosted);
    const u32 from = rogue.make_player("CHATTY")->id;
    for (int i = 0; i < 100; ++i)
        rogue.send({.type = NetFrame::Message, .from = from, .data = text_message("SPAM " + std::to_string(i))});
    rogue.send({.type = NetFrame::Message, .from = from, .data = test_message(99)});
    ASSERT_TRUE(hosted.host->wait_until([](const std::vector<sHeard>& heard) {
        return std::ranges::count(heard, 99u, &sHeard::number) > 0;
    })) << "what is not a text still goes through";
    const auto texts = std::ranges::count(hosted.host->heard(), NET_EVENT_TEXT, &sHeard::type);
    EXPECT_GE(texts, NET_TEXT_BURST);
    EXPECT_LE(texts, NET_TEXT_BURST + 2) << "a burst, then the pace of typing";

    sNetPlayerEntry* boris = nullptr;
    std::unique_ptr<NetMachine> honest = hosted.join("BORIS", &boris);
    ASSERT_TRUE(honest);
    honest->run([&] {
        for (const char* line : {"HELLO", "READY?", "GO"})
            boris->send_all(bytes_of(line), NET_SEND_CHAT);
    });
    EXPECT_TRUE(hosted.host->wait_until(count_of(NET_EVENT_TEXT, static_cast<size_t>(texts) + 3)))
        << "a player's lines as he types them all arrive";
}

TEST(NetBounds, DataThatTheGameRefusesDropsTheMachine)
{
    sHosted hosted;
    hosted.host->run(
        [] { net_set_data_check([](std::span<const std::byte> data) { return data[0] != std::byte{0xFF}; }); });
    sNetPlayerEntry* boris = nullptr;
    std::unique_ptr<NetMachine> honest = hosted.join("BORIS", &boris);
    ASSERT_TRUE(honest);
    const std::array<std::byte, 2> good = {std::byte{1}, std::byte{2}}, bad = {std::byte{0xFF}, std::byte{2}};
    honest->run([&] { boris->set_data(good); });
    ASSERT_TRUE(hosted.host->wait_until(count_of(NET_EVENT_PLAYER_DATA, 1)));
    honest->run([&] { boris->set_data(bad); });
    ASSERT_TRUE(hosted.host->wait_until(count_of(NET_EVENT_PLAYER_DESTROYED, 1)));
    EXPECT_TRUE(honest->wait_until(count_of(HEARD_SESSION_END, 1))) << "its machine was dropped";
    EXPECT_THAT(hosted.names(), ElementsAre("ANNA")) << "and the game goes on";
    EXPECT_EQ(std::ranges::count(hosted.host->heard(), NET_EVENT_PLAYER_DATA, &sHeard::type), 1);

    sRogue rogue(hosted);
    const std::optional<sNetFrame> refused = rogue.make_player("ROGUE", {bad.begin(), bad.end()});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->type, NetFrame::Refused) << "nor is a player made with such data";
}

// A searcher, and a peer that sends it answers from one of the ports that the search probes, or from another.
TEST(NetBounds, ASearchKeepsAFewAnswersToItsOwnProbes)
{
    const sNetGuid application = net_random_guid();
    const sNetConfig config = test_net_config();
    NetMachine searcher(config, application);
    sTransport* probed = transport_open({.bind = {IP_LOOPBACK, static_cast<u16>(config.first_port + 7)}});
    sTransport* stranger = transport_open({.bind = {IP_LOOPBACK, 0}});
    ASSERT_TRUE(probed && stranger);
    const sNetAddress to = searcher.run([&] {
        searcher.connection().enum_sessions(0, 50, 0);
        return transport_address(*searcher.connection().link);
    });
    u32 forged = 0;
    const auto forge = [&](sTransport& from, u32 count) {
        for (u32 i = 0; i < count; ++i, ++forged) {
            sNetAnswer answer{.application = application, .instance = net_random_guid(), .max_players = 8};
            answer.name = fmt::format("F{:05}", forged);
            transport_send_datagram(from, to, net_answer_encode(answer));
        }
        return fmt::format("F{:05}", forged - 1);
    };
    const auto listed = [&] {
        return searcher.run([&] {
            std::set<std::string> names;
            for (const sNetSessionEntry* session : searcher.connection().next_session(nullptr)
                                                       ? searcher.connection().sessions
                                                       : std::vector<sNetSessionEntry*>{})
                names.insert(session->desc.name);
            return names;
        });
    };
    // Until the searcher lists the answer of that name, which came after those sent before it from either peer.
    const auto wait_listed = [&](const std::string& name) {
        const auto until = steady_clock::now() + 3s;
        while (!listed().contains(name) && steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        return listed();
    };
    forge(*probed, 5);
    bool taken = false;
    for (const auto drained = steady_clock::now() + 200ms; steady_clock::now() < drained && !taken;)
        taken = !listed().empty();  // the searcher's link takes them in meanwhile
    EXPECT_FALSE(taken) << "no search runs";
    searcher.run([&] { searcher.connection().enum_sessions(0, 60000, NET_SEARCH_ASYNC); });
    forge(*stranger, 5);
    EXPECT_THAT(wait_listed(forge(*probed, 1)), ElementsAre("F00010")) << "no probe went to the stranger";
    std::string last;
    for (int batch = 0; batch < 20; ++batch) {
        last = forge(*probed, 50);
        wait_listed(last);
    }
    std::set<std::string> newest;
    for (u32 i = forged - NET_LISTED_SESSIONS; i < forged; ++i)
        newest.insert(fmt::format("F{:05}", i));
    EXPECT_EQ(wait_listed(last), newest) << "the oldest heard go first";
    transport_close(probed);
    transport_close(stranger);

    NetMachine host(config, application);
    host.run([&] { host.connection().host("REAL", 8, {})->release(); });
    EXPECT_TRUE(searcher.run([&] { return searcher.connection().enum_sessions(NET_SEARCH_FRESH, 300, 0) != nullptr; }))
        << "a host that answers a probe is found";
}

TEST(NetBounds, AProbeIsAnsweredAFewTimesASecondForEachAsker)
{
    const sNetGuid application = net_random_guid();
    const sNetConfig config = test_net_config();
    NetMachine host(config, application);
    const sNetAddress address = host.run([&] {
        sNetSessionEntry* session = host.connection().host("Asked", 8, {});
        session->release();
        return transport_address(*session->live->link);
    });
    const std::vector<std::byte> probe = net_probe_encode(application);
    const auto answers = [&](u32 asker_host, int probes) {
        sTransport* asker = transport_open({.bind = {asker_host, 0}});
        transport_set_discovery(*asker, net_discovery_magic(), {}, {});
        for (int i = 0; i < probes; ++i)
            transport_send_datagram(*asker, address, probe);
        u32 answered = 0;
        while (next_event(*asker, TransportEventKind::Datagram, 300))
            ++answered;
        transport_close(asker);
        return answered;
    };
    const u32 flooded = answers(ROGUE_HOST, 10000);
    EXPECT_GE(flooded, 1u);
    EXPECT_LE(flooded, 2 * TRANSPORT_ANSWERS_A_SECOND) << "within a second or two";
    EXPECT_EQ(answers(IP_LOOPBACK, 1), 1u) << "another asker is answered all the same";
}

}  // namespace
