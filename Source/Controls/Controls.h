// The player's controls, as the rest of the game sees them. Which key drives which action is in content/iom.
#pragma once

#include "Source/Core/GameState.h"

struct sWindowEvent;

// For the length of a mission, and of a playback. Asking for the state that holds already succeeds.
bool bind_game_controls(bool bind);

// Enters the editor, or leaves it: filled in by the game, as the editor lies above the controls.
inline bool (*control_editor_hook)(bool enter) = nullptr;
// Whether the flight has nothing more to give, so that Escape leaves it without asking whether to abandon it: filled
// in by the lessons, which lie above the controls.
inline bool (*control_flight_over_hook)() = nullptr;
bool bind_replay_controls(bool bind);

// What the keys of the session ask of the game's modes, which lie above the controls: filled in by `app_describe`.
// Until then there is no mode to go to, and nothing to pause or leave.
struct sModeHooks {
    bool (*has_mode)(GameMode mode) = [](GameMode) { return false; };
    GameMode (*request_mode)(GameMode mode) = [](GameMode) { return game_state.mode; };
    void (*set_paused)(bool paused) = [](bool) {};  // the flight's
    void (*leave_movie)() = [] {};
};
inline sModeHooks control_mode_hooks;

// Once a frame, after the input map: the joystick's hat steers the view.
void hat_view_step();
// As if the hat had come back to the middle: for when its action is switched off while it is held.
void hat_view_centre();

// Collects the characters of a line of chat. A back-quote sends it.
void chat_line_window_hook(const sWindowEvent& event);
