// The network game's mode: the connection steps of -nethost and -netclient over the game's window, then the flight of
// every machine, whose messages go out and come in each frame.
#include "Source/App/NetSessionMode.h"

#include "Platform/Messages.h"
#include "Platform/Window.h"
#include "SDK/Render/Display/Frame.h"
#include "Source/App/Application.h"
#include "Source/App/FrameRender.h"
#include "Source/App/FrameStep.h"
#include "Source/App/Mission.h"
#include "Source/App/Modes.h"
#include "Source/Audio/GameSound.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/Objectives.h"
#include "Source/Network/Play.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/Network/Notices.h"
#include "Source/Screens/Network/StatusDialog.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/MainCamera.h"
#include "Source/View/MessageLine.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr std::string_view H2H_DEBRIEF_SCREEN = "h2hdebrief", COOP_DEBRIEF_SCREEN = "ndebrief";

std::string_view debrief_due;

bool start_from_options()
{
    if (!net_session_setup())
        return report_failure("Cannot start network play");
    net_play.game_chat = cockpit_show_message;
    message_line_init();
    const sNetGuid* connection = net_find_session_by_name(NET_DEFAULT_CONNECTION);
    if (!connection)
        return report_failure("There is no network connection to play on");
    const std::string player = netlobby_player_name_default();
    if (game_settings.net_role == NetRole::Host) {
        sNetGameSettings rules{.type = NetGameType::Coop};
        if (const std::optional<sHostOptions>& options = game_settings.host_options) {
            rules = {NetGameType::HeadToHead, options->time_limit, options->kill_limit,
                     (options->invulnerability ? NET_OPTION_INVULNERABILITY : 0u)
                         | (options->armour ? NET_OPTION_ARMOUR : 0u)};
        }
        const u32 limit = rules.type == NetGameType::HeadToHead ? 8 : 6;
        const std::string name = game_settings.net_name.empty() ? player : game_settings.net_name;
        return net_host_session(*connection, name, player, limit, rules);
    }
    if (!game_settings.net_name.empty())
        net_add_search_address(game_settings.net_name);
    return net_join_session(*connection, "", player);
}

// The player's helicopter is known only now: the cockpit and the view are made for it.
void begin_flight()
{
    message_log("The network game begins");
    cockpit_tidyup();
    cockpit_init();
    main_camera_choose_first_view();
}

void draw_status()
{
    net_status_dialog_draw();
}

void connecting_frame()
{
    const NetConnect answer = net_play.role == NetRole::Host ? net_host_connect_step() : net_client_connect_step();
    net_connect_status = answer;
    if (answer == NetConnect::Failed) {
        app_error_box("{} network connection failed", net_play.role == NetRole::Host ? "Host" : "Client");
        net_notice_failure();
        game_request_mode(game_has_mode(GameMode::FrontEnd) ? GameMode::FrontEnd : GameMode::None);
        return;
    }
    if (answer == NetConnect::Running) {
        begin_flight();
        return;
    }
    render_clear(CLEAR_TARGET | CLEAR_DEPTH);
    render_begin_2d();
    render_end_2d();
    render_begin_scene();
    draw_status();
    render_end_scene();
    render_present();
}

void check_game_end()
{
    if (!net_check_h2h_end())
        return;
    net_play_send_end_game();
    game_request_mode(GameMode::FrontEnd);
}

}  // namespace

bool netsession_mode_enter(GameMode)
{
    if (!display_set_flight_mode())
        return report_failure("Cannot set the display mode for the flight");
    main_camera_fit_display();
    window_show_cursor(false);
    if (net_play.open && net_connect_status == NetConnect::Running) {
        begin_flight();
        return true;
    }
    if (net_play.open)
        return true;
    net_connect_status = NetConnect::Connecting;
    if (start_from_options())
        return true;
    net_session_close();
    return false;
}

void netsession_mode_frame()
{
    if (!game_frame_time_step())
        return;
    if (net_connect_status != NetConnect::Running) {
        connecting_frame();
        return;
    }
    worlddb_update_all(world_db, ObjectPass::Network);
    effects_update();
    sound_frame_update();
    mission_end_check();
    check_game_end();
    net_trace_h2h_clock();
    net_session_poll();
    game_render_frame(nullptr, render_scene_3d, render_overlay_2d);
    worlddb_flush_deleted(world_db);
}

bool netsession_mode_exit(GameMode next)
{
    window_show_cursor(true);
    // The message line was opened for the chat before any mission: a session left before its mission began, or
    // whose mission is tidied later, must not leave its font behind.
    if (net_connect_status != NetConnect::Running)
        message_line_tidyup();
    net_connect_status = NetConnect::Failed;
    if (net_get_game_type() == NetGameType::Campaign || !net_play.open) {
        game_tidy_mission();
        return true;
    }
    // A debriefing closes the session when it is left, and tells the kind of game that it debriefs by the session;
    // a game whose host was lost before its end has none, and neither has a program that ends.
    const bool ended = net_play_usable() || net_game_has_ended();
    if (ended)
        message_log("The network game ends");
    debrief_due = !ended || next != GameMode::FrontEnd                ? std::string_view()
                  : net_play.settings.type == NetGameType::HeadToHead ? H2H_DEBRIEF_SCREEN
                  : net_play.settings.type == NetGameType::Coop       ? COOP_DEBRIEF_SCREEN
                                                                      : std::string_view();
    const bool left = net_leave_session(true);
    if (debrief_due.empty())
        net_session_close();
    return left;
}

std::string_view netsession_take_debrief()
{
    return std::exchange(debrief_due, std::string_view());
}

void netsession_install_hooks()
{
    net_session_hooks.start_mission = [](Handle first) {
        return game_start_mission(game_settings.world_file, game_settings.mission_file, game_settings.area, first);
    };
    net_session_hooks.tidy_mission = game_tidy_mission;
    net_session_hooks.request_front_end = [] { game_request_mode(GameMode::FrontEnd); };
    const sVersionInfo version = app_get_version_info();
    net_session_hooks.version_high = (u32{version.major} << 16) | version.minor;
    net_session_hooks.version_low = (u32{version.patch} << 16) | version.build;
}
