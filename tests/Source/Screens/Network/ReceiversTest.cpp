// What this machine does with the messages of a network game, through the receivers that the session registers.
#include <functional>

#include "SDK/GEN/Base/ScopeGuard.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Mission/Objectives.h"
#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"
#include "Source/Object/Heli/Vorlak/Parts.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/Screens/Network/NetSession.h"
#include "tests/Support/NetReceive.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/Weapons.h"

namespace {

constexpr u32 PEER = 9;
constexpr Handle PEER_HANDLE = 500;  // what the peer calls its helicopter

class NetReceivers : public WeaponTest {
protected:
    // Here rather than in the constructor, so that the session is closed even when a fault stops its opening half
    // way: a map of the network's objects left behind in a heap that has gone would fail the tests after this one.
    void SetUp() override
    {
        write_user_file("settings.ini", "NetLoopbackOnly = 1\n");
        ASSERT_TRUE(net_session_setup());
        heli = &add_vorlak("copy", PEER_HANDLE);
        heli->nav_lights_on = true;
    }
    void TearDown() override { net_session_close(); }

    static void link_to_peer(sWorld& object, Handle net_id)
    {
        const sNetObjectEntry link = {PEER, net_id, object.handle};
        EXPECT_TRUE(obj_send(object, MSG_SET_NET_LINK, &link));
    }

    // The peer's copy of that number, or without one a helicopter that this machine flies.
    static sVorlak& add_vorlak(std::string_view name, Handle net_id)
    {
        EXPECT_TRUE(load_world(fmt::format(
            "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( skarn.s ) KR_Position ( 0 0 0 ) "
            "KR_Common ( KR_Common_Category ( VORLAK ) KR_Side ( FRIENDLY ) ) ) ) KR_Weapon_System ( Unheard-Of ) ) )",
            name)));
        sVorlak& vorlak = named<sVorlak>(name);
        obj_send(vorlak, MSG_RESOLVE_REFS);
        if (net_id)
            link_to_peer(vorlak, net_id);
        else
            vorlak.flags |= OBJECT_MIRRORED;
        return vorlak;
    }

    // From a peer that flies.
    template <class Message>
    static bool deliver(const Message& message)
    {
        return net_receive_from(PEER, message);
    }

    std::vector<i32> shots() const
    {
        std::vector<i32> left;
        for (const sWeaponSlot& slot : weapon_system_object(heli->weapon_system)->slots())
            left.push_back(slot.shots_left);
        return left;
    }

    sVorlak* heli;
};

TEST_F(NetReceivers, ACopyThatLosesAWingLosesItsStoresAndLights)
{
    const std::vector<i32> before = shots();
    const sWeaponSystem& system = *weapon_system_object(heli->weapon_system);
    ASSERT_GT(system.slot_count, 2u);
    ASSERT_GT(before.back(), 0) << "the left wing carries nothing: the test shows nothing";
    ASSERT_TRUE(deliver(sNetDamageSection{.heli = PEER_HANDLE,
                                          .section = static_cast<u32>(VorlakPart::LeftWing),
                                          .value = static_cast<u32>(PartState::Damaged)}));
    const std::vector<i32> after = shots();
    for (u32 slot = GUN_SLOT + 1; slot < system.slot_count; ++slot)
        EXPECT_EQ(after[slot], slot < system.pair_count() ? before[slot] : 0) << slot;
    EXPECT_EQ(after[GUN_SLOT], before[GUN_SLOT]);
    EXPECT_FALSE(heli->nav_lights_on);
}

TEST_F(NetReceivers, DropASectionThatIsNoneAndAHelicopterThatIsNotThere)
{
    const std::vector<i32> before = shots();
    ASSERT_TRUE(heli->shape);
    const u32 mask = heli->shape->part_mask;
    for (const sNetDamageSection& message :
         {sNetDamageSection{.heli = PEER_HANDLE, .section = 0xFFFFFFFF, .value = 2},
          sNetDamageSection{.heli = PEER_HANDLE, .section = 20, .value = 2},
          sNetDamageSection{.heli = PEER_HANDLE, .section = static_cast<u32>(VorlakPart::LeftWing), .value = 7},
          sNetDamageSection{.heli = PEER_HANDLE + 1, .section = static_cast<u32>(VorlakPart::LeftWing), .value = 2}})
        EXPECT_TRUE(deliver(message)) << "receiving goes on";
    EXPECT_EQ(shots(), before);
    EXPECT_EQ(heli->shape->part_mask, mask);
    EXPECT_TRUE(heli->nav_lights_on);
}

TEST_F(NetReceivers, ASquadThatReachesItsWaypointThereMeetsItsObjectiveHereToo)
{
    sMobile &squad = add_target(100.0f, 0.0f), &waypoint = add_target(200.0f, 0.0f);
    link_to_peer(squad, PEER_HANDLE + 1);
    link_to_peer(waypoint, PEER_HANDLE + 2);
    sObjective objective{.state = ObjectiveState::Open};
    objective.sides[0] = {.kind = ObjectiveKind::ReachDestGroup,
                          .target = squad.handle,
                          .second = waypoint.handle,
                          .needed_count = 1,
                          .living_count = 1};
    mission_score.objectives = {objective};
    const ScopeGuard no_objectives([] { mission_score.objectives.clear(); });

    ASSERT_TRUE(deliver(sNetObjectivePair{.first = PEER_HANDLE + 1, .second = PEER_HANDLE + 3}));
    EXPECT_EQ(mission_score.objectives[0].state, ObjectiveState::Open) << "that waypoint is not known here";
    ASSERT_TRUE(deliver(sNetObjectivePair{.first = PEER_HANDLE + 1, .second = PEER_HANDLE + 2}));
    EXPECT_NE(mission_score.objectives[0].state, ObjectiveState::Open);
}

// Only a group walks its waypoints, and only a helicopter is put where it came back to life: a message that names our
// copy of another kind of object is dropped, and receiving goes on.
TEST_F(NetReceivers, AMessageAboutAnObjectOfAnotherKindIsDropped)
{
    sMobile& lorry = add_target(100.0f, 0.0f);
    link_to_peer(lorry, PEER_HANDLE + 1);
    constexpr Vec3 FAR = {900.0f, 50.0f, 900.0f};
    struct sCase {
        const char* what;
        std::function<bool()> arrives;
        const sWorld* moved;
    };
    const sCase cases[] = {
        {"a helicopter reached a waypoint",
         [&] {
             return deliver(sNetWaypointReached{PEER_HANDLE, 1});
         },
         nullptr},
        {"a helicopter stepped along its waypoints",
         [&] {
             return deliver(sNetWaypointStep{PEER_HANDLE, 1});
         },
         nullptr},
        {"a lorry came back",
         [&] {
             return deliver(sNetRespawn{PEER_HANDLE + 1, FAR, QUAT_IDENTITY});
         },
         nullptr},
        {"the helicopter came back",
         [&] {
             return deliver(sNetRespawn{PEER_HANDLE, FAR, QUAT_IDENTITY});
         },
         heli},
    };
    for (const sCase& one : cases) {
        const Vec3 heli_at = heli->position, lorry_at = lorry.position;
        EXPECT_TRUE(one.arrives()) << one.what << ": receiving goes on";
        EXPECT_EQ(heli->position != heli_at, one.moved == heli) << one.what;
        EXPECT_EQ(lorry.position != lorry_at, one.moved == &lorry) << one.what;
    }
}

// A kill counts for the helicopter that made it: one that this machine flies when the message says that it is this
// machine's, or the copy of the peer's by its number; never one that this machine only shows, nor what is no object.
TEST_F(NetReceivers, AKillCountsOnlyForAHelicopterOfTheMachineThatItNames)
{
    constexpr u32 OWN = 3;
    sNetPlayerEntry me{.id = OWN, .local = true};
    net_play.local = &me;
    const ScopeGuard forget([] {
        net_play.local = nullptr;
        mission_score.dead_names.clear();
    });
    sVorlak& mine = add_vorlak("mine", 0);
    sMobile& lorry = add_target(100.0f, 0.0f);
    lorry.flags |= OBJECT_MIRRORED;
    struct sCase {
        const char* what;
        Handle killer;
        u32 killer_player;
        sVorlak* scorer;
    };
    const sCase cases[] = {
        {"ours", mine.handle, OWN, &mine},
        {"the peer's, by its number", PEER_HANDLE, PEER, heli},
        {"ours, but a copy here", heli->handle, OWN, nullptr},
        {"ours, but no helicopter", lorry.handle, OWN, nullptr},
        {"ours, but no object of the world", heli->weapon_system, OWN, nullptr},
    };
    Handle victim_id = PEER_HANDLE + 10;
    for (const sCase& one : cases) {
        const sVorlak& victim = add_vorlak(fmt::format("victim{}", victim_id), victim_id);
        const i32 mine_before = mine.kill_tally, copy_before = heli->kill_tally;
        EXPECT_TRUE(deliver(sNetKill{victim_id++, one.killer, one.killer_player})) << one.what;
        EXPECT_EQ(mine.kill_tally - mine_before, one.scorer == &mine ? 1 : 0) << one.what;
        EXPECT_EQ(heli->kill_tally - copy_before, one.scorer == heli ? 1 : 0) << one.what;
        EXPECT_EQ(victim.kill_tally, one.scorer ? 0 : -1) << one.what << ": shot down by nobody";
    }
}

}  // namespace
