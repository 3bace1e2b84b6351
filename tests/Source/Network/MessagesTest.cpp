// The messages of a network game.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Source/Network/Messages.h"

namespace {

// What is decoded must encode to the same bytes, and no other length may be taken.
template <class Message>
std::string on_the_wire(const Message& message)
{
    std::vector<std::byte> bytes = net_encode(message);
    std::string hex;
    for (const std::byte byte : bytes)
        hex += fmt::format("{:02x}", static_cast<u8>(byte));

    EXPECT_EQ(net_encode(net_decode<Message>(bytes).value()), bytes) << hex;
    EXPECT_FALSE(net_decode<Message>(std::span(bytes).first(bytes.size() - 1))) << hex;
    bytes.emplace_back();
    EXPECT_FALSE(net_decode<Message>(bytes)) << hex;
    return hex;
}

template <class... Messages>
std::vector<size_t> sizes()
{
    return {on_the_wire(Messages{}).size() / 2 ...};
}

TEST(NetMessages, HaveTheirSizes)
{
    EXPECT_EQ((sizes<sNetGameSetup, sNetPlayerStart, sNetObjectState, sNetEngines, sNetFireBullet, sNetFireRocket,
                     sNetFireGuided, sNetLaunchFlare, sNetLaunchCountermeasure, sNetGuidedTarget, sNetDamage, sNetDie,
                     sNetHeliDie, sNetObjectivePair, sNetWaypointReached, sNetPickup, sNetDropoff, sNetKill,
                     sNetRespawn, sNetEndGame, sNetCampaignProgress, sNetScreenText, sNetH2hSettings, sNetDamageSection,
                     sNetLandingGear, sNetDestroyOwn, sNetWaypointStep>()),
              (std::vector<size_t>{114, 24, 16, 5,  17, 17, 19, 6,  6,  6,  9, 4, 5, 6,
                                   5,   6,  6,  10, 14, 2,  10, 34, 50, 12, 5, 4, 8}));
}

TEST(NetMessages, LayTheirFieldsOutExactly)
{
    EXPECT_EQ(on_the_wire(sNetObjectState{0x1234, {-2.4f, 300.5f, 1.5f}, {0, 0.6f, 0, -0.8f}, 3.0f}),
              "03103412feff2c01020000b400660041");
    EXPECT_EQ(on_the_wire(sNetFireGuided{1, 2, 3, {4, 5, 6}, QUAT_IDENTITY, 8}),
              "07100100020003000400050006000000007f08");
    EXPECT_EQ(on_the_wire(sNetDamage{1, 2, 200.0f, 10.5f, 3}), "0b1001000200ff1503");
    EXPECT_EQ(on_the_wire(sNetPlayerStart{0x01020304, 5, {"H1"}}), "02100403020105004831" + std::string(28, '0'));
}

TEST(NetMessages, DistrustWhatArrives)
{
    EXPECT_FALSE(net_decode<sNetDropoff>(net_encode(sNetPickup{1, 2})));

    std::vector<std::byte> unterminated = net_encode(sNetPlayerStart{});
    std::fill(unterminated.begin() + 8, unterminated.end(), std::byte{'x'});
    EXPECT_EQ(net_decode<sNetPlayerStart>(unterminated)->start_name.view(), std::string(15, 'x'));
}

TEST(NetMessages, CompactFloatsKeepThreeDigits)
{
    for (const float value : {0.0f, 0.013f, -1.0f, 59.9f, 7200.0f})
        EXPECT_NEAR(compact_float_decode(compact_float_encode(value)), value, std::abs(value) / 500 + 1e-6f);
}

}  // namespace
