// The whole program, from its start to its end.
#include <gmock/gmock.h>

#include "SDK/GEN/Shell/DisplayOptions.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "tests/Support/Game.h"
#include "tests/Support/Sandbox.h"

using testing::HasSubstr;

TEST_F(GameTest, RunsFramesInTheWindowAskedForUntilThatIsClosed)
{
    write_world("test.dat", "");
    ASSERT_TRUE(start("-vm:w,800,600,16 -dev:nul -noterrain -world:test"));
    EXPECT_TRUE(display_options.mode_flags & MODE_WINDOWED);
    EXPECT_EQ(window_picture_size(), (sSize{800, 600}));

    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(frame_clock.frame_number, 3u);
    window_inject_event({EventKind::Close});
    EXPECT_FALSE(run_frames());
    EXPECT_EQ(stop(), 0);
}

TEST(Program, PrintsItsHelpWithoutADisplay)
{
    const sCommandResult result = run_command("env -u DISPLAY -u QUELM_NO_DIALOGS -u WAYLAND_DISPLAY Quelm -help");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_THAT(result.output, HasSubstr("<width,height,bpp>"));
    EXPECT_THAT(result.output, HasSubstr("Skelvane command-line options:\n\nApplication Options"));
    // The report's first line has words, and each rule of "=" stands on a line of its own.
    EXPECT_THAT(result.output, testing::StartsWith("System Message: *** "));
    EXPECT_THAT(result.output, testing::Not(testing::ContainsRegex("=[A-Za-z]")));
    EXPECT_THAT(result.output, HasSubstr("\n========================================\nDefault command-line options:"));
    EXPECT_THAT(result.output, HasSubstr("\n========================================\nSkelvane command-line options:"));
}

// The console's file shows that the engine is up, and with it the handler of the signal.
TEST_F(GameTest, EndsCleanlyOnSigterm)
{
    write_world("test.dat", "");
    const sCommandResult result =
        run_command("Quelm -dev:nul -noterrain -world:test &"
                    " while [ ! -e FileOut.Cns ] && kill -0 $!; do sleep 0.01; done; kill -TERM $!; wait $!");
    EXPECT_EQ(result.exit_code, 0) << result.output;
}

// A report, here of a mission without its score file, ends the program with a failing code when -appstop is given;
// without it the flight goes on until the program is told to end.
TEST_F(GameTest, AppStopEndsTheProgramAtItsFirstReport)
{
    write_world("test.dat", "");
    write_world("bare.mis", "");
    for (const bool stops : {false, true}) {
        const std::string options = "-skipgui -nomovie -dev:nul -no_sound -noterrain -world:test -mission:bare";
        // One that stops is waited for, however long a busy machine takes it to end.
        const std::string end = stops ? "" : " sleep 1; kill -TERM $! 2>/dev/null;";
        const sCommandResult result =
            run_command("timeout -k 5 120 Quelm " + options + (stops ? " -appstop" : "")
                        + " > run.log 2>&1 & i=0;"
                          " while [ $i -lt 600 ] && ! grep -q 'no file' run.log && kill -0 $! 2>/dev/null; do sleep "
                          "0.05; i=$((i+1)); done;"
                        + end + " wait $!; code=$?; cat run.log; exit $code");
        EXPECT_THAT(result.output, HasSubstr("no file")) << result.output;
        EXPECT_EQ(result.exit_code != 0, stops) << result.output;
        EXPECT_EQ(result.output.find("Stopped with error code") != std::string::npos, stops) << result.output;
    }
}
