// The runner of a lesson's script: a little of it each frame. It stops at an action that waits (a WAIT that does not
// hold yet, a speech that is still heard) and goes on from there in a later frame; a condition that holds runs its
// children in the same way. The tutor owns one run at a time.
#pragma once

#include <memory>

#include "Source/Tutorial/Actions.h"

// Where the script goes on: the action at `index` of `list`; the list's end once it is used up.
struct sTutPosition {
    ActionList* list = nullptr;
    size_t index = 0;

    sTutAction* action() const { return list && index < list->size() ? (*list)[index].get() : nullptr; }
};

struct sTutRun {
    ActionList* head = nullptr;
    sTutPosition current;
    // The conditions whose children run, the newest first: the front is the one whose block runs now, and the back
    // the statement of the script's own list that holds them all.
    std::vector<sTutPosition> stack;
    float last_time = 0.0f;  // of the frame clock, at the last step
    float step = 0.0f;       // seconds between the last two steps that saw the clock move
    i32 depth = 0;
    i32 last_waypoint = -1;  // the player's, as the last step that waited saw it
    bool break_requested = false;
};

// The first run that lives starts to follow the keyboard's presses; the last one to go stops. Null when that fails.
std::unique_ptr<sTutRun> tutor_run_create(ActionList& list);
bool tutor_run_free(std::unique_ptr<sTutRun>& run);

// True while the script goes on.
bool tutor_run_step(sTutRun* run);

// Whether the action holds, or, for an action that does something, whether it is to be waited for.
bool tutact_evaluate(sTutRun& run, sTutAction& action);

// Whether the script stands on a speech.
bool tutor_run_playing_sound(const sTutRun* run);

// Whether the input action, in any letter case, was pressed since the last step.
bool tutor_key_pressed(std::string_view name);

// The speech folder of the lesson, which the tutor sets before each step.
void tutor_set_sound_folder(std::string_view folder);

// The player's current waypoint number less one; -1 without one.
i32 tutor_player_waypoint();
