// The application shell.
#include <csignal>

#include <gmock/gmock.h>

#include "Platform/Clock.h"
#include "Platform/Instance.h"
#include "SDK/GEN/Shell/Activity.h"
#include "SDK/GEN/Shell/App.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "tests/Support/Events.h"
#include "tests/Support/Sandbox.h"

namespace {

std::string trace;  // a digit for the phase of each callback, and + or - for each change of activity
AppPhase failing_phase = AppPhase::Exit;
void (*amend)(sAppDescriptor& descriptor);

bool note_start()
{
    trace += std::to_string(static_cast<int>(app.phase));
    return app.phase != failing_phase;
}

void note()
{
    note_start();
}

void describe(sAppDescriptor& descriptor)
{
    trace.clear();
    descriptor.allow_multiple_instances = true;
    descriptor.on_before_window = descriptor.on_after_window = note_start;
    descriptor.on_window_setup = [](sWindowSetup&) { return note_start(); };
    descriptor.on_frame = descriptor.on_after_loop = descriptor.on_after_window_destroyed = descriptor.on_exit = note;
    descriptor.on_activate = [](bool active) { trace += active ? '+' : '-'; };
    if (amend)
        amend(descriptor);
}

// What one pass of the loop does after the event.
std::string pass_after(EventKind kind)
{
    trace.clear();
    window_inject_event({kind});
    app_step();
    return trace;
}

}  // namespace

// Each test starts from the same descriptor and hooks, whichever ran before it.
class App : public testing::Test {
protected:
    void TearDown() override
    {
        failing_phase = AppPhase::Exit;
        amend = nullptr;
        hook_suspend = nullptr;
    }
};

TEST_F(App, ClosingTheWindowFinishesTheFrameAndRunsEveryPhase)
{
    window_inject_event({EventKind::Close});
    EXPECT_EQ(app_main(describe, "game"), 0);
    EXPECT_EQ(trace, "1234578");
}

TEST_F(App, SigtermEndsALoopThatIsWaitingForTheFocus)
{
    window_inject_event({EventKind::FocusLost});
    hook_suspend = [] { std::raise(SIGTERM); };
    EXPECT_EQ(app_main(describe, "game"), 0);
    EXPECT_EQ(trace, "123-578");
}

TEST_F(App, AFailedStartUndoesOnlyWhatWasReached)
{
    const std::tuple<AppPhase, int, std::string> cases[] = {{AppPhase::BeforeWindow, EXIT_START_REFUSED, "18"},
                                                            {AppPhase::Window, EXIT_NO_WINDOW, "1278"},
                                                            {AppPhase::AfterWindow, EXIT_START_REFUSED, "12378"}};
    for (const auto& [phase, exit_code, phases] : cases) {
        failing_phase = phase;
        EXPECT_EQ(app_main(describe, "game"), exit_code);
        EXPECT_EQ(trace, phases);
    }
}

TEST_F(App, QuittingDuringTheStartRunsNoFrameAndKeepsTheExitCode)
{
    amend = [](sAppDescriptor& descriptor) {
        descriptor.quit = true;
        descriptor.exit_code = 5;
    };
    EXPECT_EQ(app_main(describe, "game"), 5);
    EXPECT_EQ(trace, "123578");
}

TEST_F(App, ASecondInstanceCallsTheFirstAndStartsNothing)
{
    static const std::string name = user_path("");
    ASSERT_TRUE(instance_claim(name));
    amend = [](sAppDescriptor& descriptor) {
        descriptor.name = name;
        descriptor.allow_multiple_instances = false;
    };
    EXPECT_EQ(app_main(describe, "game"), EXIT_OTHER_INSTANCE);
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(instance_was_called());
}

TEST_F(App, StopsOnceForAnyNumberOfReasonsAndSkipsTheTimeAway)
{
    clock_hold();
    ASSERT_TRUE(app_start(describe, "game"));
    EXPECT_EQ(pass_after(EventKind::FocusGained), "4");
    clock_advance(0.25);
    EXPECT_EQ(pass_after(EventKind::FocusLost), "-");
    EXPECT_EQ(pass_after(EventKind::Minimised), "");
    clock_advance(10);
    EXPECT_EQ(pass_after(EventKind::Restored), "");
    EXPECT_EQ(pass_after(EventKind::FocusGained), "+4");

    EXPECT_NEAR(frame_clock.frame_time, 0.25 + 1.0 / 30, 1e-4);
    EXPECT_NEAR(frame_clock.clock_time - frame_clock.run_time, 10, 1e-4);
    app_finish();
}

TEST_F(App, CanRunWithoutTheFocusButNotMinimised)
{
    amend = [](sAppDescriptor& descriptor) {
        descriptor.on_window_setup = [](sWindowSetup& setup) { return setup.run_inactive = true; };
    };
    ASSERT_TRUE(app_start(describe, "game"));
    EXPECT_EQ(pass_after(EventKind::FocusLost), "4");
    EXPECT_EQ(pass_after(EventKind::Minimised), "-");
    EXPECT_EQ(pass_after(EventKind::Restored), "+4");
    app_finish();
}

TEST_F(App, AHookThatTakesAnEventKeepsItFromThoseAfterIt)
{
    static std::vector<EventKind> left_over;
    ASSERT_TRUE(app_start(describe, "game") && app_step());
    app.on_message_first = [](const sWindowEvent& event) { return event.kind == EventKind::Close; };
    app.on_paint = [](const sWindowEvent&) { return true; };
    app.on_message_last = [](const sWindowEvent& event) { return left_over.push_back(event.kind), false; };

    for (const EventKind kind : {EventKind::Close, EventKind::Exposed, EventKind::KeyDown})
        window_inject_event({kind});
    EXPECT_TRUE(app_step());
    EXPECT_THAT(left_over, testing::ElementsAre(EventKind::KeyDown));
    app_finish();
}
