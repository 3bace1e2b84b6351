// The editor's permanent windows beside the game's picture: the toolbar that chooses the tool, and the status window
// that shows and moves the camera and says what is under the pointer; and the cursor of each tool and target.
#pragma once

#include "Shared/Editor/Plugin.h"

bool toolbar_create();
bool toolbar_close();
// True when the toolbar changed its checked button; it then also asks the game for that tool.
bool toolbar_show_mode(i32 mode);

bool status_create();
bool status_close();
int status_refresh();

bool cursor_start();
bool cursor_stop();
// True when a tool's cursor was set, false for the standard arrow.
bool cursor_set(i32 mode, i32 target);
// Sets the current cursor again, or the arrow while the pointer is over one of the editor's windows.
bool cursor_apply();

// Both windows, in the frame being made; disabled under an open dialog.
void windows_draw(bool enabled);
