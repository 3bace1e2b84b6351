// The host's and the client's eight connection steps. Each machine publishes every step that it completes, and most
// steps wait until every machine has published the one before, so that all load one world with the same handles.
#include <array>
#include <limits>

#include <fmt/core.h>

#include "Platform/Messages.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/Group.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Gunnery/WeaponsOfficer.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Screens/Network/NetSession.h"
#include "Source/Screens/Network/Notices.h"
#include "Source/Screens/Network/StartPositions.h"
#include "Source/Screens/Network/StatusDialog.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldSymbols.h"

namespace {

using enum NetStepResult;

constexpr float LOBBY_COUNT_INTERVAL = 5.0f;  // seconds
constexpr float SEARCH_INTERVAL = 20.0f;      // seconds
// The longest that the Go waits for a player on the way into the lobby: as long as the transport takes to give up on
// a silent peer, whose player then goes. A player still missing after that is left to miss the game's set-up.
constexpr float ON_THE_WAY_LIMIT = 30.0f;  // seconds
constexpr u32 OBJECT_CLASS_LIMIT_COOP = 0x1000;

using Step = NetStepResult (*)();

bool status(u32 value = 0, bool* go = nullptr)
{
    const NetStatusCallback callback = net_status_callback();
    return !callback || callback(net_play.role, net_play.steps.index, value, go);
}

NetStepResult when_everybody()
{
    return net_play_everybody_at_step() ? Done : Waiting;
}

bool count_down()
{
    net_play.steps.timer -= frame_clock.frame_time;
    return net_play.steps.timer <= 0.0f;
}

// The offer travels in 16 bits: a machine whose objects reach beyond them cannot agree on a start with the others.
bool offer_start_handle()
{
    const Handle offer = obj_table_highest_handle() + NET_START_HANDLE_MARGIN;
    if (offer > std::numeric_limits<u16>::max())
        return report_failure("The network world cannot start: this machine's objects reach handle {}", offer);
    net_play.state.start_handle = static_cast<u16>(offer);
    return true;
}

// The largest of this machine's offer and every other player's.
Handle agreed_start_handle()
{
    Handle agreed = std::max<Handle>(net_play.state.start_handle, 1);
    for (sNetPlayerEntry* player : net_players(net_play.session)) {
        if (const std::optional<sNetStepState> state = net_play_read_state(*player))
            agreed = std::max<Handle>(agreed, state->start_handle);
    }
    return agreed;
}

NetStepResult load_world()
{
    if (net_play_everybody_at_step() == false)
        return Waiting;
    const Handle first = agreed_start_handle();
    world_log("The network world starts at handle {}; this machine offered {}", first, net_play.state.start_handle);
    net_play.state.start_handle = static_cast<u16>(first);
    return net_session_hooks.start_mission && net_session_hooks.start_mission(first) ? Done : Failed;
}

NetStepResult nothing()
{
    return Done;
}

// The lobby names the game after its host, so his name is said once.
std::string hosting_line()
{
    constexpr std::array<std::string_view, 3> KINDS = {"co-operative", "head-to-head", "network campaign"};
    const size_t type = static_cast<size_t>(net_play.settings.type);
    const std::string_view kind = type < KINDS.size() ? KINDS[type] : "network";
    const std::string& game = net_play.session_name;
    return game == net_play.player_name ? fmt::format("{} hosts a {} game", game, kind)
                                        : fmt::format("{} hosts the {} game {}", net_play.player_name, kind, game);
}

NetStepResult host_create()
{
    if (!status())
        return Failed;
    NetUserWords words = {net_session_hooks.version_high, net_session_hooks.version_low, 0, 0};
    words[NET_GAME_KIND_WORD] = static_cast<u32>(net_play.settings.type);
    net_play.session = net_play.connection->host(net_play.session_name, net_play.max_players, words);
    if (!net_play.session)
        return Failed;
    net_play.local = net_play.session->create_player(net_play.player_name, 0, {});
    if (!net_play.local)
        return Failed;
    net_play.host_player_id = net_play.local->id;
    for (size_t i = 0; i < NET_GROUP_NAMES.size(); ++i) {
        net_play.groups[i] = net_play.session->create_group(NET_GROUP_NAMES[i], 0, {});
        if (!net_play.groups[i])
            return Failed;
        net_play.groups[i]->add_ref();
    }
    if (!net_play_group(NetAudience::Lobby)->add_player(*net_play.local))
        return Failed;
    message_log(hosting_line());
    return Done;
}

// A player whom the host has made but who is in none of the groups is still on its way into the lobby: its machine's
// word of that comes after the player's creation, over a slow link late enough to miss the game's set-up, which goes to
// the lobby alone.
bool someone_on_the_way()
{
    return std::ranges::any_of(net_players(net_play.session), [](const sNetPlayerEntry* player) {
        return std::ranges::none_of(net_play.groups,
                                    [&](const sNetGroup* group) { return group && group->has(*player); });
    });
}

NetStepResult host_wait_for_players()
{
    net_session_poll();
    if (count_down()) {
        net_play.steps.player_count = net_play_group_count(NetAudience::Lobby);
        net_play.steps.timer = LOBBY_COUNT_INTERVAL;
    }
    if (!status(net_play.steps.player_count, &net_play.steps.go))
        return Failed;
    if (!net_play.steps.go)
        return Waiting;
    if (someone_on_the_way() && (net_play.steps.go_waited += frame_clock.frame_time) < ON_THE_WAY_LIMIT)
        return Waiting;
    net_play.session->allow_new_players(false);
    net_play.steps.timer = 0.0f;
    return net_play_move_local(NetAudience::Lobby, NetAudience::Connecting) ? Done : Failed;
}

sNetGameSetup game_setup()
{
    sNetGameSetup setup{.area = static_cast<u32>(game_settings.area),
                        .time_of_day = game_settings.time_of_day,
                        .weather = game_settings.ambient_light,
                        .settings = net_play.settings};
    setup.world_file = game_settings.world_file;
    setup.mission_file = game_settings.mission_file;
    setup.area_name = game_settings.terrain_name;
    setup.terrain_file = game_settings.environment_file;
    net_play.saved_detail_level = static_cast<u32>(game_settings.detail_level);
    net_play.detail_level_saved = true;
    if (net_play.settings.type == NetGameType::Coop)
        game_settings.detail_level = OBJECT_CLASS_LIMIT_COOP;
    setup.detail_level = static_cast<u32>(game_settings.detail_level);
    return setup;
}

NetStepResult host_send_game()
{
    net_session_poll();
    if (!status())
        return Failed;
    if (!std::exchange(net_play.steps.setup_sent, true)) {
        net_send(game_setup());
        net_play_group(NetAudience::Lobby)->flush(false);
    }
    if (!net_play_everybody_at_step())
        return Waiting;
    return offer_start_handle() ? Done : Failed;
}

NetStepResult load_step()
{
    net_session_poll();
    if (!status())
        return Failed;
    const NetStepResult result = load_world();
    if (result == Done && net_play.role == NetRole::Client)
        net_claim_world_for_host();
    return result;
}

NetStepResult synchronise()
{
    net_session_poll();
    return status() ? when_everybody() : Failed;
}

NetStepResult host_hand_out_starts()
{
    net_session_poll();
    if (!status())
        return Failed;
    if (!std::exchange(net_play.steps.starts_sent, true)) {
        net_hand_out_start_positions();
        if (sNetGroup* group = net_play_group(NetAudience::Connecting))
            group->flush(false);
    }
    return when_everybody();
}

NetStepResult connected()
{
    net_session_poll();
    if (!status())
        return Failed;
    if (!net_play_everybody_at_step())
        return Waiting;
    net_status_dialog_close();
    const sNetGroup* game = net_play_group(NetAudience::Game);
    if (!(game && game->has(*net_play.local)) && !net_play_move_local(NetAudience::Connecting, NetAudience::Game))
        return Failed;
    if (net_play.settings.type == NetGameType::HeadToHead) {
        net_remove_spare_helis();
        handle_send(player_heli, MSG_VORLAK_250, GunnerCommand::OfferFriendlies);
    }
    return Done;
}

NetStepResult client_begin()
{
    if (!net_play.session_name.empty())
        net_play.steps.go = true;
    return Done;
}

// A game that the player has chosen is looked for even when it is full or has begun: its host then refuses the join,
// and says why, rather than the game being gone without a word.
u32 search_flags()
{
    return NET_SEARCH_ASYNC | (net_play.steps.go ? NET_SEARCH_ALL : 0);
}

// The list shows each game as its answer comes in, rather than what the search before this one heard.
NetStepResult client_find()
{
    if (!status(0))
        return Failed;
    if (count_down()) {
        net_play.connection->enum_sessions(0, NET_SEARCH_WAIT_MS, search_flags());
        net_play.steps.timer = SEARCH_INTERVAL;
    }
    net_play.connection->next_session(nullptr);  // which takes in the answers that have come
    if (!status(1))
        return Failed;
    return net_play.steps.go ? Done : Waiting;
}

sNetSessionEntry* chosen_session()
{
    const bool by_instance = net_play.session_instance != sNetGuid{};
    for (sNetSessionEntry* session : net_play.connection->sessions) {
        if (by_instance ? session->desc.instance == net_play.session_instance
                        : session->desc.name == net_play.session_name)
            return session;
    }
    return nullptr;
}

// Once a search has heard the chosen session: a search that has begun is waited for over frames, and one more is made
// when it ends without the session, whose answer to the first may have been lost.
NetStepResult begin_join()
{
    net_play.connection->next_session(nullptr);  // which takes in the answers that have come
    sNetSessionEntry* session = chosen_session();
    if (!session) {
        if (net_play.connection->search_ends)
            return Waiting;
        if (std::exchange(net_play.steps.searched, true))
            return Failed;
        net_play.connection->enum_sessions(0, NET_SEARCH_WAIT_MS, search_flags());
        return Waiting;
    }
    if (!session->join_begin())
        return Failed;
    session->add_ref();
    net_play.steps.joining = session;
    return Done;
}

// This machine's player in the host's lobby, once the host has made it.
NetStepResult make_local_player()
{
    sNetSessionEntry& session = *net_play.session;
    net_play.local = session.create_player_poll();
    if (!net_play.local && session.creating_player())
        return Waiting;
    if (!net_play.local) {
        net_play.refusal = session.refusal;
        net_notice_refusal(session);
        return Failed;
    }
    if (!net_play_group(NetAudience::Lobby) || !net_play_group(NetAudience::Lobby)->add_player(*net_play.local))
        return Failed;
    game_settings.world_file.clear();
    game_settings.area = Area{};
    message_log(fmt::format("Joined {} as {}", session.desc.name, net_play.player_name));
    return Done;
}

// The host's groups, once the session is open, and the host asked for this machine's player.
NetStepResult enter_joined(sNetSessionEntry& session)
{
    session.add_ref();
    net_play.session = &session;
    net_session_poll();
    net_play.host_player_id = 0;
    for (const sNetPlayerEntry* player : net_players(&session))
        net_play.host_player_id = net_play.host_player_id ? std::min(net_play.host_player_id, player->id) : player->id;
    for (sNetGroup* group : net_groups(&session)) {
        const auto named = std::ranges::find(NET_GROUP_NAMES, group->name);
        if (named != NET_GROUP_NAMES.end() && !net_play.groups[named - NET_GROUP_NAMES.begin()]) {
            group->add_ref();
            net_play.groups[named - NET_GROUP_NAMES.begin()] = group;
        }
    }
    return session.create_player_begin(net_play.player_name, 0, {}) ? make_local_player() : Failed;
}

// The search, the join and the player's creation go on over frames, so that the status stays drawn and Cancel acts
// while the host is slow to answer.
NetStepResult client_join()
{
    if (!status()) {
        net_play_end_join();
        return Failed;
    }
    if (net_play.session)
        return make_local_player();
    if (!net_play.steps.joining) {
        const NetStepResult begun = begin_join();
        if (begun != Done)
            return begun;
    }
    sNetSessionEntry& session = *net_play.steps.joining;
    const NetJoin joined = session.join_poll();
    if (joined == NetJoin::Waiting)
        return Waiting;
    session.add_ref();  // kept past the end of the join
    net_play_end_join();
    const NetStepResult result = joined == NetJoin::Joined ? enter_joined(session) : Failed;
    if (joined == NetJoin::Failed) {
        net_play.refusal = session.refusal;
        net_notice_refusal(session);
    }
    session.release();
    return result;
}

NetStepResult client_wait_for_game()
{
    net_session_poll();
    if (!net_play_usable())
        return Failed;
    if (!status(net_play_group_count(NetAudience::Lobby)))
        return Failed;
    if (game_settings.area == Area{} || !net_play_everybody_at_step())
        return Waiting;
    if (!net_play_move_local(NetAudience::Lobby, NetAudience::Connecting))
        return Failed;
    return offer_start_handle() ? Done : Failed;
}

// The client joins the game's group before it tells its last step: the host passes the game's messages on to the
// players that it has heard join the group, and its word of the step comes after, on the same ordered link, so the host
// begins only once its first messages of the flight reach this machine.
NetStepResult client_wait_for_start()
{
    net_session_poll();
    if (!status())
        return Failed;
    if (!player_heli || !net_play_everybody_at_step())
        return Waiting;
    return net_play_move_local(NetAudience::Connecting, NetAudience::Game) ? Done : Failed;
}

template <typename Name>
struct sConnectStep {
    Name step;
    Step run;
};

constexpr auto HOST_STEPS = std::to_array<sConnectStep<NetHostStep>>({
    {NetHostStep::Begin, nothing},
    {NetHostStep::Create, host_create},
    {NetHostStep::WaitForPlayers, host_wait_for_players},
    {NetHostStep::SendGame, host_send_game},
    {NetHostStep::LoadWorld, load_step},
    {NetHostStep::Synchronise, synchronise},
    {NetHostStep::HandOutStarts, host_hand_out_starts},
    {NetHostStep::Connected, connected},
});
static_assert(net_steps_in_order(HOST_STEPS));

constexpr auto CLIENT_STEPS = std::to_array<sConnectStep<NetClientStep>>({
    {NetClientStep::Begin, client_begin},
    {NetClientStep::Find, client_find},
    {NetClientStep::Join, client_join},
    {NetClientStep::WaitForGame, client_wait_for_game},
    {NetClientStep::LoadWorld, load_step},
    {NetClientStep::Synchronise, synchronise},
    {NetClientStep::WaitForStart, client_wait_for_start},
    {NetClientStep::Connected, connected},
});
static_assert(net_steps_in_order(CLIENT_STEPS));

template <typename Name, size_t COUNT>
NetConnect drive(const std::array<sConnectStep<Name>, COUNT>& steps, NetRole role)
{
    if (!net_play.open || !net_play.connection || net_play.role != role)
        return NetConnect::Failed;
    for (;;) {
        const NetStepResult result = steps[net_play.steps.index].run();
        if (result == Failed)
            return NetConnect::Failed;
        if (net_play.steps.index >= NET_STEP_RUNNING) {
            if (result != Done)
                return NetConnect::Connecting;
            net_play.state.step = NET_STEP_RUNNING;
            net_play.running = true;
            net_play_publish(true);
            return NetConnect::Running;
        }
        if (result == Waiting)
            return NetConnect::Connecting;
        if (result == Done) {
            net_play.state.step = ++net_play.steps.index;
            if (net_play.local)
                net_play_publish();
        }
    }
}

}  // namespace

NetConnect net_host_connect_step()
{
    return drive(HOST_STEPS, NetRole::Host);
}

NetConnect net_client_connect_step()
{
    return drive(CLIENT_STEPS, NetRole::Client);
}
