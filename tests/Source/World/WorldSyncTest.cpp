// `World`'s handlers for a network game, in which one machine drives an object and the others show a copy of it.
#include "Source/World/NetPlayers.h"
#include "tests/Support/Network.h"
#include "tests/Support/World.h"

namespace {

class WorldSync : public WorldTest {
protected:
    static sWorld& place(const std::string& name, const Vec3& position)
    {
        sWorld& object = *obj_create<sWorld>(form_World);
        obj_send(object, MSG_SET_SYMBOL, name.c_str());
        obj_send(object, MSG_SET_MATRIX, {MAT3_IDENTITY, position});
        obj_send(object, MSG_DB_ADD, *world_db);
        obj_send(object, MSG_WORLD_141);
        return object;
    }

    static bool link(sWorld& object, u32 net_id, u32 player_id = StandInSession::OTHER_ID)
    {
        const sNetObjectEntry entry = {player_id, net_id, object.handle};
        return obj_send(object, MSG_SET_NET_LINK, &entry);
    }

    StandInSession session{NetGameType::HeadToHead};
};

TEST_F(WorldSync, SendsAStateOnlyAfterAWhileAndARealChange)
{
    sWorld& object = place("Own", {});
    const auto sends = [&](float time, float x, float yaw) {
        game_state.sim_time = time;
        obj_send(object, MSG_SET_MATRIX, {angles_to_rotation({0, yaw, 0}), {x, 0, 0}});
        session.sent.clear();
        obj_send(object, MSG_WORLD_134);
        return !session.sent.empty();
    };
    EXPECT_FALSE(sends(0.1f, 50.0f, 0.0f));
    EXPECT_FALSE(sends(1.0f, 2.0f, 0.08f));
    EXPECT_TRUE(sends(1.0f, 2.4f, 0.0f));
    EXPECT_TRUE(sends(2.0f, 4.2f, 0.0f)) << "the others know it at 2, not at 2.4";
    EXPECT_TRUE(sends(3.0f, 4.2f, 0.1f));
}

TEST_F(WorldSync, ACopyFollowsTheObjectThatIsDriven)
{
    sWorld &own = place("Own", {}), &copy = place("Copy", {});
    game_state.sim_time = 1.0f;
    obj_send(own, MSG_SET_MATRIX, {angles_to_rotation({0.1f, 0.5f, 0}), {100, 20, -40}});
    obj_send(own, MSG_WORLD_134);
    obj_send(copy, MSG_WORLD_136, net_decode<sNetObjectState>(session.sent.at(0).bytes).value());
    obj_send(copy, MSG_WORLD_133);
    EXPECT_EQ(copy.position.x, 0.0f);

    for (const float time : {1.1f, 1.2f}) {
        game_state.sim_time = time;
        obj_send(copy, MSG_WORLD_133);
        EXPECT_NEAR(copy.position.x, 105.0f, 0.01f);
        EXPECT_NEAR(copy.angles.yaw, 0.52f, 0.02f);
    }

    obj_send(copy, MSG_WORLD_136, {1, {7, 8, 9}, QUAT_IDENTITY, 1.2f});
    game_state.sim_time = 4.0f;
    obj_send(copy, MSG_WORLD_133);
    EXPECT_EQ(copy.position, (Vec3{7, 8, 9}));
}

TEST_F(WorldSync, ALinkIsOneObjectsAloneAndEndsWithIt)
{
    sWorld &first = place("A", {}), &second = place("B", {});
    ASSERT_TRUE(link(first, 1, 2));
    EXPECT_FALSE(link(second, 1, 2));
    EXPECT_FALSE(second.is_remote_copy());
    EXPECT_TRUE(link(second, 2, 1));
    EXPECT_TRUE(link(second, 3, 1));
    EXPECT_FALSE(net_map_lookup(1, 2));

    obj_send(second, MSG_APPLY_FULL_DAMAGE);
    worlddb_flush_deleted(world_db);
    EXPECT_FALSE(net_map_lookup(1, 3));
    EXPECT_EQ(net_map_lookup(2, 1)->object, first.handle);

    net_map_destroy();
    EXPECT_FALSE(obj_send(first, MSG_SET_NET_LINK, nullptr));
    EXPECT_FALSE(first.is_remote_copy());
}

TEST_F(WorldSync, DamageGoesToTheOwnerAndDeathToEveryone)
{
    sWorld &copy = place("Copy", {}), &orphan = place("Orphan", {}), &own = place("Own", {});
    own.flags |= OBJECT_MIRRORED;
    ASSERT_TRUE(link(copy, 500) && link(orphan, 500, 99));
    for (sWorld* victim : {&copy, &orphan, &own})
        object_inflict_damage(*victim, 60.0f, 4.5f, 33);

    EXPECT_EQ(copy.damage->taken, 0.0f);
    ASSERT_EQ(session.sent.size(), 3u);
    EXPECT_EQ(session.sent[0].player_id, StandInSession::OTHER_ID);
    EXPECT_EQ(session.sent[0].bytes, net_encode(sNetDamage{500, 33, 60.0f, 4.5f, 0}));
    EXPECT_EQ(session.sent[1].bytes, net_encode(sNetKill{own.handle, 0, 0})) << "the kill is booked where it happens";
    EXPECT_EQ(session.sent[2].bytes, net_encode(sNetDie{own.handle}));
    EXPECT_EQ(session.sent[2].delivery, NetDelivery::Guaranteed);
}

TEST_F(WorldSync, OnlyWhatIsNearAPlayerIsSimulated)
{
    session.members[0].object = player_heli = place("Me", {}).handle;
    sWorld &near = place("Near", {5000, 0, 0}), &far = place("Far", {5001, 0, 0});
    EXPECT_TRUE(obj_send(near, MSG_WORLD_135));
    EXPECT_FALSE(net_find_player_near(near, false, 5000.0f));
    EXPECT_FALSE(obj_send(far, MSG_WORLD_135));
    far.always_update = true;
    EXPECT_TRUE(obj_send(far, MSG_WORLD_135));
}

TEST_F(WorldSync, PlayersRespawnAwayFromTheOthers)
{
    EXPECT_FALSE(net_choose_respawn_point());
    session.members[1].object = place("Enemy", {}).handle;
    place("H1", {100, 0, 0});
    place("H4", {900, 0, 0});
    place("H8", {300, 0, 0});
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(net_choose_respawn_point().value().position.x, 900.0f);
    session.rules.type = NetGameType::Coop;
    EXPECT_FALSE(net_choose_respawn_point());
}

}  // namespace
