// A replay journal, as the frame clock and the input map play it.
#include "Platform/Clock.h"
#include "SDK/GEN/Shell/AppWindow.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/GEN/Streams/Journal.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Input/InputMap.h"
#include "tests/Support/Events.h"
#include "tests/fuzz/Support.h"

namespace {

void start_map()
{
    const InputHandler ignore = [](const sInputEvent&, Word) {};
    static i32 variable;
    frame_clock_first();
    iom_init();
    iom_add_key_action(Key::A, "fire", ON_CHANGE | WHILE_HELD, ignore);
    iom_add_key_variable(Key::B, "brake", &variable);
    iom_add_mouse_action(0, INPUT_AXIS_X, "look", 0, ignore);
}

bool run_frame()
{
    clock_advance(0.02);
    app_pump_messages();
    frame_clock_step();
    iom_update();
    return replay_frame_end();
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    fileio_init();
    start_map();
    replay_record_start("seed.dat");
    replay_clock_record(true);
    iom_record(true);
    for (const Key key : {Key::A, Key::B}) {
        tap(key);
        move_mouse(-5, 0);
        run_frame();
    }
    replay_record_stop();
    iom_tidyup();
    return {seed_file("seed.dat")};
}

void fuzz_one(std::string_view input)
{
    write_user_file("fuzz.dat", input);
    if (!replay_play_start("fuzz.dat"))
        return;
    start_map();
    replay_clock_play(true);
    iom_playback(true);
    while (run_frame()) {
    }
    iom_playback(false);
    replay_play_stop();
    iom_tidyup();
}
