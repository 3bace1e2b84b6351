// What the controller's files share: its handlers, and the little state that is not the controller's record.
#pragma once

#include "SDK/Render/Display/Surface.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/Mouse.h"

struct sControllerState {
    float frame_clock;       // seconds since the last GUI frame that ran
    bool pointer_inside;     // the pointer was in the window at the last frame
    bool suppress_sounds;    // while a screen switch repeats the focus event
    Handle saved_screen;     // the current screen when a visit from a flight began
    Ref<sSurface> snapshot;  // the flight's last picture, behind the quit question
};

inline sControllerState controller_state;

// Each answers what the method answers. The update leaves its answer in the request.
void controller_update(sGuiController& controller);
Word controller_hit_test(sGuiController& controller, const sGuiMouse& mouse);
void controller_start(sGuiController& controller);
void controller_stop(sGuiController& controller);
void controller_show_screen(sGuiController& controller, Handle screen, i32 argument);
Handle controller_show_last_screen(sGuiController& controller, i32 argument);
void controller_quit_game(sGuiController& controller, i32 answer);
bool controller_key(sGuiController& controller, i32 key);
void controller_capture_input(sGuiController& controller, Handle widget);
void controller_release_input(sGuiController& controller);
void controller_refresh_navigation(sGuiController& controller);
// The world log's word of a screen that the front end shows: each one, the first of a visit too.
void controller_trace_screen(Handle screen);
