// The network campaign's save files, as the host's save and load screen writes, lists, reads and deletes them; and the
// barometer that the campaign screens share.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Source/Screens/Barometer.h"
#include "Source/Screens/Network/NetScreens.h"
#include "tests/Support/Sandbox.h"

namespace {

TEST(NetCampaignSaves, ASaveHoldsItsNameAndTheTwoCountsOnALineEachAndReadsBack)
{
    ASSERT_TRUE(netcamp_save_write("alpha", {2, 5}));
    EXPECT_EQ(read_user_file("save/alpha.ncs"), "alpha\n2\n5");
    const std::optional<sNetCampProgress> read = netcamp_save_read("alpha");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->missions_flown, 2u);
    EXPECT_EQ(read->total_score, 5);
    ASSERT_TRUE(netcamp_save_write("alpha", {3, -1}));  // over the last
    EXPECT_EQ(read_user_file("save/alpha.ncs"), "alpha\n3\n-1");
}

// A name with a blank is its file's whole name: listed, read and deleted as such, never as its first word.
TEST(NetCampaignSaves, ANameWithABlankIsListedReadAndDeletedWhole)
{
    write_user_file("save/my.ncs", "my\n9\n9");
    ASSERT_TRUE(netcamp_save_write("my game", {3, 7}));
    EXPECT_EQ(netcamp_save_names(), (std::vector<std::string>{"my game", "my"}));
    const std::optional<sNetCampProgress> read = netcamp_save_read("my game");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->missions_flown, 3u);
    EXPECT_EQ(read->total_score, 7);
    EXPECT_TRUE(netcamp_save_delete("my game"));
    EXPECT_FALSE(user_file_exists("save/my game.ncs"));
    EXPECT_TRUE(user_file_exists("save/my.ncs"));
    EXPECT_EQ(netcamp_save_names(), std::vector<std::string>{"my"});
}

TEST(NetCampaignSaves, AFileThatHoldsNoProgressReadsAsNothing)
{
    for (const char* text : {"", "x", "x\n2", "x\n2\n", "x\n-1\n4", "x\nabc\n3", "x\n 2\n3", "x\n2\n3\n4",
                             "x\n99999999999\n3", "x\n2\n3x"}) {
        write_user_file("save/bad.ncs", text);
        EXPECT_FALSE(netcamp_save_read("bad")) << '"' << text << '"';
    }
    write_user_file("save/dos.ncs", "dos\r\n4\r\n6");
    const std::optional<sNetCampProgress> read = netcamp_save_read("dos");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->missions_flown, 4u);
    EXPECT_EQ(read->total_score, 6);
    EXPECT_FALSE(netcamp_save_read("missing"));
}

TEST(NetCampaignSaves, ANameThatWouldLeaveTheFolderOrHideTheFileIsRefused)
{
    for (const char* name : {"", "a/b", "..\\x", "../x", ".hidden", "."}) {
        EXPECT_FALSE(netcamp_save_name_ok(name)) << name;
        EXPECT_FALSE(netcamp_save_write(name, {1, 1})) << name;
        EXPECT_FALSE(netcamp_save_delete(name)) << name;
    }
    EXPECT_FALSE(user_file_exists("x.ncs"));
    EXPECT_FALSE(user_file_exists("save/a/b.ncs"));
    EXPECT_TRUE(netcamp_save_name_ok("night raid 2"));
}

TEST(NetCampaignSaves, AtMostFiftyAreListed)
{
    for (int i = 0; i < 52; ++i)
        ASSERT_TRUE(netcamp_save_write(fmt::format("save{:02}", i), {0, 0}));
    write_user_file("save/other.txt", "");
    const std::vector<std::string> names = netcamp_save_names();
    ASSERT_EQ(names.size(), NETCAMP_MOST_SAVES);
    EXPECT_EQ(names.front(), "save00");
    EXPECT_EQ(names.back(), "save49");
}

TEST(Barometer, TheNeedleStandsByTheAverageRatingWithinItsScale)
{
    struct Case {
        i32 flown, total, top, target;
    };
    for (const Case& c : {Case{0, 0, 93, 193}, Case{0, 12, 93, 193}, Case{4, 16, 93, 93}, Case{1, 5, 93, 93},
                          Case{3, 0, 93, 293}, Case{2, -4, 93, 293}, Case{2, 3, 93, 218}, Case{10, 29, 112, 167}}) {
        EXPECT_EQ(barometer_target(c.flown, c.total, c.top), c.target) << c.flown << " " << c.total;
    }
}

TEST(Barometer, TheNeedleTurnsBackTowardsItsTarget)
{
    sBarometer barometer{};
    barometer_start(barometer, 200);
    EXPECT_EQ(barometer_y(barometer), 200);
    barometer.y = 260.0f;
    barometer.next_choice = 0.0f;
    barometer_drift(barometer, 0.01f);
    EXPECT_LE(barometer.speed, 0.0f);
    barometer.y = 140.0f;
    barometer.next_choice = 0.0f;
    barometer_drift(barometer, 0.01f);
    EXPECT_GE(barometer.speed, 0.0f);
}

}  // namespace
