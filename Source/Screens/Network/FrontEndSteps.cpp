// While the front end shows a network screen, its frames run the connection steps; a running connection ends the
// front end for the network game, a failed one sends the screen back to the lobby.
#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/Network/NetScreens.h"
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
        tell_screen_lost();
        net_play.role = NetRole::None;
        gui_network_launch = false;
    } else if (answer == NetConnect::Running) {
        if (net_play.role == NetRole::Client && net_game_kind == NetGameKind::Coop)
            netcoop_set_connected();
        else if (net_play.role == NetRole::Client && net_game_kind == NetGameKind::HeadToHead)
            h2h_set_connected();
        else if (net_play.role == NetRole::Client && net_game_kind == NetGameKind::Campaign)
            netcamp_set_connected();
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

void net_log_players()
{
    std::string names;
    for (const sNetPlayerEntry* player : net_play.session ? net_play.session->players : std::vector<sNetPlayerEntry*>{})
        names += (names.empty() ? "" : ", ") + player->name;
    message_log("Players: " + names);
}

void net_chat_append(std::string& log, std::string_view name, std::string_view text)
{
    if (name.empty() || text.empty())
        return;
    if (!log.empty())
        log += "\n\n";
    const std::string line = std::string(name.substr(0, NET_SHOWN_NAME_CHARS)) + ": " + std::string(text);
    log += line;
    message_log(line);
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

void net_chat_show(std::string_view box, const std::string& log)
{
    screens_set_text(box, log);
    handle_send(find_region_handle(box), MSG_LIST_SCROLL_TO, 0u, 2);
}

std::string net_chat_take_line(std::string_view line, std::string& log)
{
    const sRegion* region = find_region(line);
    const std::string text = region && region->text ? region->text : "";
    net_chat_append(log, net_player_name, text);
    if (sEditbox* box = editbox_get(find_region_handle(line)))
        editbox_set_text(*box, "");
    return text;
}

bool net_screen_is_host()
{
    return net_play.role != NetRole::Client;
}

void net_chat_focus(std::string_view line, bool take)
{
    if (sEditbox* box = editbox_get(find_region_handle(line)))
        take ? editbox_take_focus(*box) : editbox_drop_focus(*box);
}
