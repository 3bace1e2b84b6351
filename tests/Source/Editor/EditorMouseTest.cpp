// The editor's clicks, from the window's button events.
#include <gtest/gtest.h>

#include "Source/Editor/EditorKeys.h"

namespace {

struct sStep {
    EventKind kind;
    MouseButton button;
    bool double_click;
    EditorClick click;  // what the step hands the tools, None when nothing
    bool down;          // the button's down word after it
};

class EditorMouse : public testing::Test {
protected:
    void TearDown() override { editor_mouse = {}; }

    static void run(const char* what, std::initializer_list<sStep> steps)
    {
        editor_mouse = {};
        int n = 0;
        for (const sStep& step : steps) {
            editor_mouse.click = EditorClick::None;
            sWindowEvent event{step.kind};
            event.button = step.button;
            event.double_click = step.double_click;
            editor_mouse_message(event);
            const bool down = step.button == MouseButton::Left    ? editor_mouse.left_down
                              : step.button == MouseButton::Right ? editor_mouse.right_down
                                                                  : editor_mouse.middle_down;
            EXPECT_EQ(editor_mouse.click, step.click) << what << ", step " << n;
            EXPECT_EQ(down, step.down) << what << ", step " << n;
            ++n;
        }
    }
};

constexpr EventKind DOWN = EventKind::MouseDown, UP = EventKind::MouseUp;
constexpr MouseButton LEFT = MouseButton::Left, RIGHT = MouseButton::Right, MIDDLE = MouseButton::Middle;
constexpr EditorClick NONE = EditorClick::None;

}  // namespace

TEST_F(EditorMouse, ADoubleClickIsAClickThenTheDoubleThenAClickAgain)
{
    run("left", {{DOWN, LEFT, false, NONE, true},
                 {UP, LEFT, false, EditorClick::LeftUp, false},
                 {DOWN, LEFT, true, EditorClick::LeftDouble, false},
                 {UP, LEFT, false, EditorClick::LeftUp, false}});
    run("right", {{DOWN, RIGHT, false, NONE, true},
                  {UP, RIGHT, false, EditorClick::RightUp, false},
                  {DOWN, RIGHT, true, EditorClick::RightDouble, false},
                  {UP, RIGHT, false, EditorClick::RightUp, false}});
    run("middle", {{DOWN, MIDDLE, true, EditorClick::MiddleDouble, false},
                   {UP, MIDDLE, false, EditorClick::MiddleUp, false},
                   {UP, MIDDLE, false, NONE, false}});
    run("a release whose press the editor never saw", {{UP, LEFT, false, NONE, false}});
    run("one button's double click is not another's",
        {{DOWN, LEFT, true, EditorClick::LeftDouble, false}, {UP, RIGHT, false, NONE, false}});
}
