// The cursor of each of the editor's tools and what it points at.
#include <gtest/gtest.h>

#include "editor/Rules/Cursors.h"

namespace {

TEST(EditorCursors, EachToolAndTargetHasItsCursorOrTheArrow)
{
    using enum EditorCursor;
    const struct {
        i32 tool, target;
        std::optional<EditorCursor> cursor;
    } cases[] = {
        {0, 1, SelectObject},
        {0, 2, SelectGround},
        {1, 1, MoveObject},
        {1, 2, MoveGround},
        {2, 1, RotateObject},
        {2, 2, RotateGround},
        {2, 4097, RotateObjectAlt},
        {2, 4098, RotateGroundAlt},
        {3, 1, Create},
        {4, 1, Idle},
        {3, 2, {}},
        {0, 4097, {}},
        {5, 1, {}},
        {-1, 1, {}},
        {0, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor_cursor(c.tool, c.target), c.cursor) << c.tool << " " << c.target;
}

}  // namespace
