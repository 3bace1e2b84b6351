// The editor mode: the world stands still (or runs, as the user chooses), the camera flies free, and the `editor`
// plug-in's tools place, turn, name and group the world's objects. Entering loads the plug-in; leaving unloads it.
#pragma once

#include <optional>
#include <string>

#include "Platform/Events.h"
#include "SDK/GEN/Maths/Vector.h"
#include "SDK/Render/Display/Display.h"
#include "Shared/Editor/Plugin.h"
#include "Source/Core/GameState.h"
#include "Source/View/Camera.h"

struct sWorldDb;

// What the editor shows: the bits of `display_flags`.
constexpr u32 EDITOR_SHOW_WORLD = 0x1;
constexpr u32 EDITOR_SHOW_MISSION = 0x2;
constexpr u32 EDITOR_SHOW_ROUTES = 0x4;
constexpr u32 EDITOR_SHOW_DEFAULT = EDITOR_SHOW_WORLD | EDITOR_SHOW_MISSION;

constexpr ErrorCode ERR_EDITOR_DISPLAY_REFUSED = 0x20006007;  // full screen, or on a second card

struct sEditorMode {
    bool active;
    GameMode previous;
    ViewMode saved_camera_mode;
    u32 display_flags = EDITOR_SHOW_DEFAULT;
    std::optional<Vec3> pending_position;          // metres; applied at the start of the next editor frame
    std::optional<Vec3> pending_orientation;       // radians about x, y and z
    std::optional<sDeviceRequest> saved_display;   // the display as the editor found it
    std::optional<sDeviceRequest> editor_display;  // the one last chosen for the editor
    sEditorState state;
    std::string library_path;  // empty: the plug-in beside the game's program
};
inline sEditorMode editor_mode;

// The frame's own steps that belong to the mode switcher above: the editor only asks for a change of mode.
inline GameMode (*editor_request_mode_hook)(GameMode mode) = nullptr;

// These only ask: the switch happens in the next frame. False when the editor is already in, or not in, that state.
bool editor_request_enter();
bool editor_request_leave();
// Asks the user first; true when the editor is being left.
bool editor_request_close();
bool editor_is_active();

// The mode's own steps: its enter, its leave and its part of each frame.
bool editor_enter(GameMode previous);
bool editor_leave(GameMode next);
void editor_frame(sWorldDb& db);

// The editor works in a window on the first card. Without a request: the display as the editor found it (or as it
// is, or the default), in a window. The choice is opened at once while the editor is active, and kept for each enter.
bool editor_set_display_mode(const sDeviceRequest* request);

// The world file or the mission file: which one new objects belong to and the save writes.
enum class EditorTarget { WorldFile, MissionFile };
EditorTarget editor_edit_target();
void editor_set_edit_target(EditorTarget target);

// The plug-in's `editor_window`: 0 while none is loaded. The game's keys are resynchronised after it.
i32 editor_ask(EditorCommand command, std::intptr_t arg = 0, std::intptr_t arg2 = 0);
// The plug-in's GUI wants the pointer or the keyboard now: the editor's own actions wait.
bool editor_gui_wants(EditorWants wants);

// An event of the game's window while the editor is active: the plug-in's GUI sees it first, and then, unless the GUI
// wants the pointer, the editor's mouse. False: the event goes on to the game's input.
bool editor_forward_window_message(const sWindowEvent& event);
void editor_forward_input(const sWindowEvent& event);
