// The input map, with a handler that notes what it is told.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Clock.h"
#include "SDK/GEN/Shell/AppWindow.h"
#include "SDK/GEN/Streams/Journal.h"
#include "SDK/Input/InputMap.h"
#include "tests/Support/Events.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Joystick.h"

class InputTest : public HeapTest {
public:
    static inline std::string calls;

protected:
    InputTest()
    {
        clock_hold();
        iom_init();
    }
    ~InputTest() override
    {
        replay_play_stop();
        iom_tidyup();
        let_go_of_everything();
    }

    // The keyboard and the mouse outlive the map, so what a test leaves held would be held in the next.
    static void let_go_of_everything()
    {
        window_inject_event({EventKind::FocusLost});
        window_inject_event({EventKind::FocusGained});
        app_pump_messages();
    }

    static void note(const sInputEvent& event, Word)
    {
        const std::string name = event.symbol ? std::string(event.symbol->name) : fmt::format("{:x}", event.code);
        calls += fmt::format("{}{}={}", calls.empty() ? "" : " ", name, event.value);
    }

    // The calls of one frame, such as "fire=1 fire=0".
    static std::string frame()
    {
        app_pump_messages();
        iom_update();
        replay_frame_end();
        return std::exchange(calls, "");
    }

    static void bind_key(Key key, std::string_view action, u32 modifiers = 0)
    {
        EXPECT_TRUE(iom_bind(FIRST_KEYBOARD, input_code(key), action, modifiers));
    }
};
