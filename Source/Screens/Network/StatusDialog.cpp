// The progress of hosting or joining from the command line, drawn over the game's window: the step, a Go button (Enter:
// the host starts the game, a client joins the session chosen in its list) and Cancel (Escape).
#include "Source/Screens/Network/StatusDialog.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "Source/View/MessageLine.h"

namespace {

constexpr std::array<std::string_view, 8> HOST_TEXTS = {
    "",
    "Creating Session...",
    "Waiting for others to join... ",
    "Sending game information...",
    "Loading world...",
    "Sychronizing...",
    "Choosing starting positions...",
    "Connected...",
};
constexpr std::array<std::string_view, 8> CLIENT_TEXTS = {
    "",
    "Finding session...",
    "Joining session...",
    "Waiting for game information...",
    "Loading world...",
    "Synchronizing...",
    "Getting initial starting position...",
    "Connected...",
};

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
    const auto& texts = role == NetRole::Host ? HOST_TEXTS : CLIENT_TEXTS;
    if (step >= texts.size())
        return {};
    if (role == NetRole::Host && step == 2)
        return fmt::format("{}{}", texts[step], value);
    return std::string(texts[step]);
}

bool net_status_dialog_update(NetRole role, u32 step, u32 value, bool*)
{
    if (!dialog.open)
        return !net_play.steps.cancel;
    dialog.role = role;
    const std::string text = net_status_text(role, step, value);
    if (text != dialog.text)
        dialog.text = text;
    if (role == NetRole::Host && step == 2)
        dialog.go_enabled = value > 1;
    else if (role == NetRole::Client && step == 1 && value)
        list_sessions();
    else if (step >= 2 && !(role == NetRole::Client && step == 1))
        dialog.go_enabled = false;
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
