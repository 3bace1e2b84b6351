// The progress of hosting or joining from the command line, drawn over the game's window: the step, a Go button (Enter:
// the host starts the game, a client joins the session chosen in its list) and Cancel (Escape).
#include "Source/Screens/Network/StatusDialog.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "Source/View/MessageLine.h"

namespace {

template <typename Name>
struct sStepText {
    Name step;
    std::string_view text;
};

constexpr auto HOST_TEXTS = std::to_array<sStepText<NetHostStep>>({
    {NetHostStep::Begin, ""},
    {NetHostStep::Create, "Creating Session..."},
    {NetHostStep::WaitForPlayers, "Waiting for others to join... "},
    {NetHostStep::SendGame, "Sending game information..."},
    {NetHostStep::LoadWorld, "Loading world..."},
    {NetHostStep::Synchronise, "Sychronizing..."},
    {NetHostStep::HandOutStarts, "Choosing starting positions..."},
    {NetHostStep::Connected, "Connected..."},
});
static_assert(net_steps_in_order(HOST_TEXTS));

constexpr auto CLIENT_TEXTS = std::to_array<sStepText<NetClientStep>>({
    {NetClientStep::Begin, ""},
    {NetClientStep::Find, "Finding session..."},
    {NetClientStep::Join, "Joining session..."},
    {NetClientStep::WaitForGame, "Waiting for game information..."},
    {NetClientStep::LoadWorld, "Loading world..."},
    {NetClientStep::Synchronise, "Synchronizing..."},
    {NetClientStep::WaitForStart, "Getting initial starting position..."},
    {NetClientStep::Connected, "Connected..."},
});
static_assert(net_steps_in_order(CLIENT_TEXTS));

// Its text, without the count that follows the host's wait for the players.
std::string_view step_text(NetRole role, u32 step)
{
    if (role == NetRole::Host)
        return step < HOST_TEXTS.size() ? HOST_TEXTS[step].text : "";
    return step < CLIENT_TEXTS.size() ? CLIENT_TEXTS[step].text : "";
}

struct sListedSession {
    std::string name;
    sNetGuid instance;
};

struct sStatusDialog {
    bool open = false;
    NetRole role = NetRole::None;
    std::string text;
    bool go_enabled = false;
    std::vector<sListedSession> sessions;  // a client's list
};

sStatusDialog dialog;

void choose(const sListedSession& session)
{
    net_play.session_name = session.name;
    net_play.session_instance = session.instance;
    dialog.go_enabled = true;
}

auto chosen()
{
    return std::ranges::find(dialog.sessions, net_play.session_instance, &sListedSession::instance);
}

// Sessions go by their instance, so that a host's new session is never mistaken for its old namesake.
void list_sessions()
{
    dialog.sessions.clear();
    dialog.go_enabled = false;
    if (!net_play.connection)
        return;
    for (const sNetSessionEntry* session : net_play.connection->sessions) {
        if (session->valid())
            dialog.sessions.push_back({session->desc.name, session->desc.instance});
    }
    // The first is chosen until the player chooses another; one that has gone cannot be joined.
    if (chosen() != dialog.sessions.end())
        dialog.go_enabled = true;
    else if (!dialog.sessions.empty())
        choose(dialog.sessions.front());
}

void choose_session(int step)
{
    const auto at = chosen();
    const auto count = static_cast<std::ptrdiff_t>(dialog.sessions.size());
    const std::ptrdiff_t index =
        at == dialog.sessions.end() ? 0 : (at - dialog.sessions.begin() + step + count) % count;
    choose(dialog.sessions[static_cast<size_t>(index)]);
}

}  // namespace

std::string net_status_text(NetRole role, u32 step, u32 value)
{
    if (net_step_is(role, step, NetHostStep::WaitForPlayers))
        return fmt::format("{}{}", step_text(role, step), value);
    return std::string(step_text(role, step));
}

bool net_status_dialog_update(NetRole role, u32 step, u32 value, bool*)
{
    if (!dialog.open)
        return !net_play.steps.cancel;
    dialog.role = role;
    const std::string text = net_status_text(role, step, value);
    if (text != dialog.text)
        dialog.text = text;
    if (net_step_is(role, step, NetHostStep::WaitForPlayers))
        dialog.go_enabled = value > 1;
    else if (net_step_is(role, step, NetClientStep::Find) && value)
        list_sessions();
    else if (step >= (role == NetRole::Host ? net_step(NetHostStep::SendGame) : net_step(NetClientStep::Join)))
        dialog.go_enabled = false;  // Go was the host's to start the game, or a client's to join the one chosen
    return !net_play.steps.cancel;
}

void net_status_dialog_open(bool shown)
{
    dialog = {};
    dialog.open = shown;
}

void net_status_dialog_close()
{
    dialog = {};
}

// Escape cancels; Enter or G is Go; Up and Down choose among a client's sessions, which enables Go.
bool net_status_dialog_proc(Key key)
{
    if (!dialog.open)
        return false;
    if (key == Key::Escape)
        net_play.steps.cancel = true;
    else if ((key == Key::Enter || key == Key::G) && dialog.go_enabled)
        net_play.steps.go = true;
    else if ((key == Key::Up || key == Key::Down) && dialog.role == NetRole::Client && !dialog.sessions.empty())
        choose_session(key == Key::Down ? 1 : -1);
    else
        return false;
    return true;
}

void net_status_dialog_draw()
{
    if (!dialog.open)
        return;
    std::vector<sPanelLine> lines = {
        {dialog.role == NetRole::Host ? "Host Network Status" : "Client Network Status", ""},
        {dialog.text.empty() ? " " : dialog.text, ""},
    };
    if (dialog.role == NetRole::Client && !dialog.sessions.empty())
        lines.push_back({"Session", net_play.session_name});
    lines.push_back({dialog.go_enabled ? "ENTER: GO!" : "ESCAPE: CANCEL", dialog.go_enabled ? "ESCAPE: CANCEL" : ""});
    message_panel_draw(lines, true);
}
