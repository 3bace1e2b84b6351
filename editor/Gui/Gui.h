// The editor's GUI in the game's window: one Dear ImGui context, fed from the game's window events and drawn through
// the game's GPU layer, which the host table lends. Nothing here opens a window of its own.
#pragma once

#include "Shared/Editor/Plugin.h"

// Makes the context and the font's texture. False, with nothing left made, when the host lends no drawing.
bool gui_start(const sEditorHost& host);
void gui_stop();
bool gui_started();
const sEditorHost& gui_host();

// One of the game's window events, for the GUI.
void gui_take_event(const sEditorEvent& event);
// Whether Alt is held, for the dialogs' access keys.
bool gui_alt_held();
// Whether a drop-down or another pop-up stood open as this frame began: an Escape that closed it is used up.
bool gui_popup_was_open();
// Whether the GUI wants the pointer or the keyboard, so that the editor's own actions wait.
bool gui_wants(EditorWants wants);

// A frame: begins it, and ends it by drawing its triangles through the host.
void gui_frame_begin();
void gui_frame_end();
// Ends a frame that a failure left half made, so that the next one can begin.
void gui_frame_abandon();
