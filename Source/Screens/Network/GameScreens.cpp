// What the screens of the three kinds of network game share: whose screen it is, the list of the players, the mission's
// briefing, and leaving the game for the lobby.
#include "Source/Screens/Network/GameScreens.h"

#include <algorithm>

#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Listbox.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/ScreenParts.h"

bool net_screen_is_host()
{
    return net_play.role != NetRole::Client;
}

namespace {

template <class Walk>
void show_players(std::string_view list, const Walk& players)
{
    const Handle region = find_region_handle(list);
    handle_send(region, MSG_LIST_CLEAR);
    for (const sNetPlayerEntry* player : players)
        screens_add_item(region, player->name);
    handle_send(region, MSG_WIDGET_INIT);
    net_log_players();
}

}  // namespace

void net_show_players(std::string_view list, sNetSessionEntry* session)
{
    show_players(list, net_players(session));
}

void net_show_players(std::string_view list, sNetGroup* group)
{
    show_players(list, net_members(group));
}

void net_log_players()
{
    std::string names;
    for (const sNetPlayerEntry* player : net_players(net_play.session))
        names += (names.empty() ? "" : ", ") + player->name;
    message_log("Players: " + names);
}

std::string net_briefing_text(std::string_view mission_file)
{
    const std::optional<std::string> text = files_read_all(briefing_path(mission_file));
    if (!text)
        return std::string(NO_BRIEFING_TEXT);
    std::string shown = text->substr(0, BRIEFING_MOST_BYTES);
    for (char& c : shown)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shown;
}

u32 net_mission_seats(std::string_view mission_file)
{
    gui_mission_load(mission_file);
    const std::vector<sGuiPlayerHeli*> helis = gui_world_list_collect<sGuiPlayerHeli>();
    const auto player = std::ranges::find(helis, GUI_PLAYER_NAME, &sGuiPlayerHeli::object_name);
    const auto seats =
        player == helis.end() ? 0 : std::ranges::count(helis, (*player)->group_name, &sGuiPlayerHeli::group_name);
    gui_world_lists_free();
    return static_cast<u32>(seats);
}

void net_screen_leave_session(std::string_view no_role_report)
{
    if (net_play.role == NetRole::None && !no_role_report.empty())
        app_error_text(no_role_report);
    net_connect_status = net_leave_session(false) ? NetConnect::Running : NetConnect::Failed;
    net_play.role = NetRole::None;
    net_session_close();
}
