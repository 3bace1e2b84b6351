// The editor's place in the mode table: its enter, frame and leave around the editor's own steps.
#include "Source/App/EditorFrame.h"

#include "Platform/Window.h"
#include "Source/App/FrameRender.h"
#include "Source/App/FrameStep.h"
#include "Source/App/Mission.h"
#include "Source/App/Modes.h"
#include "Source/App/Replay.h"
#include "Source/Controls/Controls.h"
#include "Source/Editor/EditorHud.h"
#include "Source/Editor/EditorKeys.h"
#include "Source/Editor/EditorMode.h"
#include "Source/View/MessageLine.h"
#include "Source/World/WorldDb.h"

namespace {

// Before the world's objects, so that the highlights that the selection asks for are drawn in this frame.
void editor_objects_3d()
{
    if (const sMobileCamera* camera = main_camera_object())
        editor_draw_objects(*camera);
}

void editor_scene_3d()
{
    render_world_pass_with(editor_objects_3d);
    message_overlay_draw();
}

bool control_editor(bool enter)
{
    return enter ? editor_request_enter() : editor_request_leave();
}

}  // namespace

bool editor_mode_enter(GameMode previous)
{
    if (!world_db)
        return false;
    replay_set_state(ReplayState::Idle);  // the edits are no flight to replay
    window_show_cursor(true);
    return editor_enter(previous);
}

void editor_mode_frame()
{
    if (!game_frame_time_step() || !world_db)
        return;
    editor_frame(*world_db);
    game_render_frame(nullptr, editor_scene_3d, editor_draw_hud);
}

bool editor_mode_exit(GameMode next)
{
    const bool left = editor_leave(next);
    if (next == GameMode::None)
        game_tidy_mission();
    return left;
}

void editor_mode_connect()
{
    editor_request_mode_hook = game_request_mode;
    control_editor_hook = control_editor;
    camera_editor_steer = editor_move_view;
}
