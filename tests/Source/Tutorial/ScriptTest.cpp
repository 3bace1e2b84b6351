// The training's scripts: keyset and action files, and their waits, bands and switches.
#include "SDK/GEN/Shell/AppWindow.h"
#include "SDK/Input/InputMap.h"
#include "Source/Tutorial/Keysets.h"
#include "Source/Tutorial/Runner.h"
#include "Source/View/MessageLine.h"
#include "tests/Support/Events.h"
#include "tests/Support/Helis.h"
#include "tests/Support/Reports.h"

namespace {

constexpr const char* FLAG_LETTERS = "CNWL";

// TYPE, its flags as letters, and its children in brackets: "HEIGHT:C[WAVE:W,TEXT]".
std::string describe(const ActionList& list)
{
    static constexpr const char* NAMES[] = {"NONE", "WAVE",   "METHOD",    "ENABLE", "DISABLE",  "TEXT", "BREAK",
                                            "SECS", "HEIGHT", "DIRECTION", "SPEED",  "WAYPOINT", "KEY"};
    std::string text;
    for (const auto& action : list) {
        if (!text.empty())
            text += ",";
        text += NAMES[static_cast<u32>(action->type)];
        std::string flags;
        for (u32 bit = 0; bit < 4; ++bit)
            if (action->flags & (1u << bit))
                flags += FLAG_LETTERS[bit];
        if (!flags.empty())
            text += ":" + flags;
        if (!action->children.empty())
            text += "[" + describe(action->children) + "]";
    }
    return text;
}

class TutorialScripts : public HeliTest {
protected:
    TutorialScripts()
    {
        EXPECT_TRUE(iom_init());
        message_line_init();
    }
    ~TutorialScripts() override
    {
        keyset_list_free();
        message_line_tidyup();
        player_heli = 0;
        iom_tidyup();
        window_inject_event({EventKind::FocusLost});
        window_inject_event({EventKind::FocusGained});
        app_pump_messages();
    }

    static std::unique_ptr<ActionList> read_script(std::string_view text)
    {
        write_user_file("lesson/script.act", text);
        return tutact_file_read("lesson/", "script.act");
    }

    static std::string parsed(std::string_view text)
    {
        const std::unique_ptr<ActionList> list = read_script(text);
        return list ? describe(*list) : "failed";
    }

    // Steps the run once a frame for that long, and answers whether the script still goes on.
    static bool run_for(sTutRun& run, float seconds, float frame = 0.1f)
    {
        bool going = true;
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += frame) {
            frame_clock.run_time += frame;
            going = tutor_run_step(&run);
        }
        return going;
    }
};

TEST_F(TutorialScripts, KeysetFilesAreReadCharacterByCharacter)
{
    const std::string name31(31, 'n'), name32(32, 'n');
    struct sCase {
        std::string text;
        bool read;
        size_t keysets;
        std::string_view problem;  // in the report
    };
    const sCase cases[] = {
        {"[Flight]\n\"xaxis\" \"yaxis\"\n", true, 1, ""},
        {"[All] \"xaxis\"", false, 0, "Could not create last keyset"},
        {"[all] \"xaxis\" [B] \"y\"", false, 0, "Could not create keyset"},
        {"[A] \"x\" [a] \"y\"", true, 2, ""},
        {"[A] \"x\" [A] \"y\" [B] \"z\"", false, 1, "Could not create keyset"},
        {"[" + name31 + "] \"" + name31 + "\"", true, 1, ""},
        {"[" + name32 + "] \"x\"", false, 0, "C 33: At character 'n': Name too long"},
        {"[A] \"" + name32 + "\"", false, 0, "Entry too long"},
        {"[A] # the cyclic\n  \"xaxis\"\n", true, 1, ""},
        {"[A]", true, 0, ""},
        {"[A] [B] \"x\"", false, 0, "No entries for last keyset"},
        {"", true, 0, ""},
        {"# nothing\n   # more\n", true, 0, ""},
        {"[A B] \"x\"", false, 0, "L 1, C 3: At character ' ': Space in name"},
        {"[A] \"x y\"", false, 0, "Space in entry"},
        {"[] \"x\"", false, 0, "Zero length name"},
        {"[A] \"\"", false, 0, "Zero length entry"},
        {"A", false, 0, "Expecting '[' or '#'"},
        {"[A] x", false, 0, "Expecting '\"' or '#'"},
        {"[A] \"x\" y", false, 0, "Expecting '\"', '[' or '#'"},
        {"[A] \"x", false, 0, "L 2, C 1: At character '': Unexpected end of file"},
    };
    for (const sCase& each : cases) {
        keyset_define("Earlier", {"zaxis"});
        write_user_file("lesson/keys.key", each.text);
        const u32 before = test_reports();
        testing::internal::CaptureStderr();
        EXPECT_EQ(keyset_file_read("lesson/", "keys.key", true), each.read) << each.text;
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(keyset_list().size(), each.keysets) << each.text;
        EXPECT_EQ(test_reports() - before, each.read ? 0u : 1u) << each.text;
        EXPECT_NE(report.find(each.problem), std::string::npos) << each.text << " gave " << report;
    }
    keyset_file_read("lesson/", "keys.key", true);
    keyset_file_read("lesson/", "missing.key", false);
    ASSERT_TRUE(keyset_file_read("lesson/", "keys.key", false) == false);
    write_user_file("lesson/keys.key", "[Flight]\n\"xaxis\"\n\"yaxis\"");
    ASSERT_TRUE(keyset_file_read("lesson/", "keys.key", true));
    ASSERT_TRUE(keyset_find("Flight"));
    EXPECT_EQ(keyset_find("Flight")->entries, (std::vector<std::string>{"xaxis", "yaxis"}));
    EXPECT_FALSE(keyset_find("flight"));
}

TEST_F(TutorialScripts, ActionFilesBecomeTreesOfActions)
{
    add_heli("pupil", 0, 0);
    const std::string text64(64, 't'), text65(65, 't');
    const std::pair<std::string, std::string> cases[] = {
        {"AT HEIGHT 100 10 2\n PLAY WAVE lesson1\n THEN TEXT \"Good\" 5\n THEN ENABLE Cyclic\n END",
         "HEIGHT:C[WAVE:W,TEXT,ENABLE]"},
        {"WAIT SECS 3", "SECS:CW"},
        {"WAIT NOT KEY fire", "KEY:CNW"},
        {"WAIT NOT NOT KEY fire", "KEY:CW"},
        {"WAIT NOT SECS 3", "failed"},
        {"AT KEY a TEXT \"x\" 1 END\nAND AT KEY fire TEXT \"y\" 2 END", "KEY:C[TEXT,KEY:C[TEXT]]"},
        {"at height 1 2 3 text \"x\" 1 Then text \"y\" 1 eNd", "HEIGHT:C[TEXT,TEXT]"},
        {"AT HEIGHT 1 2\n 3 TEXT \"x\" 1 END", "failed"},
        {"# a comment\nENABLE All", "ENABLE"},
        {"#glued", "failed"},
        {"PLAY WAVE intro.mp2\nPLAY WAVE intro", "WAVE:W,WAVE:W"},
        {"AT METHOD Highlight 1 536936449 TO pupil TEXT \"x\" 1 END", "METHOD:C[TEXT]"},
        {"AT METHOD Highlight 2 1 2 TO pupil TEXT \"x\" 1 END", "failed"},
        {"AT METHOD highlight 1 1 TO pupil BREAK END", "METHOD:C[BREAK]"},
        {"AT METHOD Highlight 1 1 to pupil BREAK END", "failed"},
        {"AT METHOD Highlight 1 1 TO nobody BREAK END", "failed"},
        {"AT METHOD Unknown 1 1 TO pupil BREAK END", "failed"},
        {"TEXT \"" + text64 + "\" 2", "TEXT"},
        {"TEXT \"" + text65 + "\" 2", "failed"},
        {"PLAY ACTION other", "failed"},
        {"DISABLE Flight\nAND AT KEY fire TEXT \"x\" 1 END", "failed"},
        {"AT SECS 1 TEXT \"a\" 1 THEN ENABLE x THEN DISABLE y THEN BREAK END", "SECS:C[TEXT,ENABLE,DISABLE,BREAK]"},
        {"AT SECS 1 AT KEY b TEXT \"a\" 1 END END", "SECS:C[KEY:C[TEXT]]"},
        {"AT SECS 1 TEXT \"a\" 1", "failed"},
        {"ENABLE", "failed"},
    };
    for (const auto& [script, expected] : cases)
        EXPECT_EQ(parsed(script), expected) << script;

    const std::unique_ptr<ActionList> list =
        read_script("PLAY WAVE lesson1\nAT METHOD Highlight 1 7 TO pupil BREAK END");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0]->params.name, "lesson1.wav");
    EXPECT_EQ((*list)[1]->params.arguments[0], 7u);
    EXPECT_EQ((*list)[1]->params.object, world_find_object("pupil"));
}

TEST_F(TutorialScripts, NestingBeyondTheBoundFailsWithAMessage)
{
    std::string deep;
    for (int level = 0; level < 5000; ++level)
        deep += "AT SECS 1\n";
    deep += "BREAK";
    for (int level = 0; level < 5000; ++level)
        deep += " END";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(read_script(deep));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("nested more than"), std::string::npos);

    std::string chain = "AT SECS 1 TEXT \"a\" 1";
    for (int step = 0; step < 300; ++step)
        chain += "\nTHEN TEXT \"a\" 1";
    EXPECT_TRUE(read_script(chain + "\nEND")) << "a long lesson's chain";
}

TEST_F(TutorialScripts, WaitsHoldUntilTheHelicopterIsThereForTheTimeGiven)
{
    sHelis& heli = add_heli("pupil", 0, 0);
    player_heli = heli.handle;
    const float ground = heli.position.y - 2.0f;
    std::unique_ptr<ActionList> list = read_script("WAIT HEIGHT 100 10 3\nTEXT \"there\" 5\nWAIT SECS 0");
    ASSERT_TRUE(list);
    std::unique_ptr<sTutRun> run = tutor_run_create(*list);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run_for(*run, 5.0f)) << "on the ground";
    heli.position.y = ground + 100.0f;
    EXPECT_TRUE(run_for(*run, 2.0f));
    heli.position.y = ground + 150.0f;
    EXPECT_TRUE(run_for(*run, 0.5f)) << "out of the band, and the hold starts again";
    heli.position.y = ground + 95.0f;
    EXPECT_TRUE(run_for(*run, 2.8f));
    EXPECT_NE(message_line_text(), "there");
    EXPECT_TRUE(run_for(*run, 0.4f));
    EXPECT_EQ(message_line_text(), "there");
    EXPECT_EQ(run->current.index, 2u);
    EXPECT_TRUE(run_for(*run, 20.0f)) << "SECS 0 never fires";
    EXPECT_TRUE(tutor_run_free(run));
}

TEST_F(TutorialScripts, HeadingsAndSpeedsHoldInTheirBands)
{
    sHelis& heli = add_heli("pupil", 0, 0);
    player_heli = heli.handle;
    const auto turn_to = [&](float degrees) {
        const float radians = degrees / (180.0f / SHORT_PI<float>);  // as the tutor reads a heading
        heli.matrix.rotation.forward = {std::sin(radians), 0.0f, std::cos(radians)};
    };
    for (const auto& [heading, holds] : {std::pair{330.0f, true},
                                         {359.0f, true},
                                         {5.0f, true},
                                         {10.0f, true},
                                         {15.0f, false},
                                         {325.0f, false},
                                         {180.0f, false}}) {
        std::unique_ptr<ActionList> list = read_script("WAIT DIRECTION 350 20.5 0");
        std::unique_ptr<sTutRun> run = tutor_run_create(*list);
        ASSERT_TRUE(run);
        turn_to(heading);
        EXPECT_EQ(run_for(*run, 0.1f), !holds) << heading;
        tutor_run_free(run);
    }
    std::unique_ptr<ActionList> list = read_script("WAIT SPEED 20 5 -1\nTEXT \"fast\" 1");
    std::unique_ptr<sTutRun> run = tutor_run_create(*list);
    heli.velocity = {12.0f, 30.0f, 16.0f};
    EXPECT_TRUE(run_for(*run, 0.8f));
    EXPECT_FALSE(run_for(*run, 0.3f)) << "horizontal 20 m/s for a second";
    tutor_run_free(run);
}

// Each switch leaves on what it says at that moment: a keyset's own controls go off and come back, and no others.
TEST_F(TutorialScripts, EachSwitchLeavesOnExactlyTheControlsThatItNames)
{
    player_heli = add_heli("pupil", 0, 0).handle;
    const std::array<const char*, 4> actions = {"xaxis", "yaxis", "fire", "gear"};
    for (const char* action : actions)
        ASSERT_TRUE(iom_add_key_action(Key::A, action, ON_PRESS, [](const sInputEvent&, Word) {}));
    keyset_define("Cyclic", {"xaxis", "yaxis"});
    const auto switched_on = [&] {
        std::string on;
        for (const char* action : actions)
            on += iom_get_action_value(action) ? std::string(action) + " " : "";
        return on;
    };
    std::unique_ptr<ActionList> list =
        read_script("ENABLE All\nDISABLE Cyclic\nWAIT SECS 1\nENABLE Cyclic\nWAIT SECS 1\n"
                    "DISABLE All\nENABLE Cyclic\nWAIT SECS 5");
    ASSERT_TRUE(list);
    std::unique_ptr<sTutRun> run = tutor_run_create(*list);
    EXPECT_TRUE(run_for(*run, 0.1f));
    EXPECT_EQ(switched_on(), "fire gear ");
    EXPECT_TRUE(run_for(*run, 1.5f));
    EXPECT_EQ(switched_on(), "xaxis yaxis fire gear ");
    EXPECT_TRUE(run_for(*run, 1.0f));
    EXPECT_EQ(switched_on(), "xaxis yaxis ");
    EXPECT_TRUE(tutor_run_free(run));
    iom_disable_action(ALL_ACTIONS, false);
}

TEST_F(TutorialScripts, KeysetsSwitchExactlyTheirControlsAndBreakLeavesItsChain)
{
    sHelis& heli = add_heli("pupil", 0, 0);
    player_heli = heli.handle;
    for (const char* action : {"xaxis", "yaxis", "fire", "gear"})
        ASSERT_TRUE(iom_add_key_action(Key::A, action, ON_PRESS, [](const sInputEvent&, Word) {}));
    keyset_define("Cyclic", {"xaxis", "yaxis"});
    std::unique_ptr<ActionList> list = read_script(
        "DISABLE All\nENABLE Cyclic\nWAIT KEY fire\n"
        "AT SECS 0.1 TEXT \"one\" 1 THEN BREAK THEN TEXT \"never\" 1 END\n"
        "TEXT \"after\" 1\nDISABLE Cyclic\nENABLE gear\nAT METHOD Get_Height 1 12345 TO pupil TEXT \"up\" 1 END\n"
        "AT METHOD Get_Wpt_Info 3 77 88 0 TO pupil TEXT \"no route\" 1 END\nWAIT SECS 5");
    ASSERT_TRUE(list);
    std::unique_ptr<sTutRun> run = tutor_run_create(*list);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(run_for(*run, 0.1f));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("Attempt to wait for button \"fire\""), std::string::npos) << "a disabled key counts";
    EXPECT_EQ(message_line_text(), "no route") << "-1 from Get_Wpt_Info holds as well, after Get_Height";
    EXPECT_FALSE(iom_get_action_value("xaxis") || iom_get_action_value("fire"));
    EXPECT_TRUE(iom_get_action_value("gear"));
    EXPECT_EQ(run->current.index, 9u) << "BREAK left its chain, and the script went on after it";
    EXPECT_TRUE(tutor_run_free(run));
    iom_disable_action(ALL_ACTIONS, false);

    list = read_script("ENABLE fire\nWAIT KEY fire\nTEXT \"pressed\" 1");
    run = tutor_run_create(*list);
    EXPECT_TRUE(run_for(*run, 0.5f));
    press(Key::A);
    app_pump_messages();
    iom_update();
    EXPECT_FALSE(run_for(*run, 0.1f));
    EXPECT_EQ(message_line_text(), "pressed");
    EXPECT_TRUE(tutor_run_free(run));
}

// A key pressed in a frame reaches every action that the frame's step comes to, whether or not the block of a
// condition ran before it in that step.
TEST_F(TutorialScripts, AKeyReachesTheActionsAfterABlockInItsFrame)
{
    player_heli = add_heli("pupil", 0, 0).handle;
    ASSERT_TRUE(iom_add_key_action(Key::A, "fire", ON_PRESS, [](const sInputEvent&, Word) {}));
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"no block", "TEXT \"before\" 1\n"},
        {"a block", "AT METHOD Get_Height 1 12345 TO pupil TEXT \"up\" 1 END\n"},
        {"a block in a block", "AT METHOD Get_Height 1 1 TO pupil AT METHOD Get_Height 1 2 TO pupil "
                               "TEXT \"up\" 1 END END\n"},
    };
    for (const auto& [what, before] : cases) {
        std::unique_ptr<ActionList> list = read_script(std::string(before) + "WAIT KEY fire\nTEXT \"pressed\" 1");
        ASSERT_TRUE(list) << what;
        std::unique_ptr<sTutRun> run = tutor_run_create(*list);
        tap(Key::A);  // let go again before the step, so that only the press can tell
        app_pump_messages();
        iom_update();
        EXPECT_FALSE(run_for(*run, 0.1f)) << what;
        EXPECT_EQ(message_line_text(), "pressed") << what;
        EXPECT_TRUE(tutor_run_free(run));
    }
}

}  // namespace
