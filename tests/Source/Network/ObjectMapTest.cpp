// Which object of this machine is the copy of which object of another player's.
#include <gtest/gtest.h>

#include "Source/Network/ObjectMap.h"
#include "tests/Support/Heap.h"

namespace {

class NetObjectMap : public HeapTest {
protected:
    ~NetObjectMap() override { net_map_destroy(); }
};

TEST_F(NetObjectMap, AnswersNothingWhileThereIsNone)
{
    EXPECT_FALSE(net_map_add(1, 2, 7));
    EXPECT_FALSE(net_map_lookup(1, 2));
    EXPECT_FALSE(net_map_remove(1, 2));
    EXPECT_FALSE(net_map_clear());
    EXPECT_FALSE(net_map_destroy());
}

TEST_F(NetObjectMap, TellsIdentitiesApartByPlayerAndNumber)
{
    const size_t before = bytes_in_use();
    ASSERT_TRUE(net_map_create());
    EXPECT_FALSE(net_map_create()) << "there is one map";

    struct Identity {
        u32 player_id, net_id;
        Handle object;
    };
    // (1, 2) and (2, 1) hash alike; number 0 is a number like any other.
    const Identity identities[] = {{1, 2, 10}, {2, 1, 11}, {1, 0, 12}, {3, 2, 13}, {1, 3, 14}};
    for (const Identity& identity : identities)
        ASSERT_TRUE(net_map_add(identity.player_id, identity.net_id, identity.object));
    EXPECT_FALSE(net_map_add(2, 1, 20)) << "that object has its copy already";
    for (const Identity& identity : identities) {
        const sNetObjectEntry* entry = net_map_lookup(identity.player_id, identity.net_id);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->object, identity.object);
    }

    EXPECT_TRUE(net_map_remove(1, 2));
    EXPECT_FALSE(net_map_lookup(1, 2));
    EXPECT_FALSE(net_map_remove(1, 2));
    EXPECT_EQ(net_map_lookup(2, 1)->object, 11u);

    EXPECT_TRUE(net_map_clear());
    EXPECT_FALSE(net_map_lookup(2, 1));
    EXPECT_TRUE(net_map_add(2, 1, 21)) << "a cleared map goes on";

    EXPECT_TRUE(net_map_destroy());
    EXPECT_EQ(bytes_in_use(), before) << "every entry went with the map";
}

}  // namespace
