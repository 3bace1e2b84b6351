// The flight: the mode in which a mission runs.
#include "Source/App/FlightMode.h"

#include <utility>

#include "Platform/Window.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/ScreenGrab.h"
#include "Source/App/FrameRender.h"
#include "Source/App/FrameStep.h"
#include "Source/App/Mission.h"
#include "Source/App/MissionWorld.h"
#include "Source/App/Modes.h"
#include "Source/Audio/GameSound.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Controller.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/RadioPanel.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/View/DynamicLights.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/MainCamera.h"
#include "Source/View/MessageLine.h"
#include "Source/World/ViewDb.h"
#include "Source/World/WorldDb.h"

namespace {

Ref<sSurface> pause_picture;

void update_world()
{
    worlddb_update_all(world_db);
    viewdb_notify_visible();

    // Lights and effects.
    dynlight_update_all();
    effects_update();

    sound_frame_update();

    mission_end_check();
}

void paused_frame()
{
    sound_frame_update();
    if (pause_picture && !game_state.profiling) {
        render_begin_2d();
        draw2d_blit_rect(display_bounds(), *pause_picture);
        render_end_2d();
    }
    render_begin_scene();
    radio_status_panel_draw();
    message_overlay_draw();
    render_end_scene();
    render_present();
}

void grab_frame()
{
    const sGrabSequence& grab = game_settings.grab;
    const u32 frame = frame_clock.frame_number;
    if (frame > grab.first_frame && frame < grab.last_frame)
        screen_grab_pcx({}, fmt::format("{}{:05}.pcx", grab.base_name, frame));
}

void run_demo_timer()
{
    if (!game_settings.demo || replay_state() == ReplayState::Playing)
        return;
    game_state.demo_timer += frame_clock.frame_time;
    if (game_state.demo_timer > game_settings.demo_timeout) {
        game_state.demo_timer = 0.0f;
        game_request_mode(GameMode::FrontEnd);
    }
}

}  // namespace

bool flight_mode_enter(GameMode previous)
{
    const bool resumed = std::exchange(gui_flight_request, FlightRequest::None) != FlightRequest::None;
    const bool abandoned = std::exchange(gui_flight_action, FlightAction::None) == FlightAction::Abandon;
    if (!display_set_flight_mode())
        return report_failure("Cannot set the display mode for the flight");
    main_camera_fit_display();
    window_show_cursor(false);

    if (!resumed && gui_controller)
        gui_show_loading_picture(gui_get_controller()->current_screen);
    if (!resumed && previous != GameMode::Editor
        && !game_start_mission(game_settings.world_file, game_settings.mission_file, game_settings.area))
        return false;
    if (abandoned)
        game_request_mode(GameMode::FrontEnd);
    return true;
}

void flight_mode_frame()
{
    if (!game_frame_time_step())
        return;
    if (game_state.paused) {
        paused_frame();
        return;
    }
    if (game_settings.world_update)
        update_world();
    mission_follow_time_of_day();
    game_render_frame(nullptr, render_scene_3d, render_overlay_2d);
    grab_frame();
    run_demo_timer();
    worlddb_flush_deleted(world_db);
}

bool flight_mode_exit(GameMode next)
{
    if (next != GameMode::Editor && gui_flight_request == FlightRequest::None)
        game_tidy_mission();
    window_show_cursor(true);
    return true;
}

void game_set_paused(bool paused)
{
    game_state.paused = paused;
    sSurface* screen = paused ? display_back_buffer() : nullptr;
    pause_picture = screen ? display_create({.width = screen->desc.width, .height = screen->desc.height}) : nullptr;
    if (pause_picture)
        surface_copy(*pause_picture, 0, 0, 0, *screen, 0);
}
