// What every mode's frame begins with: the time step, the replay, the input and the viewpoint.
#include "Source/App/FrameStep.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Input/InputMap.h"
#include "Source/App/Mission.h"
#include "Source/App/Modes.h"
#include "Source/App/Replay.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/Reports.h"
#include "Source/View/Camera.h"
#include "Source/World/Mobile.h"
#include "Source/World/Viewpoint.h"

namespace {

constexpr float SHORTEST_MENU_FRAME = 0.00001f, HIGHEST_MENU_RATE = 100000.0f;
constexpr float SHORTEST_FRAME = 0.005f, LONGEST_FRAME = 0.3f;
constexpr float LOWEST_RATE = 3.33333f, HIGHEST_RATE = 200.0f;

void clamp_frame_time()
{
    if (game_get_mode() == GameMode::FrontEnd) {
        frame_clock.frame_time = std::max(frame_clock.frame_time, SHORTEST_MENU_FRAME);
        frame_clock.rate = std::min(frame_clock.rate, HIGHEST_MENU_RATE);
    } else {
        frame_clock.frame_time = std::clamp(frame_clock.frame_time, SHORTEST_FRAME, LONGEST_FRAME);
        frame_clock.rate = std::clamp(frame_clock.rate, LOWEST_RATE, HIGHEST_RATE);
    }
}

// A playback starts over, and the demo's goes on to the next of its list.
bool replay_has_ended()
{
    const bool was_playing = game_settings.replay_request == ReplayState::Playing;
    replay_set_state(ReplayState::Idle);
    if (!was_playing) {
        app_error_box("Replay system error");
        game_settings.replay_request = ReplayState::Idle;
        return true;
    }
    if (game_settings.demo)
        replays_choose_next();
    return game_restart_mission();
}

bool restart_if_due()
{
    if (replay_state() != ReplayState::Idle)
        return replay_frame_end() || replay_has_ended();
    return !game_state.restart_requested || game_get_mode() != GameMode::Flight || game_restart_mission();
}

// The journal has no time for the frame in which it starts, so that frame is the same in every run.
void start_requested_replay()
{
    if (game_settings.replay_request == ReplayState::Idle || replay_state() != ReplayState::Idle)
        return;
    replay_set_state(game_settings.replay_request, game_settings.replay_file);
    if (replay_state() == ReplayState::Idle)
        return;
    frame_clock.rate = FIRST_FRAME_RATE;
    frame_clock.frame_time = 1 / FIRST_FRAME_RATE;
    frame_clock.frame_number = frame_clock.counter4 = frame_clock.counter16 = 0;
    replay_frame_end();
}

}  // namespace

bool game_frame_time_step()
{
    clamp_frame_time();
    if (game_settings.replay_request == ReplayState::Idle)
        replay_set_state(ReplayState::Idle);
    if (!restart_if_due()) {
        game_give_up();
        return false;
    }
    start_requested_replay();
    if (game_is_in_flight() && !game_state.paused)
        game_state.sim_time += frame_clock.frame_time;

    if (game_get_mode() != GameMode::FrontEnd) {
        iom_update();
        hat_view_step();
        frame_viewpoint_update();
    }
    return true;
}

void frame_viewpoint_update()
{
    const sWorld* player = world_object(player_heli);
    const sMobileCamera* camera = main_camera_object();
    const sWorld* reference = player && (!camera || camera->is_inside()) ? player : camera;
    frame_viewpoint = reference ? sFrameViewpoint{reference->handle, reference->matrix, object_velocity(*reference),
                                                  reference->position, reference == player}
                                : sFrameViewpoint{};
}
