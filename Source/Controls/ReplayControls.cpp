// What the player can do while a recorded flight plays: look around, take over, or leave.
#include "Source/Controls/ControlTable.h"
#include "Source/Core/Settings.h"
#include "Source/View/Camera.h"

namespace {

// The views that the replay's own keys choose, in the order that its view key steps through them.
constexpr ViewMode REPLAY_VIEWS[] = {ViewMode::Inside, ViewMode::Chase, ViewMode::GroundUnit};

void control_replay_axis(const sInputEvent& event, Word)
{
    if (axis_is_pushed(event))
        control_quit(event, 0);
}

// The next frame ends the playback, and the mission goes on from there.
void control_stop_replay(const sInputEvent&, Word)
{
    if (replay_state() != ReplayState::Playing)
        return;
    game_settings.replay_request = ReplayState::Idle;
    handle_send(main_camera, Set_Mode, ViewMode::Inside, 0);
}

// The one after the camera's own, so that a playback that starts again steps from its first view too.
ViewMode next_replay_view()
{
    const sMobileCamera* camera = main_camera_object();
    for (size_t index = 0; camera && index < std::size(REPLAY_VIEWS); ++index) {
        if (REPLAY_VIEWS[index] == camera->view_mode)
            return REPLAY_VIEWS[(index + 1) % std::size(REPLAY_VIEWS)];
    }
    return REPLAY_VIEWS[0];
}

void control_replay_change_view(const sInputEvent& event, Word)
{
    control_camera_mode(event, static_cast<Word>(next_replay_view()));
}

// The keys that step through the units keep the game's handlers; a second set would take every step twice.
constexpr sControl CONTROLS[] = {
    {"rep_xaxis", ON_MOVE, control_replay_axis},
    {"rep_yaxis", ON_MOVE, control_replay_axis},
    {"rep_rzaxis", ON_MOVE, control_replay_axis},
    {"rep_jbtn0", ON_PRESS, control_stop_replay},
    {"rep_jbtn1", ON_PRESS, control_stop_replay},
    {"stop_replay_and_fly", ON_PRESS, control_stop_replay},
    {"quit1", ON_PRESS, control_quit, 0, Key::Escape},

    {"replay_no_view", ON_PRESS, control_camera_mode, ViewMode::Inside},
    {"replay_chase_cam", ON_PRESS, control_camera_mode, ViewMode::Chase},
    {"replay_grunit_view", ON_PRESS, control_camera_mode, ViewMode::GroundUnit},
    {"replay_changev", ON_PRESS, control_replay_change_view},
    {"replay_viewu", WHILE_HELD, control_view_move, ViewCommand::Up},
    {"replay_viewd", WHILE_HELD, control_view_move, ViewCommand::Down},
    {"replay_viewl", WHILE_HELD, control_view_move, ViewCommand::Left},
    {"replay_viewr", WHILE_HELD, control_view_move, ViewCommand::Right},
    {"replay_viewf", WHILE_HELD, control_view_move, ViewCommand::ZoomIn},
    {"replay_viewb", WHILE_HELD, control_view_move, ViewCommand::ZoomOut},
    {"replay_viewc", ON_PRESS, control_view_move, ViewCommand::Centre},
    {"replay_lshift", ON_CHANGE, control_left_shift, 0, Key::LeftShift},
    {"replay_rshift", ON_CHANGE, control_right_shift, 0, Key::RightShift},
    {"replay_group_camera_1", ON_PRESS, control_view_group, 0},
    {"replay_group_camera_2", ON_PRESS, control_view_group, 1},
    {"replay_group_camera_3", ON_PRESS, control_view_group, 2},
    {"replay_group_camera_4", ON_PRESS, control_view_group, 3},
    {"replay_group_camera_5", ON_PRESS, control_view_group, 4},
};

}  // namespace

constinit const ControlTable replay_controls = CONTROLS;
