// The editor's message boxes, drawn in the game's window over whatever is open: an error, a warning or a piece of
// information with OK, or a question with Yes and No. Each is also a line of the game's log.
#pragma once

#include <string_view>

#include "Shared/Editor/Plugin.h"

// 1 on OK or Yes, 0 on No, Escape or the window closed.
int dlg_message_box(std::string_view text, EditorMessageKind kind);
int dlg_message_box(std::string_view text, std::string_view caption, EditorMessageKind kind);
std::string_view dlg_message_box_caption(EditorMessageKind kind);
