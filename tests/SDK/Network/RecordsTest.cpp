// The walks over a session's players, a group's members and a session's groups.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SDK/Network/Records.h"

namespace {

template <class Walk>
std::vector<std::string> names_walked(const Walk& walk)
{
    std::vector<std::string> names;
    for (const auto* entry : walk)
        names.push_back(entry->name);
    return names;
}

}  // namespace

// The walks go through the records' own next_player and next_group, so they see the lists in their order, and nothing
// where there is no record or no entry.
TEST(NetWalk, GoesThroughEachListInItsOrderAndOverNothingWhenThereIsNone)
{
    sNetPlayerEntry anna, boris, cleo;
    anna.name = "Anna", boris.name = "Boris", cleo.name = "Cleo";
    sNetGroup gui, con;
    gui.name = "GUI", con.name = "CON";
    gui.members = {&cleo, &anna};
    sNetSessionEntry session;
    session.players = {&anna, &boris, &cleo};
    session.groups = {&gui, &con};

    using Names = std::vector<std::string>;
    EXPECT_EQ(names_walked(net_players(&session)), (Names{"Anna", "Boris", "Cleo"}));
    EXPECT_EQ(names_walked(net_members(&gui)), (Names{"Cleo", "Anna"}));
    EXPECT_EQ(names_walked(net_members(&con)), Names{});
    EXPECT_EQ(names_walked(net_groups(&session)), (Names{"GUI", "CON"}));
    EXPECT_EQ(names_walked(net_players(nullptr)), Names{});
    EXPECT_EQ(names_walked(net_members(nullptr)), Names{});
    EXPECT_EQ(names_walked(net_groups(nullptr)), Names{});

    EXPECT_TRUE(std::ranges::any_of(net_players(&session), [](const sNetPlayerEntry* p) { return p->name == "Cleo"; }));
    EXPECT_TRUE(std::ranges::none_of(net_members(&gui), [](const sNetPlayerEntry* p) { return p == nullptr; }));
}
