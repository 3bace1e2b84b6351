// Training as the game ships it: the lessons open one after another as the record of finished ones says, and each
// lesson is flown to its end by keys, as a pupil would, after which the next one opens in the next run of the game.
#include "SDK/Input/InputMap.h"
#include "Source/App/Modes.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Screen.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Tutorial/TrainingScreen.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/View/MessageLine.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"

namespace {

struct sPoint {
    int x, y;
};
constexpr sPoint TRAINING_BUTTON = {516, 368}, FLY_BUTTON = {540, 460};

class Training : public GameTest {
protected:
    bool open_training()
    {
        if (!start("-appstop -nomovie -dev:nul -noterrain") || !run_frames(2))
            return false;
        point_at(TRAINING_BUTTON.x, TRAINING_BUTTON.y);
        run_frames();
        tap(MouseButton::Left);
        return run_frames(2) && screen_name() == "training";
    }

    static std::string_view screen_name()
    {
        const sScreen* screen = obj_as<sScreen>(gui_get_controller()->current_screen, form_Screen);
        return screen ? screen->name.view() : std::string_view();
    }

    // Which rows may be chosen, and which is.
    static std::string rows()
    {
        std::string shown;
        const sListbox* list = listbox_get(find_region_handle("trainlb"));
        if (!list)
            return shown;
        i32 index = 0;
        for (const Handle item : listbox_items(*list)) {
            const sRegion* row = obj_get<sRegion>(item);
            shown += index++ == list->selected ? '*' : row->is_disabled() ? '-' : 'o';
        }
        return shown;
    }

    static std::string briefing()
    {
        const sRegion* region = find_region("trnbrief");
        return region && region->text ? region->text : "";
    }
};

TEST_F(Training, LessonsOpenOneAfterAnotherAsTheRecordSays)
{
    ASSERT_TRUE(open_training());
    EXPECT_EQ(rows(), "*------");
    EXPECT_TRUE(briefing().starts_with("LESSON 1: START-UP AND HOVER")) << briefing();

    const std::string record = "KR_Tutor_Version ( 1 ) KR_Tutor_Mission ( 0 1 ) KR_Tutor_Mission ( 1 1 ) "
                               "KR_Tutor_Mission ( 2 1 ) KR_Tutor_Mission ( 3 0 ) KR_Tutor_Mission ( 4 0 ) "
                               "KR_Tutor_Mission ( 5 0 )";
    write_user_file("save/tutorial.dat", stoken_wrap_text(record, 111, 49));
    ASSERT_TRUE(open_training());
    EXPECT_EQ(rows(), "ooo*---");
    EXPECT_TRUE(briefing().starts_with("LESSON 4: LANDING ON A PAD")) << briefing();

    write_user_file("save/tutorial.dat", stoken_wrap_text(record.substr(0, 60), 111, 49));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(start("-nomovie -dev:nul -noterrain") && run_frames(2));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
    EXPECT_FALSE(tutorial_is_complete(0)) << "a damaged record holds no lesson";
    EXPECT_EQ(test_reports(), 1u);
}

// The lesson switches off every control of the helicopter but those that it teaches; Escape still leaves it, once the
// player says that he abandons it, and the next flight has all of them again.
TEST_F(Training, EscapeLeavesALessonAndTheNextFlightHasEveryControl)
{
    ASSERT_TRUE(open_training());
    point_at(FLY_BUTTON.x, FLY_BUTTON.y);
    run_frames();
    tap(MouseButton::Left);
    ASSERT_TRUE(run_until([] { return message_line_text().starts_with("Press E"); }, 20));
    EXPECT_FALSE(iom_get_action_value("keybd_cyclic_forward")) << "not in this lesson";
    EXPECT_TRUE(iom_get_action_value("pause_game"));
    tap(Key::Escape);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 2));
    EXPECT_EQ(gui_flight_request, FlightRequest::Quit) << "a lesson under way asks first";
    tap(Key::Y);
    ASSERT_TRUE(run_until([] { return !screen_name().empty(); }, 10));
    EXPECT_EQ(screen_name(), "training");
    for (const char* action : {"keybd_cyclic_forward", "toggle_engines", "fire_weapon", "quit"})
        EXPECT_TRUE(iom_get_action_value(action)) << action;
}

// Else the routes that the mission planner read for a combat mission stand in for the lesson's plan, and the lesson, in
// flight with the options screen up, reports that its waypoints were not planned.
TEST_F(Training, ACombatMissionLookedAtBeforeLeavesNoPlannedRoutesForTheLesson)
{
    ASSERT_TRUE(start("-appstop -nomovie -dev:nul -noterrain") && run_frames(2));
    gui_mission_load("taj_c01.mis");  // as the combat screens leave it
    ASSERT_FALSE(gui_mission.objects.empty());
    point_at(TRAINING_BUTTON.x, TRAINING_BUTTON.y);
    run_frames();
    tap(MouseButton::Left);
    ASSERT_TRUE(run_frames(2));
    ASSERT_EQ(screen_name(), "training");
    EXPECT_TRUE(gui_mission.objects.empty());
}

TEST_F(Training, TheFileOffersAtMostNineLessons)
{
    std::string lessons;
    for (int n = 0; n < 11; ++n)
        lessons += "KR_Mission ( \"Lesson\" trn1 1 \"FULL_AREA\" 36000 1 world ) ";
    write_user_file("gui/eng/trn_miss.dat", stoken_wrap_text(lessons, 1, 1));
    ASSERT_TRUE(start("-nomovie -dev:nul -noterrain") && run_frames());
    testing::internal::CaptureStderr();
    EXPECT_EQ(training_missions_read().size(), TRAINING_MOST);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("2 lessons more"), std::string::npos);
}

// A lesson of an area that has no world is not flown, and says why, where its Fly did nothing without a word.
TEST_F(Training, ALessonOfNoAreaIsReportedAndNotFlown)
{
    write_user_file("gui/eng/trn_miss.dat",
                    stoken_wrap_text("KR_Mission ( \"Lesson\" trn1 7 \"FULL_AREA\" 36000 1 world ) ", 1, 1));
    ASSERT_TRUE(start("-nomovie -dev:nul -noterrain") && run_frames(2));
    point_at(TRAINING_BUTTON.x, TRAINING_BUTTON.y);
    run_frames();
    tap(MouseButton::Left);
    ASSERT_TRUE(run_frames(2));
    ASSERT_EQ(screen_name(), "training");
    const Area area = game_settings.area;
    testing::internal::CaptureStderr();
    point_at(FLY_BUTTON.x, FLY_BUTTON.y);
    run_frames();
    tap(MouseButton::Left);
    ASSERT_TRUE(run_frames(3));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("The lesson Lesson is of the area 7, which has no world"), std::string::npos) << said;
    EXPECT_EQ(screen_name(), "training");
    EXPECT_EQ(game_settings.area, area) << "nothing is set";
}

// A list that offers nothing is named as the lessons' other files are, for what it is.
TEST_F(Training, AListWithoutLessonsIsNamed)
{
    for (const std::string_view blocks : {"", "KR_Camp_Weather ( rain ) "}) {
        write_user_file("gui/eng/trn_miss.dat", stoken_wrap_text(blocks, 1, 1));
        ASSERT_TRUE(start("-nomovie -dev:nul -noterrain") && run_frames());
        testing::internal::CaptureStderr();
        EXPECT_TRUE(training_missions_read().empty());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("gui\\eng\\trn_miss.dat holds no lesson"), std::string::npos) << said;
        EXPECT_EQ(said.find("combat mission"), std::string::npos) << said;
    }
}

}  // namespace
