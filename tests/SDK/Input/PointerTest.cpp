// A pointer on the screen with a short queue of what it did, and the controls that drive one from the mouse.
#include "SDK/Input/Pointer.h"
#include "SDK/Input/Typing.h"
#include "tests/SDK/Input/InputFixture.h"

using enum PointerAction;
using testing::ElementsAre;

namespace {

std::vector<sPointerEvent> drain(sPointer& pointer)
{
    std::vector<sPointerEvent> events;
    while (const auto event = pointer.pop_event())
        events.push_back(*event);
    return events;
}

}  // namespace

TEST_F(InputTest, TheMouseDrivesAPointer)
{
    const Ref<sPointer> pointer = ptr_create();
    pointer->bounds = {0, 0, 639, 479};
    pointer->x_scale = 2;
    ASSERT_TRUE(pointer->move_to(320, 240) && ptr_controls_register(*pointer, 200));
    EXPECT_FALSE(pointer->move_to(640, 0) || ptr_controls_register(*pointer, 200));

    move_mouse(10, 5);
    move_mouse(-3, -1000);
    frame();
    EXPECT_THAT(drain(*pointer), ElementsAre(sPointerEvent{Move, 334, 0}));

    std::vector<PointerAction> presses;
    for (const double wait : {0.0, 0.199, 0.01, 0.2}) {
        clock_advance(wait);
        tap(MouseButton::Right);
        frame();
        presses.push_back(drain(*pointer).at(0).kind);
    }
    EXPECT_THAT(presses, ElementsAre(RightDown, RightDoubleClick, RightDown, RightDown));

    ASSERT_TRUE(ptr_controls_unregister());
    EXPECT_FALSE(iom_get_device(FIRST_MOUSE) || ptr_controls_unregister());
}

TEST_F(InputTest, AFullPointerDropsEventsButStillTellsOfThem)
{
    static int told;
    const Ref<sPointer> pointer = ptr_create();
    pointer->swap_buttons = true;
    pointer->notify = [](const sPointerEvent& event) { told += event.kind == RightDown; };
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(pointer->push_event(LeftDown), i < 16);
    EXPECT_EQ(told, 17);
    EXPECT_EQ(drain(*pointer).size(), 16u);
}

TEST(Typing, ReachesOnlyTheNewestHook)
{
    static std::string typed;
    kbd_push_char('a');
    kbd_set_char_hook([](u8 character) { typed += static_cast<char>(character); });
    const CharHook outer = kbd_set_char_hook([](u8) { typed += '*'; });
    kbd_push_char('b');
    kbd_set_char_hook(outer);
    kbd_push_char('c');
    EXPECT_EQ(typed, "*c");
}
