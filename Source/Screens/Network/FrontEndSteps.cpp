// While the front end shows a network screen, its frames run the connection steps: a running connection ends the front
// end for the network game, a failed one sends the game's screen back to the lobby.
#include "Source/Screens/Network/FrontEndSteps.h"

#include "Source/Gui/Controller.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/Network/Notices.h"
#include "Source/Screens/ScreenParts.h"

namespace {

bool current_screen_is(std::string_view name)
{
    const sGuiController* controller = gui_get_controller();
    return controller && screens_region_is(controller->current_screen, name);
}

void tell_screen_lost()
{
    if (current_screen_is("netcoop"))
        netcoop_connection_lost();
    else if (current_screen_is("head2head"))
        h2h_connection_lost();
    else if (current_screen_is("netcamp"))
        netcamp_connection_lost();
}

// Only a client hears that its connection runs: the host's fly has already told its screen.
void tell_screen_connected()
{
    if (net_game_kind == NetGameKind::Coop)
        netcoop_set_connected();
    else if (net_game_kind == NetGameKind::HeadToHead)
        h2h_set_connected();
    else if (net_game_kind == NetGameKind::Campaign)
        netcamp_set_connected();
}

}  // namespace

void net_frontend_step()
{
    NetConnect answer{};
    if (net_play.role == NetRole::Host)
        answer = net_host_connect_step();
    else if (net_play.role == NetRole::Client)
        answer = net_client_connect_step();
    else
        return;
    net_connect_status = answer;
    if (answer == NetConnect::Failed) {
        net_notice_failure();
        tell_screen_lost();
        net_play.role = NetRole::None;
        gui_network_launch = false;
    } else if (answer == NetConnect::Running) {
        if (net_play.role == NetRole::Client)
            tell_screen_connected();
        screens_request(GuiRequest::NetSession);
    }
}

void net_game_screen_update(sScreen& screen)
{
    if (!gui_network_launch)
        form_send(screen, form_Screen, MSG_UPDATE);
    net_frontend_step();
}

void net_screen_lost()
{
    tell_screen_lost();
}
