// The pointer's pictures that the editor plug-in asks for by tool and target: read from the data folder's "Editor"
// folder the first time each is shown, and kept until the editor is left.
#pragma once

#include "Shared/Editor/Plugin.h"

// The arrow, or a picture that cannot be read, shows the system's arrow.
void editor_cursor_show(EditorCursor cursor);
// The system's arrow again, and every picture let go.
void editor_cursors_release();
