// What this machine does with the messages of a network game, through the receivers that the session registers.
#include "SDK/GEN/Base/ScopeGuard.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Mission/Objectives.h"
#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"
#include "Source/Object/Heli/Vorlak/Parts.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/Screens/Network/NetSession.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/Weapons.h"

namespace {

constexpr u32 PEER = 9;
constexpr Handle PEER_HANDLE = 500;  // what the peer calls its helicopter

class NetReceivers : public WeaponTest {
protected:
    NetReceivers()
    {
        write_user_file("settings.ini", "NetLoopbackOnly = 1\n");
        EXPECT_TRUE(net_session_setup());
        EXPECT_TRUE(load_world("KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( copy ) KR_Shape ( skarn.s ) "
                               "KR_Position ( 0 0 0 ) KR_Common ( KR_Common_Category ( VORLAK ) KR_Side ( FRIENDLY ) ) "
                               ") ) KR_Weapon_System ( Unheard-Of ) ) )"));
        heli = &named<sVorlak>("copy");
        obj_send(*heli, MSG_RESOLVE_REFS);
        const sNetObjectEntry link = {PEER, PEER_HANDLE, heli->handle};
        EXPECT_TRUE(obj_send(*heli, MSG_SET_NET_LINK, &link));
        heli->nav_lights_on = true;
    }
    ~NetReceivers() override { net_session_close(); }

    // As the layer hands it on: from a peer that flies.
    template <class Message>
    bool deliver(const Message& message)
    {
        const std::vector<std::byte> bytes = net_encode(message);
        const auto size = static_cast<u32>(bytes.size());
        const NetHandler handler = net_register_message(Message::ROUTE.id, size, nullptr);
        net_register_message(Message::ROUTE.id, size, handler);
        sNetPlayerEntry peer{.id = PEER, .object = 1};
        return handler && handler({.sender = &peer, .type = Message::ROUTE.id, .message = bytes});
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
    for (const auto& [object, net_id] : {std::pair(&squad, PEER_HANDLE + 1), std::pair(&waypoint, PEER_HANDLE + 2)}) {
        const sNetObjectEntry link = {PEER, net_id, object->handle};
        ASSERT_TRUE(obj_send(*object, MSG_SET_NET_LINK, &link));
    }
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

}  // namespace
