// The network layer's refusals, each with its code.
#include <gmock/gmock.h>

#include "tests/SDK/Network/Machine.h"

namespace {

// What the layer refuses, and the code that it leaves.
TEST(NetRefusals, EachLeavesItsCode)
{
    NetMachine machine(test_net_config(), net_random_guid());
    machine.run([&] {
        sNetConnection& connection = machine.connection();
        EXPECT_EQ(connection.host("Big", NET_MAX_PLAYERS + 1, {}), nullptr);
        EXPECT_EQ(engine_last_error, NET_ERR_TOO_MANY_PLAYERS);
        EXPECT_EQ(net_get_current_session(), nullptr) << "nothing was made";

        sNetSessionEntry* session = connection.host("Big", NET_MAX_PLAYERS, {});
        ASSERT_TRUE(session);
        EXPECT_EQ(connection.host("Second", 8, {}), nullptr);
        EXPECT_EQ(engine_last_error, NET_ERR_WRONG_SESSION);
        sNetPlayerEntry* player = session->create_player("ANNA", 0, {});
        sNetGroup* group = session->create_group("GUI", 0, {});
        ASSERT_TRUE(player && group);
        EXPECT_TRUE(group->add_player(*player));
        EXPECT_FALSE(group->add_player(*player));
        EXPECT_EQ(engine_last_error, NET_ERR_REFUSED);

        EXPECT_EQ(session->create_group("DATA", 0, bytes_of("x")), nullptr) << "a group has no data";
        EXPECT_EQ(engine_last_error, NET_ERR_NOT_OFFERED);
        EXPECT_FALSE(player->set_data(std::vector<std::byte>(NET_MAX_DATA + 1)));
        player->add_ref();
        EXPECT_TRUE(session->close());
        EXPECT_FALSE(player->send_all(test_message(1), NET_SEND_GUARANTEED)) << "the player left with its session";
        player->release();
        session->release();  // the host's own reference: the list let go when it closed
    });
    machine.run([] {
        while (net_tidyup()) {
        }
        EXPECT_FALSE(net_tidyup());
        EXPECT_EQ(engine_last_error, ERR_NOT_STARTED);
        EXPECT_EQ(net_find_connection(NET_DEFAULT_CONNECTION), nullptr);
        EXPECT_EQ(engine_last_error, ERR_NOT_STARTED);
    });
}

}  // namespace
