// The network game's session: set up and closed, hosted or joined, the eight connection steps of each role that bring
// every machine to the same world with the same handles, the poll of a running game, another round, and leaving.
#include "Source/Screens/Network/NetSession.h"

#include <cmath>

#include "Platform/Settings.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Controller.h"
#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"
#include "Source/Network/StoredTexts.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Screens/Network/FrontEndSteps.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/Network/Notices.h"
#include "Source/Screens/Network/StatusDialog.h"

namespace {

NetStatusCallback status_callback = net_status_dialog_update;
constexpr i32 CLOCK_TRACE_STEP = 5;  // seconds
i32 traced_seconds_left = -1;        // by the world log's count-down

void configure_layer()
{
    sNetConfig config = net_config();
    if (settings_read(NET_LOOPBACK_SETTING).value_or(0) != 0) {
        config.bind_host = IP_LOOPBACK;
        config.broadcast = false;
        if (std::ranges::find(config.search_hosts, IP_LOOPBACK) == config.search_hosts.end())
            config.search_hosts.push_back(IP_LOOPBACK);
    }
    const std::optional<u32> port = settings_read(NET_PORT_SETTING);
    if (port && *port > 0 && *port + config.port_count <= 0xFFFF)
        config.first_port = static_cast<u16>(*port);
    config.players_a_machine = 1;
    net_configure(config);
}

void release_records()
{
    net_play_end_join();
    for (sNetGroup*& group : net_play.groups) {
        if (group)
            group->release();
        group = nullptr;
    }
    if (net_play.session) {
        net_play.session->close();
        net_play.session->release();
    }
    net_play.session = nullptr;
    net_play.local = nullptr;
}

void restore_detail_level()
{
    if (std::exchange(net_play.detail_level_saved, false))
        game_settings.detail_level = static_cast<i32>(net_play.saved_detail_level);
}

// What hosting and joining share.
bool begin(const sNetGuid& connection, std::string_view player_name)
{
    if (!net_play.open || player_name.empty())
        return false;
    net_play.connection = net_find_session(connection);
    if (!net_play.connection)
        return false;
    net_play.player_name = std::string(player_name.substr(0, NET_MAX_NAME));
    net_play.steps = {};
    net_play.state = {};
    net_play.game_over = false;
    net_play.refusal = NetRefusal::None;
    net_play.ended_by.clear();
    net_status_dialog_open(status_callback == net_status_dialog_update);
    return true;
}

}  // namespace

bool net_session_setup()
{
    if (net_play.open)
        return false;
    configure_layer();
    net_play_open();
    status_callback = net_status_dialog_update;
    if (!net_start(&NET_GAME_ID)) {
        net_play_close();
        return false;
    }
    if (!net_register_handlers() || !net_map_create()) {
        net_tidyup();
        net_play_close();
        return false;
    }
    net_read_stored_texts();
    net_set_session_end_hook(net_session_ended);
    net_set_data_check(net_play_data_acceptable);
    return true;
}

bool net_session_close()
{
    if (!net_play.open)
        return false;
    net_set_session_end_hook(nullptr);
    net_set_data_check(nullptr);
    release_records();
    restore_detail_level();
    net_status_dialog_close();
    net_map_destroy();
    net_tidyup();
    net_free_stored_texts();
    net_play_close();
    return true;
}

const sNetGuid* net_find_session_by_name(std::string_view name)
{
    const sNetConnection* connection = net_play.open && !name.empty() ? net_find_connection(name) : nullptr;
    return connection ? &connection->provider : nullptr;
}

bool net_host_session(const sNetGuid& connection, std::string_view session_name, std::string_view player_name,
                      u32 max_players, const sNetGameSettings& settings)
{
    if (session_name.empty() || max_players <= 1 || !begin(connection, player_name))
        return false;
    net_play.role = NetRole::Host;
    net_play.session_name = std::string(session_name.substr(0, NET_MAX_NAME));
    net_play.max_players = max_players;
    net_play.settings = settings;
    return true;
}

bool net_join_session(const sNetGuid& connection, std::string_view session_name, std::string_view player_name,
                      const sNetGuid& instance)
{
    if (!begin(connection, player_name))
        return false;
    net_play.role = NetRole::Client;
    net_play.session_name = std::string(session_name.substr(0, NET_MAX_NAME));
    net_play.session_instance = instance;
    net_play.steps.go = !session_name.empty();
    return true;
}

bool net_session_poll()
{
    if (!net_play.open || !net_play.session || !net_play.session->valid())
        return false;
    net_play_flush();
    u32 count = 0;
    net_play.session->receive(nullptr, &count, 0);
    return true;
}

bool net_session_restart()
{
    if (!net_play_usable() || !net_play_group(NetAudience::Lobby) || !net_play_group(NetAudience::Game)
        || net_play.steps.index < NET_STEP_RUNNING)
        return false;
    if (net_play.session->is_host()) {
        if (!net_play.session->allow_new_players(true))
            return false;
        net_play.steps = {.index = net_step(NetHostStep::WaitForPlayers)};
    } else {
        net_play.steps = {.index = net_step(NetClientStep::WaitForGame)};
        game_settings.area = Area{};
        game_settings.world_file.clear();
    }
    net_play.state = {};
    net_play.running = false;
    net_play.game_over = false;
    net_play.ended_by.clear();
    restore_detail_level();
    net_play_publish();
    return net_play_move_local(NetAudience::Game, NetAudience::Lobby);
}

bool net_leave_session(bool end_mission)
{
    if (!net_play.open)
        return false;
    if (end_mission && net_session_hooks.tidy_mission)
        net_session_hooks.tidy_mission();
    restore_detail_level();
    release_records();
    net_play.connection = nullptr;
    net_play.role = NetRole::None;
    net_play.steps = {};
    net_play.state = {};
    net_play.running = false;
    return true;
}

NetStatusCallback net_set_status_callback(NetStatusCallback callback)
{
    return std::exchange(status_callback, callback ? callback : net_status_dialog_update);
}

NetStatusCallback net_status_callback()
{
    return status_callback;
}

void net_session_ended()
{
    if (!net_play.open)
        return;
    if (net_game_has_ended()) {  // the host closed at the end of the game, its word of the end lost or not yet here
        net_play.game_over = true;
        if (game_state.mode == GameMode::NetSession && net_session_hooks.request_front_end)
            net_session_hooks.request_front_end();
        return;
    }
    net_notice_post(NET_NOTICE_HOST_LEFT);
    if (game_state.mode == GameMode::FrontEnd) {
        net_screen_lost();
        net_play.role = NetRole::None;
        gui_network_launch = false;
    } else if (game_state.mode == GameMode::NetSession && net_session_hooks.request_front_end) {
        net_session_hooks.request_front_end();
    }
}

bool net_set_h2h_settings(float time_limit, u32 kills_to_win, u32 options)
{
    if (!net_play.session || !net_play.session->is_host()
        || net_play.state.step != net_step(NetHostStep::WaitForPlayers))
        return false;
    constexpr u32 RULE_BITS = NET_OPTION_INVULNERABILITY | NET_OPTION_ARMOUR;
    net_play.settings = {NetGameType::HeadToHead, time_limit, kills_to_win,
                         (net_play.settings.options & ~RULE_BITS) | (options & RULE_BITS)};
    return true;
}

bool net_game_has_ended()
{
    const sNetGameSettings& rules = net_play.settings;
    return net_play.game_over
           || (net_play.running && rules.type == NetGameType::HeadToHead && rules.time_limit > 0.0f
               && game_state.sim_time + NET_H2H_CLOCKS_APART >= rules.time_limit);
}

namespace {

bool kills_won()
{
    const u32 kills_to_win = net_play.settings.kills_to_win;
    return kills_to_win > 0 && net_play.session
           && std::ranges::any_of(net_players(net_play.session), [&](const sNetPlayerEntry* player) {
                  const sVorlak* heli = vorlak_object(player->object);
                  return heli && heli->kill_tally >= static_cast<i32>(kills_to_win);
              });
}

}  // namespace

bool net_check_h2h_end()
{
    if (!net_play.open || !net_play.session || !net_play.session->is_host())
        return false;  // a client's game ends by its host's word
    if (net_play.game_over)
        return true;
    const sNetGameSettings& rules = net_play.settings;
    if (!net_play.running || rules.type != NetGameType::HeadToHead)
        return false;
    net_play.game_over = (rules.time_limit > 0.0f && game_state.sim_time >= rules.time_limit) || kills_won();
    return net_play.game_over;
}

bool net_h2h_rules_ended()
{
    const sNetGameSettings& rules = net_play.settings;
    return rules.type == NetGameType::HeadToHead
           && ((rules.time_limit > 0.0f && game_state.sim_time + NET_H2H_CLOCKS_APART >= rules.time_limit)
               || kills_won());
}

void net_game_ended_by(std::string_view player)
{
    if (net_play.ended_by.empty())
        net_play.ended_by = std::string(player.substr(0, NET_SHOWN_NAME_CHARS));
    world_log("{} ended the game", net_play.ended_by);
}

bool net_send_campaign_progress(u32 missions_flown, u32 total_score)
{
    if (!net_play_usable() || !net_play.session->is_host())
        return false;
    const bool sent = net_send(sNetCampaignProgress{missions_flown, total_score});
    if (sNetGroup* lobby = net_play_group(NetAudience::Lobby))
        lobby->flush(false);
    return sent;
}

void net_trace_h2h_clock()
{
    const sNetGameSettings& rules = net_play.settings;
    if (!net_play.running || rules.type != NetGameType::HeadToHead || rules.time_limit <= 0.0f)
        return;
    const auto left = static_cast<i32>(std::ceil(std::max(rules.time_limit - game_state.sim_time, 0.0f)));
    if (left % CLOCK_TRACE_STEP == 0 && std::exchange(traced_seconds_left, left) != left)
        world_log("The head-to-head's clock has {} seconds left", left);
}
