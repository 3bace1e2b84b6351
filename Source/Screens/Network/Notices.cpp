// What a network game tells its player when it ends or fails under him, shown as the game's own message pop-up once a
// screen of the front end is up.
#include "Source/Screens/Network/Notices.h"

#include <fmt/core.h>

#include "Platform/Messages.h"
#include "Source/Gui/Controller.h"
#include "Source/Network/Play.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view MESSAGE_POPUP = "netOKdlg";

struct sNotice {
    std::string text;
    bool waiting = false;
};

sNotice notice;

}  // namespace

void net_notice_post(std::string_view text)
{
    notice = {std::string(text), true};
    message_log(text);
}

void net_notice_refusal(const sNetSessionEntry& session)
{
    const u32 most = session.desc.max_players;
    switch (session.refusal) {
    case NetRefusal::Full:
        // A co-operative game has no more players than its mission's flight has helicopters.
        if (session.desc.user[NET_GAME_KIND_WORD] == static_cast<u32>(NetGameKind::Coop))
            return net_notice_post(fmt::format("THE GAME IS FULL: ITS FLIGHT HAS {} HELICOPTERS.", most));
        return net_notice_post(fmt::format("THE GAME IS FULL: IT TAKES {} PLAYERS.", most));
    case NetRefusal::Closed: return net_notice_post("THE GAME HAS BEGUN: NOBODY CAN JOIN IT NOW.");
    case NetRefusal::Version: return net_notice_post("THE HOST PLAYS ANOTHER VERSION OF QUELM.");
    default: return net_notice_post("THE GAME COULD NOT BE JOINED.");
    }
}

void net_notice_failure()
{
    if (notice.waiting)
        return;  // it has said why
    if (net_play.role == NetRole::Client && !net_play.local)
        return net_notice_post("THE GAME COULD NOT BE JOINED.");
    net_notice_post(net_play.role == NetRole::Client && !net_play_usable() ? NET_NOTICE_HOST_LEFT
                                                                           : "THE NETWORK GAME HAS FAILED.");
}

void net_notice_frame()
{
    const sGuiController* controller = gui_get_controller();
    if (!notice.waiting || !controller || !controller->current_screen || gui_network_launch || net_lobby.open_popup)
        return;
    if (screens_region_is(controller->current_screen, "network") && !netlobby_takes_choices())
        return;  // the lobby's stages show and close pop-ups of their own as it starts
    notice.waiting = false;
    netlobby_show_popup(MESSAGE_POPUP, notice.text);
}

void net_notice_clear()
{
    notice = {};
}
