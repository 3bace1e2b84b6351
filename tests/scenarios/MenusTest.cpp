// The front end as the game ships it, driven by clicks: the main menu, instant action and the combat missions, the
// flight and its quit question, the debriefing, and back to the menu; and the options, which outlive the program.
#include <algorithm>
#include <filesystem>

#include "Platform/Files.h"
#include "Platform/Gpu/Gpu.h"
#include "SDK/Render/Textures/TextureLoad.h"
#include "Source/App/Modes.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Options.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/HintBox.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Screen.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Gunnery/UnitClasses.h"
#include "Source/Screens/Debrief.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/FrontEnd.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"

namespace {

struct sPoint {
    int x, y;
};

// The centres of the buttons, in the layout's pixels, which the test window shows one to one.
constexpr sPoint INSTANT_BUTTON = {500, 260}, COMBAT_BUTTON = {500, 224}, OPTIONS_BUTTON = {500, 296};
constexpr sPoint FLY_TAJ = {320, 298}, FLY_COMBAT = {540, 460}, DEBRIEF_NEXT = {540, 460};
constexpr sPoint LATER_BUTTON = {296, 372}, PLAN_BUTTON = {280, 460};
constexpr sPoint BACK_BUTTON = {100, 460}, MORE_OPTIONS = {540, 460}, STALL_SWITCH = {72, 178};

std::filesystem::file_time_type newest_write(const std::string& folder)
{
    std::filesystem::file_time_type newest{};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        newest = std::max(newest, entry.last_write_time());
    return newest;
}

class Menus : public GameTest {
protected:
    bool start_menus(const std::string& options = "")
    {
        return start("-appstop -nomovie -dev:nul -noterrain " + options) && run_frames(2);
    }

    // The first enemy unit of a class that the score counts, as the player's gun would leave it.
    static UnitClass destroy_an_enemy()
    {
        for (const Handle object : world_db->actives) {
            const UnitClass kind = unit_class_of(object_get_common_type(object));
            if (object_get_side(object) == Side::Enemy && kind != UnitClass::None) {
                score_object_destroyed(object, player_heli);
                return kind;
            }
        }
        return UnitClass::None;
    }

    // How many frames of so many seconds the device drew and showed, rather than found to be the last again.
    int frames_drawn(double seconds)
    {
        int drawn = 0;
        for (int frame = 0; frame < std::lround(seconds / frame_time); ++frame)
            drawn += run_frames() && !gpu_picture_still();
        return drawn;
    }

    bool click(sPoint at)
    {
        point_at(at.x, at.y);
        run_frames(1);
        tap(MouseButton::Left);
        return run_frames(2);
    }

    bool in_flight()
    {
        return run_until([] { return game_get_mode() == GameMode::Flight && game_state.mission_live; }, 20.0);
    }

    // Escape asks, Y answers, and the debriefing shows.
    bool quit_flight()
    {
        tap(Key::Escape);
        if (!run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 2.0))
            return false;
        tap(Key::Y);
        return run_until([] { return game_get_mode() == GameMode::FrontEnd && !screen_name().empty(); }, 10.0);
    }

    void fly_instant_action_and_come_back()
    {
        ASSERT_EQ(screen_name(), "mainmenu");
        ASSERT_TRUE(click(INSTANT_BUTTON));
        ASSERT_EQ(screen_name(), "instant");
        ASSERT_TRUE(click(FLY_TAJ));
        ASSERT_TRUE(in_flight());
        EXPECT_EQ(game_settings.area, Area::Taj);
        ASSERT_TRUE(quit_flight());
        EXPECT_EQ(screen_name(), "idebrief");
        ASSERT_TRUE(click(DEBRIEF_NEXT));
        EXPECT_EQ(screen_name(), "mainmenu");
    }
};

TEST_F(Menus, InstantActionTwiceFromTheMenuAndBackWithoutAReportOrAnythingLeftOver)
{
    ASSERT_TRUE(start_menus());
    const u32 errors = test_reports();
    fly_instant_action_and_come_back();
    const Handle highest = obj_table_highest_handle();
    const size_t names = world_symbol_count();
    fly_instant_action_and_come_back();
    EXPECT_EQ(obj_table_highest_handle(), highest);
    EXPECT_EQ(world_symbol_count(), names);
    EXPECT_EQ(test_reports(), errors);
    EXPECT_EQ(stop(), 0);
}

TEST_F(Menus, ACombatMissionIsChosenFlownAndDebriefedWithItsObjectivesAndKills)
{
    ASSERT_TRUE(start_menus());
    const u32 errors = test_reports();
    ASSERT_TRUE(click(COMBAT_BUTTON));
    ASSERT_EQ(screen_name(), "combat");
    EXPECT_TRUE(combat_mission_is_active());
    ASSERT_NE(combat_missions_selected(), nullptr);
    EXPECT_TRUE(find_region("replaycom")->is_disabled()) << "nothing flown yet";
    EXPECT_EQ(region_text("todset"), "08:30");
    ASSERT_TRUE(click(LATER_BUTTON));
    EXPECT_EQ(region_text("todset"), "09:00");
    ASSERT_TRUE(click(FLY_COMBAT));
    EXPECT_EQ(screen_name(), "ogroups");
    ASSERT_TRUE(click(FLY_COMBAT));
    ASSERT_TRUE(in_flight());
    EXPECT_EQ(game_settings.mission_file, "taj_c01.mis");
    EXPECT_FLOAT_EQ(game_settings.time_of_day, 9 * 3600.0f);  // as the arrow left it
    EXPECT_FLOAT_EQ(game_settings.ambient_light, 0.9f);
    const UnitClass destroyed = destroy_an_enemy();
    ASSERT_NE(destroyed, UnitClass::None);
    ASSERT_TRUE(quit_flight());
    EXPECT_EQ(screen_name(), "odebrief");
    EXPECT_FALSE(debrief_record.objectives.states.empty());
    const sRegion* objectives = find_region("odbobj");
    ASSERT_NE(objectives, nullptr);
    ASSERT_NE(objectives->text, nullptr);
    EXPECT_NE(std::string_view(objectives->text).find("OBJECTIVE 1\n"), std::string_view::npos);
    EXPECT_EQ(list_texts("odbenemylb"),
              std::vector<std::string>{std::string(score_text_by_index(static_cast<size_t>(destroyed)))});
    EXPECT_EQ(list_texts("odbekillslb"), std::vector<std::string>{"001"});
    EXPECT_EQ(list_texts("odbfriendlb"), std::vector<std::string>{"NONE"});
    EXPECT_TRUE(list_texts("odbfkillslb").empty());
    tap(Key::Escape);
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(screen_name(), "combat");
    EXPECT_FALSE(find_region("replaycom")->is_disabled());
    EXPECT_EQ(test_reports(), errors);
}

// The start-up picture, which a screen without a loading picture of its own shows, is the front end's: a flight
// before leaves the area's folders behind it.
TEST_F(Menus, AFlightAskedForAfterAnotherShowsTheStartUpPictureFromTheGamesFolder)
{
    ASSERT_TRUE(start_menus());
    const u32 errors = test_reports();
    const std::string textures(texture_get_dir());
    fly_instant_action_and_come_back();
    EXPECT_EQ(texture_get_dir(), textures);
    game_request_mode(GameMode::Flight);  // from the main menu, which has no loading picture
    ASSERT_TRUE(in_flight());
    EXPECT_EQ(test_reports(), errors);
}

// The planner asks the combat screen's list which mission is chosen.
TEST_F(Menus, ThePlannerBriefsTheMissionWhoseRowIsChosen)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(click(COMBAT_BUTTON));
    ASSERT_NE(combat_missions_selected(), nullptr);
    const std::string chosen = combat_missions_selected()->mission_file;
    combat_missions.selected = -1;  // what an earlier visit may have left
    ASSERT_TRUE(click(PLAN_BUTTON));
    ASSERT_EQ(screen_name(), "missplan");
    ASSERT_NE(combat_missions_selected(), nullptr);
    EXPECT_EQ(combat_missions_selected()->mission_file, chosen);
    EXPECT_FALSE(region_text("ompbrieftxt").empty());
}

TEST_F(Menus, TheOptionsOverAFlightLockWhatWouldNeedTheWorldLoadedAgain)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(click(INSTANT_BUTTON));
    ASSERT_TRUE(click(FLY_TAJ));
    ASSERT_TRUE(in_flight());
    tap(Key::F10);
    ASSERT_TRUE(run_until([] { return screen_name() == "options"; }, 2.0));
    for (const char* locked : {"oterrdet", "oworlddet", "oshapedet", "oscrresup", "oscrresdn"})
        EXPECT_TRUE(find_region(locked)->is_disabled()) << locked;
    for (const char* free : {"odrawdist", "oterrgeom", "orotorvol"})
        EXPECT_FALSE(find_region(free)->is_disabled()) << free;
    ASSERT_TRUE(click(BACK_BUTTON));
    EXPECT_TRUE(run_until([] { return game_get_mode() == GameMode::Flight; }, 2.0));
    ASSERT_TRUE(run_seconds(0.5));
    EXPECT_EQ(game_get_mode(), GameMode::Flight);

    ASSERT_TRUE(quit_flight());
    ASSERT_TRUE(click(DEBRIEF_NEXT));
    ASSERT_TRUE(click(OPTIONS_BUTTON));
    EXPECT_FALSE(find_region("oterrdet")->is_disabled());
    EXPECT_FALSE(find_region("oscrresup")->is_disabled());
}

TEST_F(Menus, AHintShowsOnceThePointerHasRestedOnItsRegionAndGoesAfterAWhile)
{
    ASSERT_TRUE(start_menus());
    point_at(622, 20);  // the quit icon
    ASSERT_TRUE(run_seconds(0.5));
    EXPECT_FALSE(gui_overlay_visible());
    ASSERT_TRUE(run_seconds(0.3));
    EXPECT_TRUE(gui_overlay_visible());
    ASSERT_TRUE(run_seconds(3.0));
    EXPECT_FALSE(gui_overlay_visible());

    point_at(300, 300);  // the menu's picture, which has no hint
    ASSERT_TRUE(run_seconds(1.0));
    EXPECT_FALSE(gui_overlay_visible());
}

TEST_F(Menus, TheMenuLeftAloneIsNotDrawnAgainButWhatMovesIsAndAClickIsAnsweredByTheNextFrame)
{
    ASSERT_TRUE(start("-appstop -nomovie -noterrain -vm:w,640,480,32") && run_seconds(1.0));
    EXPECT_EQ(frames_drawn(2.0), 0);

    point_at(622, 20);                 // the quit icon, whose hint waits for the pointer to rest
    EXPECT_EQ(frames_drawn(0.5), 15);  // the pointer, and the icon's light fading in
    int still = 0;
    while (run_frames() && gpu_picture_still() && still < 60)
        ++still;
    EXPECT_GT(still, 0);
    EXPECT_TRUE(gui_overlay_visible());  // the first frame drawn again

    point_at(COMBAT_BUTTON.x, COMBAT_BUTTON.y);
    ASSERT_TRUE(run_seconds(1.0));
    point_at(300, 300);
    EXPECT_EQ(frames_drawn(1.0), 30);  // the button's light fades out over more than a second
    ASSERT_TRUE(run_seconds(1.0));
    EXPECT_EQ(frames_drawn(1.0), 0);

    point_at(OPTIONS_BUTTON.x, OPTIONS_BUTTON.y);
    tap(MouseButton::Left);
    ASSERT_TRUE(run_frames());
    EXPECT_EQ(screen_name(), "options");
    EXPECT_FALSE(gpu_picture_still());
}

// Each test starts with an empty user folder; what the game writes goes there, and never into its own folder.
TEST_F(Menus, OptionsEditedOnTheScreenSurviveARestart)
{
    const auto game_files = newest_write(files_game_folder());
    ASSERT_TRUE(start_menus());
    const bool stall = game_options.flight_stall;
    ASSERT_TRUE(click(OPTIONS_BUTTON));
    ASSERT_EQ(screen_name(), "options");
    ASSERT_TRUE(click(MORE_OPTIONS));
    ASSERT_EQ(screen_name(), "options2");
    ASSERT_TRUE(click(STALL_SWITCH));
    EXPECT_NE(game_options.flight_stall, stall);
    EXPECT_EQ(stop(), 0);
    EXPECT_TRUE(user_file_exists("gui/eng/options.dat"));

    game_options.flight_stall = stall;
    ASSERT_TRUE(start_menus());
    EXPECT_NE(game_options.flight_stall, stall);
    EXPECT_EQ(stop(), 0);
    EXPECT_EQ(newest_write(files_game_folder()), game_files);
}

}  // namespace
