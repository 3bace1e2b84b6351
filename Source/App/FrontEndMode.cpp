// The front end: the GUI's screens, whole or over a flight that waits.
#include "Source/App/FrontEndMode.h"

#include "Platform/Clock.h"
#include "Platform/Window.h"
#include "Source/App/FrameStep.h"
#include "Source/App/Modes.h"
#include "Source/App/NetSessionMode.h"
#include "Source/Audio/GameSound.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Region.h"
#include "Source/Screens/Network/Notices.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr double FRONT_END_FRAMES_A_SECOND = 30;  // so that a menu that waits leaves the processor free
// A click on a menu at rest is answered by a frame that begins so soon after the last, that the GUI's frame is due.
constexpr double FRONT_END_ANSWERS_A_SECOND = 0.8 / GUI_FRAME_TIME;
// However the game was begun, from the lobby or the command line.
void open_on_debrief(std::string_view screen)
{
    sGuiController* controller = gui_get_controller();
    if (const Handle debrief = find_region_handle(screen); controller && debrief)
        controller->current_screen = debrief;
}

}  // namespace

bool frontend_mode_enter(GameMode)
{
    if (gui_flight_request == FlightRequest::None && !display_set_frontend_mode())
        return report_failure("Cannot set the display mode for the front end");
    if (!gui_init()) {  // a front end without its files would be blank and silent
        game_give_up();
        return false;
    }
    if (const std::string_view debrief = netsession_take_debrief(); !debrief.empty())
        open_on_debrief(debrief);
    window_show_cursor(false);
    handle_send(gui_controller, MSG_GUI_START);
    clock_set_frame_limit(FRONT_END_FRAMES_A_SECOND, FRONT_END_ANSWERS_A_SECOND);
    return true;
}

void frontend_mode_frame()
{
    if (!game_frame_time_step())
        return;
    handle_send(gui_controller, MSG_UPDATE);
    net_notice_frame();
    const sGuiController* controller = gui_get_controller();
    const GuiRequest request = controller ? controller->request : GuiRequest::Stay;
    sound_frame_update();
    switch (request) {
    case GuiRequest::Flight: game_request_mode(GameMode::Flight); break;
    case GuiRequest::NetSession:
        gui_network_launch = false;
        game_request_mode(GameMode::NetSession);
        break;
    case GuiRequest::Movie: game_request_mode(GameMode::Movie); break;
    case GuiRequest::Stay: break;
    }
}

bool frontend_mode_exit(GameMode)
{
    handle_send(gui_controller, MSG_GUI_STOP);
    window_show_cursor(true);
    clock_set_frame_limit();
    return true;
}

bool frontend_is_available()
{
    return gui_has_main_menu();
}
