// Where a downed head-to-head player flies again: at one of the mission's places, clear of whatever stands there.
#include <fmt/core.h>

#include "SDK/Render/Shapes/Instance.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/World/Ground.h"
#include "Source/World/LocationGrid.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/Game.h"
#include "tests/Support/Network.h"
#include "tests/Support/Reports.h"

namespace {

constexpr int PLACES = 8;  // "H1" to "H8"

class Respawn : public GameTest {
protected:
    // Shot down, and back with a press of fire.
    static const sHelis& come_back()
    {
        kill_player_heli();
        EXPECT_TRUE(revive_player_heli());
        return *player_heli_object();
    }
};

// A place among houses or trees is no place to fly from: the helicopter comes back above the highest of them. A
// helicopter that passes over a place raises nobody's return there.
TEST_F(Respawn, ThePlayerComesBackAboveWhatStandsAboutThePlace)
{
    ASSERT_TRUE(start_flight(
        "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Player ) KR_Shape ( skarn.s ) KR_Position ( 0 0 0 ) "
        "KR_Common ( KR_Common_Category ( VORLAK ) KR_Side ( FRIENDLY ) ) ) ) ) ) "
        "KR_Sargewpt ( KR_World ( KR_ObjName ( H1 ) KR_Position ( 3000 0 0 ) ) ) "
        "KR_Cultural ( KR_World ( KR_ObjName ( Tower ) KR_Shape ( tower.s ) KR_Position ( 3009 0 4 ) ) ) "
        "KR_Sargewpt ( KR_World ( KR_ObjName ( H2 ) KR_Position ( -3000 0 0 ) ) ) "
        "KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Passer ) KR_Shape ( gunship.s ) KR_Position ( -3005 0 3 ) "
        "KR_Common ( KR_Common_Category ( GUNSHIP ) KR_Side ( FRIENDLY ) ) ) ) ) "));
    const sWorld& tower = *world_object(world_find_object("Tower"));
    ASSERT_TRUE(tower.shape);
    const float tower_top = tower.position.y + tower.shape->shape->box.max.y;
    ASSERT_GT(tower_top, ground_height_at(3000, 0) + LOWEST_RESPAWN) << "the tower would not be in the way";
    sWorld& passer = *world_object(world_find_object("Passer"));
    const float open_ground = ground_height_at(-3000, 0);
    obj_send(passer, MSG_SET_MATRIX, Mat34{MAT3_IDENTITY, {-3005, open_ground + 40, 3}});

    StandInSession session(NetGameType::HeadToHead);
    session.members = {{StandInSession::OWN_ID, player_heli}};
    bool seen[2] = {false, false};
    for (int i = 0; i < 40 && !(seen[0] && seen[1]); ++i) {
        const sHelis& heli = come_back();
        const bool by_tower = heli.position.x > 0;
        seen[by_tower] = true;
        EXPECT_GE(heli.position.y, (by_tower ? tower_top : open_ground) + LOWEST_RESPAWN) << "at x " << heli.position.x;
        if (!by_tower) {
            EXPECT_LT(heli.position.y, passer.position.y) << "the helicopter passing over raised the return";
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both places are taken in turn";
    EXPECT_EQ(test_reports(), 0u);
}

// The shipped duels' places lie in the open, away from the woods, the villages and the base.
TEST_F(Respawn, ThePlacesOfTheShippedDuelsLieInTheOpen)
{
    for (const char* mission : {"death1", "death2"}) {
        ASSERT_TRUE(start(fmt::format("-skipgui -nomovie -no_sound -dev:nul -world:sibworld -mission:{} -area:sib "
                                      "-terrain:siberia -env:env_nrm",
                                      mission))
                    && run_frames());
        for (int i = 1; i <= PLACES; ++i) {
            const sWorld* place = world_object(world_find_object(fmt::format("H{}", i)));
            ASSERT_TRUE(place) << mission << " H" << i;
            const Vec3& at = place->position;
            EXPECT_LT(locgrid_highest_near(at, RESPAWN_CLEARANCE * 2, 0), ground_height_at(at.x, at.z) + 0.5f)
                << mission << " H" << i << " at " << at.x << ", " << at.z << " has something standing by";
        }
    }
}

}  // namespace
