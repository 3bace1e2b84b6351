// Missions starting, running, starting again, failing and being replayed.
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Files.h"
#include "SDK/GEN/Memman/Memman.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/App/FlightMode.h"
#include "Source/App/Mission.h"
#include "Source/App/Modes.h"
#include "Source/App/Replay.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Core/Options.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/View/MainCamera.h"
#include "Source/World/Mobile.h"
#include "Source/World/Random.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"

using testing::HasSubstr;

namespace {

const std::string VILLAGE = "KR_World ( KR_ObjName ( Inn ) KR_Shape ( house.s ) ) KR_DetailWatermark ( 5 ) "
                            "KR_World ( KR_ObjName ( Tree ) KR_Shape ( fir.s ) KR_Detail_Level ( 5 ) )";
const std::string PATROL = "KR_Mobile ( KR_World ( KR_ObjName ( Scout ) KR_Shape ( house.s ) ) )";
const std::string QUICK = "-noterrain -dev:nul ";

class MissionTest : public GameTest {
protected:
    MissionTest()
    {
        write_world("patrol.mis", PATROL);
        write_user_file("data/eng/patrol.sco", stoken_wrap_text(R"("NUM OBJECTIVES" 0 "Disaster Score" 0 1
            "Failure Score" 1 2 "Success Score" 2 3 "Victory Score" 3 4 "Experience Threshold" 0)"));
    }

    static std::pair<size_t, size_t> handles_and_heap()
    {
        size_t handles = 0;
        for (Handle handle = 1; handle < OBJECT_TABLE_SIZE; ++handle)
            handles += obj_get(handle) != nullptr;
        return {handles, mem_heap_bytes_in_use(*mem_current_heap())};
    }

    static std::vector<Handle> handles_by_name()
    {
        return {world_find_object("Inn"), world_find_object("Tree"), world_find_object("Scout")};
    }

    // What the simulation could read in each of some frames.
    std::vector<std::tuple<u32, float, u32>> trace_frames(int count, double longer_by)
    {
        std::vector<std::tuple<u32, float, u32>> trace;
        for (int frame = 0; frame < count; ++frame) {
            frame_time = 0.01 + longer_by * (frame + 1);
            run_frames();
            trace.emplace_back(frame_clock.frame_number, game_state.sim_time, random_next() + engine_rand.next());
        }
        return trace;
    }
};

}  // namespace

TEST_F(MissionTest, TwentyRestartsLeaveHandlesAndHeapWhereTheyWere)
{
    ASSERT_TRUE(start_flight(VILLAGE, QUICK + "-mission:patrol") && run_frames(2));
    game_state.restart_requested =
        true;  // once before counting: blocks that go into old holes may get a few bytes more
    ASSERT_TRUE(run_frames(2));
    const auto at_first = handles_and_heap();
    for (int restart = 0; restart < 20; ++restart) {
        game_state.restart_requested = true;
        ASSERT_TRUE(run_frames(2));
        EXPECT_NEAR(game_state.sim_time, 2 * frame_time, 1e-4);
    }
    EXPECT_EQ(handles_and_heap(), at_first);
    EXPECT_EQ(test_reports(), 0u);
}

// Each step that fails is undone with those before it, wherever in the set-up it stands.
TEST_F(MissionTest, ASetUpThatFailsAtAnyStepLeavesNoHandleOrHeapBlockBehind)
{
    write_user_file("data/eng/broken.mis", "no token file");
    ASSERT_TRUE(start_flight(VILLAGE, QUICK + "-mission:patrol"));
    struct sFailure {
        std::string_view world, mission, step;
    };
    constexpr sFailure FAILURES[] = {{"absent.dat", "patrol.mis", "loading world file"},
                                     {"test.dat", "broken.mis", "loading mission file"}};
    for (const sFailure& failure : FAILURES) {
        EXPECT_FALSE(game_start_mission(failure.world, failure.mission, Area::Bel));  // blocks may go into old holes
        const auto at_first = handles_and_heap();
        const size_t reports = test_reports();
        testing::internal::CaptureStderr();
        for (int again = 0; again < 3; ++again)
            EXPECT_FALSE(game_start_mission(failure.world, failure.mission, Area::Bel));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(handles_and_heap(), at_first) << failure.step;
        EXPECT_EQ(test_reports(), reports + 6) << said;  // the file, and the step that read it
        EXPECT_THAT(said, HasSubstr(fmt::format("problem in setup_mission ({})", failure.step)));
        EXPECT_FALSE(game_state.mission_live || world_db || main_camera);
    }
    ASSERT_TRUE(game_start_mission("test.dat", "patrol.mis", Area::Bel) && run_frames(2));
    EXPECT_NE(world_find_object("Scout"), 0u);
}

TEST_F(MissionTest, ThePlayersStartIsReadWhenTheMissionStartsAndOutlastsARestart)
{
    write_world("start.mis",
                "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Player ) "
                "KR_Shape ( skarn.s ) KR_Position ( 10 0 20 ) KR_Common ( KR_Common_Category ( VORLAK ) ) ) ) ) ) "
                    + PATROL);
    write_user_file("data/eng/start.sco", read_user_file("data/eng/patrol.sco"));
    ASSERT_TRUE(start_flight(VILLAGE, QUICK + "-mission:start"));
    ASSERT_TRUE(gui_mission.player_start);
    EXPECT_EQ(*gui_mission.player_start, (Vec3{10, 0, 20}));
    game_state.restart_requested = true;
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(gui_mission.player_start, (Vec3{10, 0, 20}));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(MissionTest, AFlightWithoutTheFrontEndHasTheGuisStrings)
{
    ASSERT_TRUE(start_flight("", QUICK));
    EXPECT_TRUE(get_gui_string(0));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(MissionTest, AnAgreedFirstHandleGivesEveryNameTheSameHandleWhateverTheOptions)
{
    ASSERT_TRUE(start_flight(VILLAGE));
    game_tidy_mission();
    const size_t permanent = handles_and_heap().first;
    ASSERT_TRUE(game_start_mission("test.dat", "patrol.mis", Area::Bel, 500));
    const std::vector<Handle> first = handles_by_name();
    EXPECT_THAT(first, testing::Each(testing::Ge(500u)));

    obj_create(form_Mobile);  // in no database
    game_tidy_mission();
    EXPECT_EQ(handles_and_heap().first, permanent);

    game_options.world_detail = WORLD_DETAIL_RANGE.low;
    ASSERT_TRUE(game_start_mission("test.dat", "patrol.mis", Area::Bel, 500));
    EXPECT_EQ(handles_by_name(), first);
    ASSERT_TRUE(game_start_mission("test.dat", "patrol.mis", Area::Bel));
    EXPECT_EQ(world_find_object("Tree"), 0u);
}

TEST_F(MissionTest, SimulatedTimeFollowsTheClockDownToThePacedFrameAndStandsInAPause)
{
    ASSERT_TRUE(start_flight() && run_frames());
    const float began = game_state.sim_time;
    frame_time = 1.0 / 200;
    run_seconds(1);
    EXPECT_NEAR(game_state.sim_time - began, 1.0, 1e-3);

    frame_time = 1.0;
    run_frames();
    EXPECT_NEAR(game_state.sim_time - began, 1.3, 1e-3);
    game_set_paused(true);
    run_frames(3);
    EXPECT_NEAR(game_state.sim_time - began, 1.3, 1e-3);
}

TEST_F(MissionTest, AMissingOrBrokenFileIsNamedAndFailsTheProgram)
{
    write_world("test.dat", VILLAGE);
    write_user_file("data/eng/broken.mis", "no token file");
    const auto expect_failure = [](const std::string& options, const std::string& file) {
        // The time-out only ends a program that hangs: a busy machine is slow to load the world.
        const sCommandResult result = run_command("timeout 120 Quelm -dev:nul -skipgui -nomovie " + options);
        EXPECT_THAT(result.exit_code, testing::Not(testing::AnyOf(0, 124, 134, 139))) << options;
        EXPECT_THAT(result.output, HasSubstr(file));
    };
    expect_failure("-noterrain -world:nowhere", "nowhere.dat");
    expect_failure("-noterrain -world:test -mission:absent", "absent.mis");
    expect_failure("-noterrain -world:test -mission:broken", "broken.mis");
    expect_failure("-world:test -terrain:flat", "flat.td");
    for (const std::string table : {"threat.dat", "classes.dat"}) {
        write_user_file("data/eng/" + table, "");
        expect_failure("-noterrain -world:test -appstop", table);
    }
}

TEST_F(MissionTest, AStartThatFailsEarlyLeavesTheOptionsFileAlone)
{
    write_user_file("settings.ini", "Language = 7\n");
    EXPECT_FALSE(start(QUICK));
    EXPECT_NE(stop(), 0);
    EXPECT_FALSE(files_exist("gui/eng/options.dat"));
}

TEST_F(MissionTest, APlaybackRepeatsItsRecordingAtAnyPaceAndThenStartsOver)
{
    ASSERT_TRUE(start_flight(VILLAGE, QUICK + "-record:flight"));
    const auto recorded = trace_frames(10, 0.003);
    game_tidy_mission();
    EXPECT_EQ(game_settings.replay_request, ReplayState::Idle);

    game_settings.replay_request = ReplayState::Playing;
    ASSERT_TRUE(game_start_mission("test.dat", "", Area::Bel));
    EXPECT_EQ(trace_frames(10, 0.011), recorded);
    EXPECT_THAT(trace_frames(4, 0.001), testing::Contains(recorded[1]));
    EXPECT_EQ(test_reports(), 0u);
}

// Content keeps a recorded journal as a recipe, from which Forge makes the same bytes again.
TEST_F(MissionTest, ARecordingComesBackFromItsRecipeByteForByte)
{
    ASSERT_TRUE(start_flight(VILLAGE, QUICK + "-record:flight"));
    for (const Key key : {Key::E, Key::W, Key::F2}) {
        press(key);
        trace_frames(3, 0.002);
        release(key);
    }
    game_tidy_mission();
    const std::string recorded = read_user_file("data/eng/flight.dat");
    ASSERT_GT(recorded.size(), 4u);

    const std::string forge = "'" + files_game_folder() + "/../tools/Forge' ";
    const sCommandResult recipe =
        run_command("mkdir source; " + forge + "--journal data/eng/flight.dat made.dat > source/flight.journal");
    ASSERT_EQ(recipe.exit_code, 0) << recipe.output;
    EXPECT_THAT(read_user_file("source/flight.journal"),
                testing::AllOf(HasSubstr("times "), HasSubstr("input=\""), HasSubstr("clock=")));
    ASSERT_EQ(run_command(forge + "source flight.journal game").exit_code, 0);
    EXPECT_TRUE(read_user_file("game/made.dat") == recorded);

    write_user_file("cut.dat", recorded.substr(0, recorded.size() - 3));
    const sCommandResult cut = run_command(forge + "--journal cut.dat cut.dat");
    EXPECT_NE(cut.exit_code, 0);
    EXPECT_THAT(cut.output, HasSubstr("damaged"));
}

TEST_F(MissionTest, AReplayThatCannotStartIsReportedOnce)
{
    ASSERT_TRUE(start_flight("", QUICK + "-playback:absent") && run_frames(3));
    EXPECT_EQ(test_reports(), 1u);
}

TEST_F(MissionTest, TheDemoGoesOnToItsListsNextFlightAndLeavesWhenNobodyPlays)
{
    write_user_file("data/eng/replays.dat",
                    stoken_wrap_text("KR_Mission ( flight patrol 18.5 0.3 env_rain test Dusk 1 )", 's', '1'));
    ASSERT_TRUE(start_flight("", QUICK + "-e3demo -timeout:0.5 -record:flight") && run_frames(3));
    replay_set_state(ReplayState::Idle);
    game_settings.replay_request = ReplayState::Playing;
    EXPECT_TRUE(run_seconds(1));
    EXPECT_NE(world_find_object("Scout"), 0u);
    EXPECT_EQ(game_settings.time_of_day, 18.5f * 3600);

    game_settings.replay_request = ReplayState::Idle;
    run_seconds(0.6);
    EXPECT_TRUE(app.quit || game_get_mode() == GameMode::FrontEnd);
}

TEST_F(MissionTest, GrabsTheFramesBetweenTheTwoNumbers)
{
    ASSERT_TRUE(start_flight("", QUICK + "-pjrecord:shot,1,3") && run_frames(4));
    EXPECT_THAT(files_list("", ".pcx"), testing::ElementsAre("shot00002.pcx"));
}

// The journal holds the inputs of a real flight, and a change to the mission or the flight model may undo it.
TEST_F(MissionTest, TheShippedDemoTakesOffAsItWasRecordedAndThenPlaysAgain)
{
    ASSERT_TRUE(start("-dev:nul -no_sound -e3demo") && run_frames(2));
    EXPECT_EQ(game_get_mode(), GameMode::Flight);
    ASSERT_EQ(replay_state(), ReplayState::Playing);
    const float pad = player_heli_object()->position.y;
    ASSERT_TRUE(run_until([] { return game_state.sim_time > 50.0f; }, 300));
    EXPECT_GT(player_heli_object()->position.y, pad + 100.0f) << "the recording climbs away from the pad";
    EXPECT_TRUE(player_heli_object()->is_alive());

    ASSERT_TRUE(run_until([] { return game_state.sim_time < 1.0f; }, 300)) << "the list starts over";
    EXPECT_EQ(replay_state(), ReplayState::Playing);
    EXPECT_EQ(test_reports(), 0u);
}

namespace {

struct sDirection {
    float pitch;
    std::string yaw;  // as written
};

std::vector<sDirection> directions_in(const std::string& file)
{
    std::vector<sDirection> found;
    const std::string item = "KR_Direction ( ";
    for (size_t at = file.find(item); at != std::string::npos; at = file.find(item, at + 1)) {
        std::istringstream values(file.substr(at + item.size(), 40));
        sDirection direction{};
        values >> direction.pitch >> direction.yaw;
        found.push_back(direction);
    }
    return found;
}

}  // namespace

// The shipped battle holds tanks on slopes and routes with their speeds: a mission saved, loaded and saved again keeps
// every heading and speed as it wrote them. A tank's pitch follows the slope under its heading, and so its last digit
// may follow the heading's.
TEST_F(MissionTest, AMissionSavedLoadedAndSavedAgainKeepsItsHeadingsAndSpeeds)
{
    const std::optional<std::string> scores = files_read_all("data/eng/battle.sco");
    ASSERT_TRUE(scores);
    const auto load_and_save = [&](const std::string& mission, const std::string& saved) {
        write_user_file("data/eng/" + saved + ".sco", *scores);
        if (!start("-skipgui -nomovie -noupdate -dev:nul -mission:" + mission) || !run_frames())
            return std::string();
        save_kind = SaveKind::Mission;
        return worlddb_save(*world_db, "data/eng/" + saved + ".mis") ? read_user_file("data/eng/" + saved + ".mis")
                                                                     : std::string();
    };
    const std::string once = load_and_save("battle", "once"), twice = load_and_save("once", "twice");
    ASSERT_THAT(once, HasSubstr("KR_Grunit"));
    EXPECT_THAT(once, HasSubstr("KR_Speed ( 200 )")) << "the speeds are written back as they were read";
    EXPECT_THAT(once, testing::Not(HasSubstr("KR_Speed ( 199.9")));
    const std::vector<sDirection> first = directions_in(once), second = directions_in(twice);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].yaw, first[i].yaw) << "direction " << i;
        EXPECT_NEAR(second[i].pitch, first[i].pitch, 1e-5f) << "direction " << i;
    }
    EXPECT_EQ(test_reports(), 0u);
}
