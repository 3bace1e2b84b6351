// The layer's frames between machines (docs/formats/network.md): each packet of a link is one frame, and each discovery
// datagram a probe or an answer.
#include <gmock/gmock.h>

#include "SDK/Network/Frames.h"

namespace {

const std::vector<sNetFrame> EXAMPLES = {
    {.type = NetFrame::Join, .application = {{1, 2, 3}}, .instance = {{9}}},
    {.type = NetFrame::CreatePlayer, .request = 7, .flags = 1, .name = "ANNA", .data = {std::byte{5}}},
    {.type = NetFrame::Welcome, .instance = {{4}}, .max_players = 8, .user = {1, 2, 3, 4}, .name = "Sib"},
    {.type = NetFrame::Refused, .request = 3, .reason = NetRefusal::Closed},
    {.type = NetFrame::Player, .request = 2, .id = 11, .name = "BORIS", .data = std::vector<std::byte>(NET_MAX_DATA)},
    {.type = NetFrame::PlayerGone, .id = 11},
    {.type = NetFrame::PlayerData, .id = 11, .data = {}},
    {.type = NetFrame::Group, .id = 12, .name = "GAME"},
    {.type = NetFrame::MemberAdded, .id = 11, .group = 12},
    {.type = NetFrame::MemberRemoved, .id = 11, .group = 12},
    {.type = NetFrame::Description, .flags = 1, .max_players = 6, .name = "Taj"},
    {.type = NetFrame::Ready},
    {.type = NetFrame::Message, .from = 1, .to = 2, .group = 3, .data = std::vector<std::byte>(NET_MAX_MESSAGE)},
};

// Each frame reads back as written, and not at all with a byte too few or too many.
TEST(NetFrames, ReadBackExactlyAsWritten)
{
    for (const sNetFrame& example : EXAMPLES) {
        std::vector<std::byte> bytes = net_frame_encode(example);
        const std::optional<sNetFrame> read = net_frame_decode(bytes);
        ASSERT_TRUE(read) << static_cast<int>(example.type);
        EXPECT_EQ(net_frame_encode(*read), bytes);
        if (example.type != NetFrame::Message) {  // a message takes the rest, whatever its length
            bytes.push_back(std::byte{0});
            EXPECT_FALSE(net_frame_decode(bytes)) << static_cast<int>(example.type);
        }
        bytes.resize(example.type == NetFrame::Message ? 13 : bytes.size() - 2);  // a message's header is 14 bytes
        EXPECT_FALSE(net_frame_decode(bytes)) << static_cast<int>(example.type);
    }
    sNetFrame too_long = EXAMPLES.back();
    too_long.data.push_back(std::byte{0});
    EXPECT_FALSE(net_frame_decode(net_frame_encode(too_long)));
}

// An answer holds as many players as one datagram of 1400 bytes has room for, and no more.
TEST(NetFrames, AnAnswerFitsOneDatagram)
{
    struct sCase {
        size_t session_name, player_name;
    };
    // The second fills the datagram to its last byte with 31 players, but for the count of players.
    for (const auto [session_name, player_name] : {sCase{80, 63}, sCase{63, 36}}) {
        sNetAnswer answer{.port = 27480, .max_players = 64, .name = std::string(session_name, 'S')};
        for (u32 id = 1; id <= 64; ++id)
            answer.players.emplace_back(id, std::string(player_name, 'P'));
        const std::vector<std::byte> bytes = net_answer_encode(answer);
        EXPECT_LE(bytes.size(), 1400u) << player_name;
        EXPECT_GT(bytes.size() + sizeof(u32) + 1 + player_name, 1400u) << "one more would have fitted";
        const std::optional<sNetAnswer> read = net_answer_decode(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->name, std::string(NET_MAX_NAME, 'S'));
        EXPECT_EQ(read->port, 27480);
        EXPECT_GT(read->players.size(), 10u);
        EXPECT_EQ(read->players[3].first, 4u);
    }
    EXPECT_FALSE(net_answer_decode(net_probe_encode({})));
}

}  // namespace
