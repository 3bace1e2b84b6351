// The player's radio orders: each order key's effect on the groups of the selected channel, what is said over the
// radio, the channels, the groups' cameras and the lead of the player's own group.
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Source/Audio/Radio.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/PlayerOrders.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/View/Camera.h"
#include "Source/World/Geometry.h"
#include "tests/Support/Events.h"
#include "tests/Support/Game.h"
#include "tests/Support/Mix.h"
#include "tests/Support/Network.h"
#include "tests/Support/Reports.h"

namespace {

std::string heli(const std::string& form, const std::string& name, float x, const std::string& group,
                 const std::string& type, const std::string& side = "FRIENDLY")
{
    const std::string body = fmt::format(
        "KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( gunship.s ) KR_Position ( {} 0 -4800 ) "
        "KR_Common ( KR_Common_Category ( {} ) KR_Side ( {} ) ) ) ) KR_GroupName ( {} ) "
        "KR_Weapon_System ( Anti-Armor ) )",
        name, x, type, side, group);
    return form == "Vorlak" ? "KR_Vorlak ( " + body + " ) " : body + " ";
}

std::string group(const std::string& name)
{
    return fmt::format(
        "KR_HeliGroup ( KR_World ( KR_ObjName ( {} ) ) KR_Rally_Point_Name ( Base ) KR_Editable_Group ( ) "
        "KR_WayPoint ( KR_Position ( -4200 0 -3000 ) KR_Speed ( 100 ) ) "
        "KR_WayPoint ( KR_Position ( -3000 0 -3000 ) ) KR_WayPoint ( KR_Position ( -3000 0 -4000 ) ) ) ",
        name);
}

// The player and two wingmen are channel 1, two gunships channel 2.
const std::string FLIGHTS =
    "KR_Rally_Point ( KR_World ( KR_ObjName ( Base ) KR_Position ( -4000 0 -4900 ) ) ) " + group("Alpha")
    + group("Bravo") + heli("Vorlak", "Player", -4200, "Alpha", "VORLAK")
    + heli("Vorlak", "PlayerGroup2", -4160, "Alpha", "VORLAK")
    + heli("Vorlak", "PlayerGroup3", -4120, "Alpha", "VORLAK") + heli("Heli", "B1", -4000, "Bravo", "GUNSHIP")
    + heli("Heli", "B2", -3960, "Bravo", "GUNSHIP")
    + "KR_Mobile ( KR_World ( KR_ObjName ( Tank ) KR_Shape ( tank.s ) KR_Position ( -4200 0 -2000 ) "
      "KR_Common ( KR_Common_Category ( BATTLE_TANK ) KR_Side ( ENEMY ) ) ) ) ";

class PlayerOrders : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start_flight(FLIGHTS, "-dev:nul -farclip:50"));
        run_seconds(0.6);  // past the mission's first quiet moment
    }

    static sGroupAI& group_named(const std::string& name) { return *group_object(world_find_object(name)); }

    bool key(std::initializer_list<Key> keys)
    {
        for (const Key held : keys)
            press(held);
        run_frames();
        for (const Key held : keys)
            release(held);
        return run_frames();
    }

    // What is said after the keys, or after the calls, without the silence around it. The listener is far from the
    // engines.
    std::vector<i16> speech(const auto& start)
    {
        main_camera_object()->view_mode = ViewMode::Frozen;
        obj_send(*main_camera_object(), MSG_SET_MATRIX, {MAT3_IDENTITY, {20000, 0, 20000}});
        mix.clear();
        start();
        run_seconds(7.0);
        radio_reset();
        std::vector<i16> heard;
        std::copy_if(mix.left.begin(), mix.left.end(), std::back_inserter(heard), [](i16 value) { return value != 0; });
        return heard;
    }

    std::vector<i16> said_after(std::initializer_list<Key> keys)
    {
        return speech([&] { key(keys); });
    }

    template <class... Call>
    std::vector<i16> said_alone(Call... call)
    {
        return speech([&] { radio_say(call...); });
    }

    static bool begins_with(const std::vector<i16>& heard, const std::vector<i16>& call)
    {
        return heard.size() >= call.size() && std::equal(call.begin(), call.end(), heard.begin());
    }

    MixRecorder mix;
};

}  // namespace

TEST_F(PlayerOrders, EachOrderKeyChangesTheWordOfTheSelectedGroup)
{
    struct sCase {
        std::initializer_list<Key> keys;
        u32 word;
    };
    const sCase CASES[] = {
        {{Key::Digit9}, 0x100},                   // NOE mode
        {{Key::LeftShift, Key::F4}, 0x105},       // engage armour keeps the height
        {{Key::Digit7}, 0x115},                   // wait
        {{Key::LeftShift, Key::Digit7}, 0x105},   // stop waiting
        {{Key::LeftShift, Key::F7}, 0x1105},      // disengage
        {{Key::Digit8}, 0x1001},                  // the rally point keeps the disengage bit alone
        {{Key::LeftShift, Key::Digit8}, 0x1002},  // rearm
        {{Key::LeftShift, Key::F8}, 0x0002},      // cancel the disengage
        {{Key::LeftShift, Key::Digit9}, 0x0202},  // bob up
        {{Key::Digit0}, 0x0002},                  // the briefed height
        {{Key::LeftShift, Key::F2}, 0x0003},      // engage primary targets
        {{Key::LeftShift, Key::F9}, 0x0000},      // follow the briefing
    };
    ASSERT_TRUE(key({Key::Digit1}));
    for (const sCase& step : CASES) {
        ASSERT_TRUE(key(step.keys));
        EXPECT_EQ(group_named("Alpha").order_word, step.word) << fmt::format("{:#x}", step.word);
    }
    EXPECT_EQ(group_named("Bravo").order_word, 0u) << "the other channel is left alone";

    ASSERT_TRUE(key({Key::Digit6}) && key({Key::LeftShift, Key::F6}));
    EXPECT_EQ(group_named("Alpha").order_word, 7u);
    EXPECT_EQ(group_named("Bravo").order_word, 7u) << "all channels";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(PlayerOrders, TheOrdersSetTheGunnersTheHeightAndTheMembersTasks)
{
    ASSERT_TRUE(key({Key::Digit2}));
    sGroupAI& bravo = group_named("Bravo");
    const auto in_transit = [&] { return obj_as<sBase>(group_current_order(bravo), form_Transit_Order) != nullptr; };
    ASSERT_TRUE(run_until(in_transit, 120)) << "off the ground, where nothing holds a member to its task";
    const auto members = [&] {
        std::vector<sHelis*> found;
        for (const sGroupMember& member : bravo.active_members())
            found.push_back(heli_object(member.heli));
        return found;
    };
    ASSERT_EQ(members().size(), 2u);
    const auto gunners_are = [&](GunnerMode mode) {
        return std::ranges::all_of(members(),
                                   [&](const sHelis* heli) { return gunner_object(heli->gunner)->mode == mode; });
    };

    ASSERT_TRUE(key({Key::LeftShift, Key::F4}));
    EXPECT_TRUE(gunners_are(GunnerMode::Armour));
    ASSERT_TRUE(key({Key::Digit9}));
    EXPECT_EQ(bravo.height, FLYING_HEIGHTS[0]) << "nap of the earth";
    EXPECT_TRUE(gunners_are(GunnerMode::All)) << "any other order frees the gunners";
    ASSERT_TRUE(key({Key::LeftShift, Key::Digit9}));
    EXPECT_GE(bravo.height, FLYING_HEIGHTS[1]) << "bob-up flies no lower than low";

    ASSERT_TRUE(key({Key::Digit7}));
    for (const sHelis* heli : members())
        EXPECT_EQ(heli->task.number, TASK_HOLD) << heli->name() << " waits";
    ASSERT_TRUE(key({Key::LeftShift, Key::Digit7}) && key({Key::Digit8}));
    const Vec3 base = world_object(world_find_object("Base"))->position;
    for (const sGroupMember& member : bravo.active_members()) {
        ASSERT_NE(member.landing_pos, nullptr) << "a place at the rally point is held";
        EXPECT_LT(flat_distance(member.landing_pos->position, base), 200.0f);
        EXPECT_EQ(heli_object(member.heli)->task.position, member.landing_pos->position) << "and flown to";
    }
    ASSERT_TRUE(key({Key::LeftShift, Key::F9}));
    for (const sGroupMember& member : bravo.active_members())
        EXPECT_EQ(member.landing_pos, nullptr) << "following the briefing gives the place back";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(PlayerOrders, OnlyChannelsInUseCanBeSelected)
{
    ASSERT_TRUE(key({Key::Digit2}));
    EXPECT_EQ(group_globals.channels.selected, 1u);
    ASSERT_TRUE(key({Key::Digit4}));
    EXPECT_EQ(group_globals.channels.selected, 1u) << "there are two channels";
    ASSERT_TRUE(key({Key::Digit6}));
    EXPECT_EQ(group_globals.channels.selected, ALL_CHANNELS);
}

TEST_F(PlayerOrders, AnOrderIsSpokenAndTheLeaderAcknowledgesIt)
{
    ASSERT_TRUE(key({Key::Digit2}));
    const sHelis& leader = *heli_object(world_find_object("B1"));
    std::vector<i16> expected = said_alone(PilotCall::OrderEngageAfv);
    const std::vector<i16> wilco = said_alone(CrewCall::AcknowledgePlayerOrder, leader.radio_voice);
    ASSERT_FALSE(expected.empty() || wilco.empty());
    expected.insert(expected.end(), wilco.begin(), wilco.end());

    EXPECT_TRUE(said_after({Key::LeftShift, Key::F4}) == expected);
    EXPECT_TRUE(said_after({Key::LeftShift, Key::Digit7}) == wilco) << "stopping a wait is never spoken";
}

TEST_F(PlayerOrders, TheWaypointKeysMoveTheGroupAlongItsRoute)
{
    ASSERT_TRUE(key({Key::Digit2}));
    sGroupAI& bravo = group_named("Bravo");
    ASSERT_TRUE(run_until([&] { return bravo.waypoint() != nullptr; }, 60));
    const u32 first = bravo.waypoint()->number;
    ASSERT_TRUE(key({Key::N}));
    EXPECT_EQ(bravo.waypoint()->number, first + 1);
    ASSERT_TRUE(key({Key::LeftShift, Key::N}));
    EXPECT_EQ(bravo.waypoint()->number, first);
    ASSERT_TRUE(key({Key::LeftShift, Key::F10}));
    EXPECT_EQ(bravo.waypoint()->number, 3u) << "home is the last waypoint";
}

TEST_F(PlayerOrders, ThePlayerLeadsHisGroupUntilHeGivesItUp)
{
    sGroupAI& alpha = group_named("Alpha");
    EXPECT_TRUE(group_globals.player_leads_group) << "from the start";
    EXPECT_EQ(alpha.members[alpha.member_count - 1].heli, player_heli);
    EXPECT_EQ(alpha.members[alpha.member_count - 1].formation_slot, 0u);
    const std::vector<u32> leading = {alpha.members[0].formation_slot, alpha.members[1].formation_slot};

    const std::vector<i16> follow_me = said_alone(PilotCall::OrderFollowMe);
    const std::vector<i16> break_off = said_alone(PilotCall::OrderBreakFormation);
    std::vector<i16> heard = said_after({Key::LeftShift, Key::Digit0});
    EXPECT_FALSE(group_globals.player_leads_group);
    EXPECT_EQ(alpha.members[0].formation_slot, 0u);
    EXPECT_TRUE(begins_with(heard, break_off)) << "and the new leader acknowledges";

    heard = said_after({Key::LeftShift, Key::Digit0});
    EXPECT_TRUE(group_globals.player_leads_group);
    EXPECT_EQ(std::vector<u32>({alpha.members[0].formation_slot, alpha.members[1].formation_slot}), leading);
    EXPECT_TRUE(begins_with(heard, follow_me));
}

TEST_F(PlayerOrders, TheGroupCameraGoesFromMemberToMember)
{
    ASSERT_TRUE(key({Key::LeftShift, Key::Digit2}));
    const sMobileCamera& camera = *main_camera_object();
    EXPECT_EQ(camera.view_mode, ViewMode::Object);
    EXPECT_EQ(camera.orbit_target, world_find_object("B1"));
    ASSERT_TRUE(key({Key::LeftShift, Key::Digit2}));
    EXPECT_EQ(camera.orbit_target, world_find_object("B2"));

    Handle group = 0, heli = 0;
    ASSERT_TRUE(radio_find_viewed_member(group, heli));
    EXPECT_EQ(group, world_find_object("Bravo"));
    EXPECT_EQ(heli, world_find_object("B2"));

    ASSERT_TRUE(key({Key::LeftShift, Key::Digit1}));
    const sGroupAI& alpha = group_named("Alpha");
    EXPECT_EQ(camera.orbit_target, alpha.members[1].heli) << "while the player leads, not the member that he displaced";
}

TEST_F(PlayerOrders, OneWingmanAttacksThePlayersTarget)
{
    const Handle tank = world_find_object("Tank");
    player_heli_object()->gun_target = tank;
    ASSERT_TRUE(key({Key::LeftShift, Key::F1}));
    sGroupAI& alpha = group_named("Alpha");
    std::vector<Handle> attackers;
    for (const sGroupMember& member : alpha.active_members()) {
        const sHelis& heli = *heli_object(member.heli);
        if (heli.task.number == TASK_ENGAGE && heli.task.target == tank && heli.task.player_ordered)
            attackers.push_back(heli.handle);
    }
    ASSERT_EQ(attackers.size(), 1u);
    EXPECT_NE(attackers[0], player_heli);
    EXPECT_EQ(alpha.order_word, 0u) << "the group's orders stay";

    ASSERT_TRUE(key({Key::LeftShift, Key::F1}));
    u32 engaged = 0;
    for (const sGroupMember& member : alpha.active_members())
        engaged += heli_object(member.heli)->task.target == tank;
    EXPECT_EQ(engaged, 1u) << "a target that a member has claimed is not given twice";
}

namespace {

struct ClientSession : StandInSession {
    bool is_host() const override { return false; }
};

}  // namespace

TEST_F(PlayerOrders, AClientOnlyStepsTheRouteAndAHeadToHeadGameTakesNoOrders)
{
    ASSERT_TRUE(key({Key::Digit2}));
    sGroupAI& bravo = group_named("Bravo");
    ASSERT_TRUE(run_until([&] { return bravo.waypoint() != nullptr; }, 60));
    const u32 first = bravo.waypoint()->number;
    {
        const ClientSession client;
        give_player_orders(static_cast<u32>(StandingOrder::EngagePrimary));
        EXPECT_EQ(bravo.order_word, 0u);
        give_player_orders(PLAYER_ORDER_NEXT_WAYPOINT);
        EXPECT_EQ(bravo.waypoint()->number, first + 1);
    }
    const StandInSession head_to_head(NetGameType::HeadToHead);
    give_player_orders(PLAYER_ORDER_PREVIOUS_WAYPOINT);
    give_player_orders(static_cast<u32>(StandingOrder::EngageAll));
    EXPECT_EQ(bravo.waypoint()->number, first + 1);
    EXPECT_EQ(bravo.order_word, 0u);
}
