// `Vorlak_Data`, a group's formation focus: a point that trails the group's leader and smooths its path, so that the
// wingmen keep station on it rather than on the leader himself.
#include "Source/Mission/FormationFocus.h"
#include "tests/Support/World.h"

namespace {

class FormationFocus : public WorldTest {
protected:
    ~FormationFocus() override { worlddb_clear(*world_db); }

    static sMobile& leader_at(const Vec3& position, float heading)
    {
        sMobile& leader = *obj_create<sMobile>(form_Mobile);
        obj_send(leader, MSG_DB_ADD, *world_db);
        leader.position = position;
        leader.angles.yaw = heading;
        return leader;
    }

    static sFormationFocus& focus()
    {
        sFormationFocus* made = obj_get<sFormationFocus>(formation_focus_create());
        EXPECT_TRUE(made);
        return *made;
    }
};

TEST_F(FormationFocus, TrailsASteadyLeaderAtItsDistanceAndStandsWhileItHovers)
{
    sMobile& leader = leader_at({100, 20, 100}, 0);
    sFormationFocus& point = focus();
    ASSERT_TRUE(obj_send(point, Set_Leader_Id, leader.handle));
    EXPECT_EQ(point.trail_point, (Vec3{100, 20, 98}));

    leader.velocity = {10, 0, 0};
    for (int step = 1; step <= 10; ++step) {
        leader.position.x += 1;
        obj_send(point, MSG_UPDATE);
    }
    EXPECT_NEAR(vec3_length(leader.position - point.trail_point), FOCUS_TRAIL_BEHIND_OTHERS, 1e-4);
    EXPECT_NEAR(point.trail_point.z, 100, 0.1) << "it has come round behind the leader's track";
    EXPECT_NEAR(point.heading, std::atan2(1.0f, 0.0f), 0.05);
    EXPECT_EQ(point.velocity, leader.velocity);
    EXPECT_EQ(point.position, leader.position);

    leader.position.x -= 0.5f;  // a hover, drifting back within the distance: the wingmen stop matching speed
    obj_send(point, MSG_UPDATE);
    obj_send(point, MSG_UPDATE);
    EXPECT_EQ(point.velocity, Vec3{});
    EXPECT_EQ(point.position.x, 110);
}

TEST_F(FormationFocus, KeepsItsLeaderWhenTheNewOneIsGone)
{
    sMobile& leader = leader_at({0, 0, 0}, 0);
    sMobile& other = leader_at({50, 0, 0}, 0);
    sFormationFocus& point = focus();
    ASSERT_TRUE(obj_send(point, Set_Leader_Id, leader.handle));
    const Handle gone = other.handle;
    obj_delete(gone);
    EXPECT_FALSE(obj_send(point, Set_Leader_Id, gone));
    EXPECT_FALSE(obj_send(point, Set_Leader_Id, 0u));
    EXPECT_EQ(point.leader, leader.handle);

    player_heli = leader.handle;
    ASSERT_TRUE(obj_send(point, Set_Leader_Id, leader.handle));
    EXPECT_EQ(point.trail_point, (Vec3{0, 0, -FOCUS_TRAIL_BEHIND_PLAYER})) << "the player is given more room";
    player_heli = 0;
}

}  // namespace
