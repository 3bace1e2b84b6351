// A fixture that runs the real game a frame at a time, on a clock that only the test moves.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "Platform/Clock.h"
#include "Source/App/Application.h"
#include "tests/Support/Events.h"
#include "tests/Support/FreshEachTest.h"
#include "tests/Support/Tokens.h"

class GameTest : public testing::Test {
protected:
    ~GameTest() override
    {
        if (started_)
            stop();
    }

    // With the options of the command line, from the settings of a fresh process. A game that runs is stopped first.
    [[nodiscard]] bool start(const std::string& options = "")
    {
        if (started_)
            stop();
        clock_hold_anew();
        settings_make_fresh();
        game_state_make_fresh();
        started_ = true;
        return app_start(app_describe, "Quelm " + options);
    }

    // A world or mission file in the data folder, from its blocks.
    static void write_world(const std::string& name, const std::string& objects)
    {
        write_user_file("data/eng/" + name, stoken_wrap_text("KR_WorldFile ( " + objects + " )", 'w', '1'));
    }

    // Straight into a world of these objects, ready for its first frame. The usual options leave out the terrain and
    // the drawing, which is far quicker.
    [[nodiscard]] bool start_flight(const std::string& objects = "", const std::string& options = "-noterrain -dev:nul")
    {
        write_world("test.dat", objects);
        return start("-skipgui -nomovie -world:test " + options) && run_frames();
    }

    // False once the game has chosen to quit.
    bool run_frames(int count = 1)
    {
        bool running = true;
        for (int i = 0; running && i < count; ++i) {
            clock_advance(frame_time);
            running = app_step();
        }
        return running;
    }

    bool run_seconds(double seconds) { return run_frames(static_cast<int>(std::lround(seconds / frame_time))); }

    // Runs frames until the condition holds; false when it does not within the limit.
    bool run_until(const auto& condition, double limit_seconds)
    {
        for (double waited = 0; !condition(); waited += frame_time) {
            if (waited >= limit_seconds || !run_frames())
                return condition();
        }
        return true;
    }

    // Answers the exit code. Keys still held and events not yet read go with the game, so the next start begins with
    // the hands off the keyboard.
    int stop()
    {
        started_ = false;
        const int code = app_finish();
        window_inject_event({.kind = EventKind::FocusLost});
        while (window_poll_event()) {
        }
        return code;
    }

    double frame_time = 1.0 / 30;

private:
    bool started_ = false;
};
