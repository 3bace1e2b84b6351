// The cursor of each of the editor's tools and what it points at.
#include "editor/Rules/Cursors.h"

std::optional<EditorCursor> editor_cursor(i32 tool, i32 target)
{
    using enum EditorCursor;
    struct sEntry {
        EditorTool tool;
        i32 target;
        EditorCursor cursor;
    };
    constexpr sEntry table[] = {
        {EditorTool::Select, EDITOR_TARGET_OBJECT, SelectObject},
        {EditorTool::Select, EDITOR_TARGET_GROUND, SelectGround},
        {EditorTool::Move, EDITOR_TARGET_OBJECT, MoveObject},
        {EditorTool::Move, EDITOR_TARGET_GROUND, MoveGround},
        {EditorTool::Rotate, EDITOR_TARGET_OBJECT, RotateObject},
        {EditorTool::Rotate, EDITOR_TARGET_GROUND, RotateGround},
        {EditorTool::Rotate, EDITOR_TARGET_OBJECT_ALT, RotateObjectAlt},
        {EditorTool::Rotate, EDITOR_TARGET_GROUND_ALT, RotateGroundAlt},
        {EditorTool::Create, EDITOR_TARGET_OBJECT, Create},
        {EditorTool::Idle, EDITOR_TARGET_OBJECT, Idle},
    };
    for (const sEntry& entry : table)
        if (static_cast<i32>(entry.tool) == tool && entry.target == target)
            return entry.cursor;
    return std::nullopt;
}
