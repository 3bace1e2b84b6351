// The cursor of each of the editor's tools and what it points at.
#pragma once

#include <optional>

#include "Shared/Editor/Plugin.h"

// The cursor of a tool (state word 1) pointing at a target (word 2); none means the standard arrow.
std::optional<EditorCursor> editor_cursor(i32 tool, i32 target);
