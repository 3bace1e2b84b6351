// Pausing and leaving the flight, pictures of it, and chat.
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "Platform/Input.h"
#include "SDK/Render/Draw2d/ScreenGrab.h"
#include "Source/Controls/ControlTable.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/Reports.h"
#include "Source/Network/Play.h"
#include "Source/Network/StoredTexts.h"
#include "Source/View/MessageLine.h"

namespace {

constexpr std::string_view PAUSE_TEXT = "Paused";

constexpr size_t MAX_CHAT_LENGTH = 63;
constexpr u8 CHAT_SEND = '`';
constexpr u8 CHAT_CANCEL = 172;  // the same key with Shift, on a British keyboard

u32 screen_grab_count = 0;

// A character that came while the line was closed, with the input change it followed. The frame that reads the chat
// key may come after the first letters of the line, which then wait here.
struct sWaitingChar {
    u8 character;
    u32 after;
};
std::vector<sWaitingChar> waiting_chars;

void set_pause(bool paused)
{
    control_mode_hooks.set_paused(paused);
    if (paused)
        debug_text_set_line(PAUSE_TEXT, 0, MESSAGE_FOR_GOOD);
    else
        message_line_layout();
}

void control_pause(const sInputEvent&, Word)
{
    if (!net_is_open())
        set_pause(!game_state.paused);
}

// Only a running flight acts on the request.
void leave_flight_for(FlightRequest request)
{
    gui_flight_request = request;
    if (game_state.paused)
        set_pause(false);
}

void visit_front_end(FlightRequest request)
{
    if (!net_is_open() && control_mode_hooks.has_mode(GameMode::FrontEnd))
        leave_flight_for(request);
}

void control_goto_options(const sInputEvent&, Word)
{
    visit_front_end(FlightRequest::Options);
}

void control_flight_map(const sInputEvent&, Word)
{
    visit_front_end(FlightRequest::Map);
}

// Anybody's Escape ends a co-operative flight for everyone. A head-to-head game goes on without anybody but its host,
// and a network campaign's mission too: the host's ends the flight for all, who then wait for the next mission with it.
void leave_network_game()
{
    control_mode_hooks.request_mode(GameMode::FrontEnd);
    const NetGameType type = net_get_game_type();
    if (type == NetGameType::Coop || (type != NetGameType::None && net_session->is_host())) {
        net_play.ended_by = net_play.player_name;
        net_play.game_over = true;  // for everyone: a session that then closes has not lost its host
        world_log("{} ended the game", net_play.ended_by);
        net_play_send_end_game();
        net_play_flush();  // the session may close before the next frame's flush
    }
}

void control_screen_grab(const sInputEvent&, Word)
{
    if (screen_grab_pcx({}, fmt::format("scrgrb{}.pcx", screen_grab_count)))
        ++screen_grab_count;
}

void set_chat(bool active)
{
    iom_disable_action(ALL_ACTIONS, active);
    chat_active = active;
    chat_line.clear();
    waiting_chars.clear();
    world_log("The chat line {}", active ? "opens" : "closes");
}

void type_in_chat(u8 character)
{
    if (character == CHAT_SEND && !chat_line.empty())
        net_send_text(NetAudience::Game, chat_line);
    if (character == CHAT_SEND || character == CHAT_CANCEL)
        set_chat(false);
    else if (character == CHAR_BACKSPACE && !chat_line.empty())
        chat_line.pop_back();
    else if (character >= ' ' && character <= '~' && chat_line.size() < MAX_CHAT_LENGTH)
        chat_line += static_cast<char>(character);
}

// Those typed since the key went down go in, in order; those typed before it do not.
void control_net_chat(const sInputEvent& event, Word)
{
    if (!net_is_open())
        return;
    const std::vector<sWaitingChar> waiting = std::exchange(waiting_chars, {});
    set_chat(true);
    for (const sWaitingChar& typed : waiting) {
        if (chat_active && static_cast<i32>(typed.after - event.sequence) >= 0)
            type_in_chat(typed.character);
    }
}

void wait_for_chat(u8 character)
{
    if (waiting_chars.size() == MAX_CHAT_LENGTH)
        waiting_chars.erase(waiting_chars.begin());
    waiting_chars.push_back({character, input_last_sequence()});
}

void control_quick_chat(const sInputEvent&, Word line)
{
    net_send_stored_text(static_cast<u32>(line));
}

// Only a movie stops.
void control_stop_video(const sInputEvent&, Word)
{
    control_mode_hooks.leave_movie();
}

// Not in a network game, where the others' world goes on.
void control_editor(const sInputEvent&, Word leave)
{
    if (!net_is_open() && control_editor_hook)
        control_editor_hook(leave == 0);
}

void control_check_axis(const sInputEvent& event, Word)
{
    if (axis_is_pushed(event))
        game_state.demo_timer = 0.0f;
}

constexpr sControl CONTROLS[] = {
    {"stop_video", ON_PRESS, control_stop_video, 0, Key::Escape},
    {"quit", ON_PRESS, control_quit, 0, Key::Escape},
    {"pause_game", ON_PRESS, control_pause, 0, Key::P},
    {"goto_options", ON_PRESS, control_goto_options},
    {"enter_editor", ON_PRESS, control_editor, 0},
    {"leave_editor", ON_PRESS, control_editor, 1},
    {"flight_map", ON_PRESS, control_flight_map},
    {"screen_grab", ON_PRESS, control_screen_grab},
    {"net_chat", ON_PRESS, control_net_chat},
    {"quick_chat1", ON_PRESS, control_quick_chat, 0},
    {"quick_chat2", ON_PRESS, control_quick_chat, 1},
    {"quick_chat3", ON_PRESS, control_quick_chat, 2},
    {"quick_chat4", ON_PRESS, control_quick_chat, 3},
    {"quick_chat5", ON_PRESS, control_quick_chat, 4},
    {"quick_chat6", ON_PRESS, control_quick_chat, 5},
    {"quick_chat7", ON_PRESS, control_quick_chat, 6},
    {"quick_chat8", ON_PRESS, control_quick_chat, 7},
    {"quick_chat9", ON_PRESS, control_quick_chat, 8},
};

constexpr sControl DEMO_CONTROLS[] = {
    {"check_xaxis", ON_MOVE, control_check_axis},
    {"check_yaxis", ON_MOVE, control_check_axis},
    {"check_rzaxis", ON_MOVE, control_check_axis},
};

}  // namespace

constinit const ControlTable session_controls = CONTROLS, demo_controls = DEMO_CONTROLS;

void control_quit(const sInputEvent&, Word)
{
    if (game_get_mode() == GameMode::Flight && control_flight_over_hook && control_flight_over_hook()
        && control_mode_hooks.has_mode(GameMode::FrontEnd)) {
        leave_flight_for(FlightRequest::None);
        control_mode_hooks.request_mode(GameMode::FrontEnd);
    } else if (game_get_mode() == GameMode::Flight) {
        gui_flight_action = FlightAction::Asking;
        leave_flight_for(FlightRequest::Quit);
    } else if (game_get_mode() == GameMode::NetSession) {
        leave_network_game();
    }
}

void chat_line_window_hook(const sWindowEvent& event)
{
    if (!net_is_open() || event.kind != EventKind::Character)
        return;
    if (chat_active)
        type_in_chat(event.character);
    else
        wait_for_chat(event.character);
}
