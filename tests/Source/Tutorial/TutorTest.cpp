// The tutor: the one object of a lesson's mission that names its keyset and script files, runs the script while the
// lesson is flown, answers the methods that scripts call, flashes the head-up display's elements and boxes the
// cockpit's controls.
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Input/InputMap.h"
#include "Source/Object/Heli/Death.h"
#include "Source/Object/Heli/Vorlak/FlightData.h"
#include "Source/Tutorial/DownReason.h"
#include "Source/Tutorial/Runner.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/World/Damage.h"
#include "tests/Support/Helis.h"
#include "tests/Support/Reports.h"

namespace {

class TutorObject : public HeliTest {
protected:
    TutorObject()
    {
        EXPECT_TRUE(iom_init());
        tutorial_progress_clear();
        write_user_file("lesson/keys.key", "[Cyclic] \"xaxis\" \"yaxis\"\n");
        write_user_file("lesson/main.act",
                        "WAIT SECS 1\nAT METHOD Mission_Complete 1 2 TO tutor TEXT \"done\" 1 END\nWAIT SECS 0\n");
        write_user_file("lesson/ffire.act", "WAIT SECS 0\n");
    }
    ~TutorObject() override
    {
        worlddb_clear(*world_db);
        player_heli = 0;
        iom_tidyup();
    }

    static std::string tutor_block(std::string_view own = "")
    {
        return fmt::format(
            "KR_Tutor ( KR_World ( KR_ObjName ( tutor ) ) KR_Tutor_Path ( \"lesson/\" ) KR_Tutor_Keyset ( keys.key ) "
            "KR_Tutor_Action ( main.act ) KR_Tutor_ActFFire ( ffire.act ) KR_Tutor_Sound_Path ( lesson ) {} ) ",
            own);
    }

    static sTutor& tutor() { return named<sTutor>("tutor"); }

    static void update(float seconds)
    {
        for (float passed = 0.0f; passed < seconds; passed += 0.1f) {
            frame_clock.run_time += 0.1f;
            obj_send(tutor(), MSG_UPDATE);
        }
    }
};

TEST_F(TutorObject, AFinishedLessonIsKeptAcrossStartsAndACrashKeepsNothing)
{
    for (const bool killed : {true, false}) {
        ASSERT_TRUE(load_world(tutor_block()));
        EXPECT_EQ(tutor_object, tutor().handle);
        EXPECT_TRUE(tutor_landing_allowed);
        update(0.5f);
        EXPECT_EQ(tutor().state, TutorState::Running);
        update(1.0f);
        EXPECT_TRUE(tutor().completed[2]);
        if (killed)
            handle_send(tutor_object, Player_Killed);
        update(0.3f);
        EXPECT_EQ(tutor().state, killed ? TutorState::Ended : TutorState::Running);
        worlddb_clear(*world_db);
        EXPECT_EQ(tutor_object, 0u);
        EXPECT_FALSE(tutor_landing_allowed);
        EXPECT_EQ(tutorial_is_complete(2), !killed);
        tutorial_progress_clear();
        EXPECT_TRUE(tutor_progress_io(TUTOR_PROGRESS_FOLDER, TUTOR_PROGRESS_FILE, true));
        EXPECT_EQ(tutorial_is_complete(2), !killed) << "as read back";
    }
    EXPECT_FALSE(tutorial_is_complete(6) || tutorial_is_complete(-1));
    const std::string record = read_user_file("save/tutorial.dat");
    EXPECT_NE(record.find("KR_Tutor_Mission ( 2 1 )"), std::string::npos) << record;

    write_user_file("save/tutorial.dat", record.substr(0, record.size() / 2));
    EXPECT_FALSE(tutor_progress_io(TUTOR_PROGRESS_FOLDER, TUTOR_PROGRESS_FILE, true));
    EXPECT_FALSE(tutorial_is_complete(2)) << "a damaged record holds no lesson";
    EXPECT_EQ(test_reports(), 1u);
}

TEST_F(TutorObject, ASecondTutorIsRefusedAndMethodsAnswerAsScriptsExpect)
{
    testing::internal::CaptureStderr();
    ASSERT_TRUE(load_world(tutor_block() + tutor_block()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("More than one Tutor"), std::string::npos);
    sTutor& only = tutor();
    for (const i32 lesson : {6, -1})
        EXPECT_FALSE(obj_send(only, Mission_Complete, lesson));
    EXPECT_EQ(only.completed, (std::array<bool, TUTORIAL_LESSONS>{}));
    const auto slot = [](u32 kind, u32 number, bool on) { return kind | number << HIGHLIGHT_SLOT_SHIFT | on; };
    EXPECT_EQ(obj_send(only, Highlight, slot(HIGHLIGHT_BOX, 9, true)), HIGHLIGHT_REFUSED);
    EXPECT_EQ(obj_send(only, Highlight, slot(HIGHLIGHT_LIGHT, 15, true)), HIGHLIGHT_REFUSED);
    EXPECT_EQ(obj_send(only, Highlight, slot(0, 3, true)), HIGHLIGHT_REFUSED);
    EXPECT_EQ(obj_send(only, Highlight, slot(HIGHLIGHT_BOX, 3, true)), 1u);
    EXPECT_EQ(obj_send(only, Highlight, slot(HIGHLIGHT_LIGHT, 14, true)), 1u);
    EXPECT_EQ(obj_send(only, Highlight, slot(HIGHLIGHT_LIGHT, 14, false)), 0u);
    update(0.2f);
    EXPECT_TRUE(obj_send(only, Friendly_Fire));
    EXPECT_FALSE(obj_send(only, Friendly_Fire)) << "the second time";
    update(0.1f);
    EXPECT_EQ(only.state, TutorState::FriendlyFireRunning);
    EXPECT_EQ(obj_send(only, Radio, 0u), 1u);
    EXPECT_EQ(obj_send(only, Radio, 7u), 1u) << "silent";
    EXPECT_EQ(obj_send(only, Radio, 1u), 0u);
}

TEST_F(TutorObject, ShootingAFriendStartsTheFriendlyFireScript)
{
    sHelis& heli = add_heli("pupil", 0, 0);
    player_heli = heli.handle;
    ASSERT_TRUE(load_world(tutor_block() + heli_block("friend", 100, 0)));
    update(0.2f);
    sHelis& other = named<sHelis>("friend");
    obj_send(other, MSG_TAKE_DAMAGE, 1e6f, 1e6f, heli.handle, 0);
    EXPECT_EQ(tutor().state, TutorState::FriendlyFireAsked);
    update(0.1f);
    EXPECT_EQ(tutor().state, TutorState::FriendlyFireRunning);
}

TEST_F(TutorObject, ATutorWithTwoTargetGroupsIsSavedAndLoadedAgain)
{
    ASSERT_TRUE(load_world(heli_block("one", 0, 0) + heli_block("two", 50, 0) + heli_block("three", 90, 0)
                           + tutor_block("KR_Tutor_Target ( 0 KR_ObjName ( one ) KR_ObjName ( two ) ) "
                                         "KR_Tutor_Target ( 3 KR_ObjName ( three ) ) KR_Tutor_Radio ( 0 )")));
    EXPECT_TRUE(obj_send(tutor(), Check_Targets, 3u));
    ASSERT_TRUE(worlddb_save(*world_db, "again.dat"));
    const std::string saved = read_user_file("again.dat");
    worlddb_clear(*world_db);
    ASSERT_TRUE(worlddb_load(*world_db, "again.dat")) << saved;
    EXPECT_TRUE(tutor().radio_off);
    EXPECT_TRUE(obj_send(tutor(), Check_Targets, 0u));
    EXPECT_TRUE(obj_send(tutor(), Check_Targets, 3u));
    EXPECT_FALSE(obj_send(tutor(), Check_Targets, 1u));
    named<sHelis>("three").state_of_life = StateOfLife::Dead;
    EXPECT_FALSE(obj_send(tutor(), Check_Targets, 3u));
    EXPECT_EQ(test_reports(), 0u);
}

// A lesson whose files say nothing, or say it wrongly, names the file, and the line that is wrong.
TEST_F(TutorObject, AnEmptyOrDamagedLessonFileIsNamed)
{
    const struct {
        std::string_view file, text, named;
    } cases[] = {
        {"lesson/main.act", "", "main.act in dir lesson/ holds no statement"},
        {"lesson/ffire.act", "", "ffire.act in dir lesson/ holds no statement"},
        {"lesson/keys.key", "", "keys.key in dir lesson/ defines no keyset"},
        {"lesson/keys.key", "# only a comment\n", "keys.key in dir lesson/ defines no keyset"},
        {"lesson/main.act", "WAIT SECS 1\nAT METHOD Highlihgt 1 2 TO tutor END\n",
         "Could not find method Highlihgt for tutorial\n (test.dat, line 2) (lesson/main.act, line 2)"},
        {"lesson/main.act", "AT METHOD Highlight 1 2 TO nobody END\n",
         "Could not find object nobody for tutorial\n (test.dat, line 2) (lesson/main.act, line 1)"},
    };
    for (const auto& row : cases) {
        const std::string kept = read_user_file(row.file);
        write_user_file(row.file, row.text);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(load_world(tutor_block()));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(row.named), std::string::npos) << row.file << " said: " << said;
        worlddb_clear(*world_db);
        write_user_file(row.file, kept);
    }
}

// Why the pupil is down, from the frame before: the first of the reasons that holds, in this order; too fast by the
// flight model's own measure, which counts a dive too.
TEST(TutorDownText, SaysWhyThePupilWentDown)
{
    const float kept = std::exchange(easyheli_data.max_speed, 200 / 3.6f);  // in metres a second, as the data give it
    const struct {
        sFlightMoment last;
        std::string_view said;
    } cases[] = {
        {{.sink = 1, .level_speed = 75, .tilt = 40, .height = 30}, "Too fast, 270 km/h: the rotor broke."},
        {{.sink = 60, .level_speed = 40, .tilt = 40, .height = 30}, "Too fast, 260 km/h: the rotor broke."},
        // Past the top speed but short of what breaks the rotor, it was the ground that stopped him.
        {{.sink = 2, .level_speed = 65, .tilt = 10, .height = 1}, "You hit the ground at 234 km/h."},
        {{.sink = 9.4f, .level_speed = 5, .tilt = 40, .height = 1}, "You hit the ground sinking 9 m/s."},
        {{.sink = 2, .level_speed = 5, .tilt = 40, .height = 1}, "The rotor struck the ground, tilted 40 degrees."},
        {{.sink = 2, .level_speed = 20, .tilt = 10, .height = 3}, "You hit the ground at 72 km/h."},
        {{.sink = 9, .level_speed = 20, .tilt = 10, .height = 40}, "You are down. The lesson is over"},
    };
    for (const auto& row : cases) {
        const std::string said = tutor_down_text(row.last);
        EXPECT_TRUE(said.starts_with(row.said)) << said;
        EXPECT_LE(said.size(), 63u) << said;
    }
    EXPECT_TRUE(tutor_down_text(std::nullopt).starts_with("You are down. The lesson is over"));
    easyheli_data.max_speed = kept;
}

TEST(TutorPulse, RunsBetweenItsTwoColoursTwiceTheHalfPeriodApart)
{
    EXPECT_EQ(tutor_colour_pulse(0xFFFF0000, 0x00FFFFFF, 0.5f, 0.0f), 0xFFFF0000u);
    EXPECT_EQ(tutor_colour_pulse(0xFFFF0000, 0x00FFFFFF, 0.5f, 1.0f), 0xFFFF0000u);
    EXPECT_EQ(tutor_colour_pulse(0xFFFF0000, 0x00FFFFFF, 0.5f, 0.5f), 0x00FFFFFFu);
    EXPECT_EQ(tutor_colour_pulse(0xFFFF0000, 0x00FFFFFF, 0.5f, 0.25f), 0x80FF8080u);
    EXPECT_EQ(tutor_colour_pulse(0x12345678, 0, 0.0f, 0.3f), 0x12345678u);
}

}  // namespace
