// The network game's traffic: eight helicopters' states through the packing, the dispatch and the object map of one
// machine in a frame, and the host's service of its session in a frame while seven clients on threads of their own
// (each with a layer of its own, on the loopback) fly and shoot.
#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "Platform/Clock.h"
#include "Platform/Net/Transport.h"
#include "SDK/Network/Layer.h"
#include "Source/App/Application.h"
#include "Source/Core/GameState.h"
#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"
#include "Source/Network/Play.h"
#include "Source/Screens/Network/NetSession.h"
#include "Source/Screens/Network/Roles.h"
#include "Source/World/World.h"
#include "Source/World/WorldSymbols.h"
#include "bench/Limits.h"
#include "bench/Session.h"
#include "tests/Support/LoopbackNet.h"

namespace {

using namespace std::chrono;

constexpr double FRAME_TIME = 1.0 / 50;
constexpr size_t HELICOPTERS = 8;
constexpr size_t CLIENTS = 7;
constexpr u32 STATE_EVERY = 10;  // frames: five states a second
constexpr u32 SHOT_EVERY = 5;    // frames, while firing
constexpr u32 STATE_SIZE = 16, SHOT_SIZE = 17;
constexpr auto CLIENT_FRAME = milliseconds(20);

// The host's and its clients': no other program's search finds them.
const sNetGuid application = net_random_guid();

const char* const PLAYER_HELIS[HELICOPTERS] = {"Player",  "Player2", "Player3", "Player4",
                                               "Player5", "Player6", "Player7", "Player8"};

// A player of the session for each of the mission's helicopters, which it flies.
std::vector<std::pair<sNetPlayerEntry*, sWorld*>> other_players(sNetSessionEntry& session)
{
    std::vector<std::pair<sNetPlayerEntry*, sWorld*>> flyers;
    for (const char* name : PLAYER_HELIS) {
        sWorld* heli = obj_as<sWorld>(world_find_object(name), form_World);
        sNetPlayerEntry* player = session.create_player(name, 0, {});
        if (!heli || !player)
            continue;
        player->object = heli->handle;
        net_map_add(player->id, heli->handle, heli->handle);
        flyers.emplace_back(player, heli);
    }
    return flyers;
}

// The head-to-head mission of Sib; false, and the benchmark skipped, when it does not start.
bool start_mission(benchmark::State& state)
{
    clock_hold();
    if (bench_start_game("Quelm -dev:nul -skipgui -nomovie -no_sound -area:sib -mission:death1") && app_step())
        return true;
    state.SkipWithError("the head-to-head mission does not start");
    bench_finish_game();
    return false;
}

// The mission, with the game's session layer started and its receivers registered.
bool start_mission_session(benchmark::State& state)
{
    if (!start_mission(state))
        return false;
    net_configure(loopback_net_config());
    net_start(&NET_GAME_ID);
    net_register_handlers();
    net_map_create();
    return true;
}

// One machine of a head-to-head game in Sib with all eight helicopters: each is another player's copy here, and each
// frame every one of them sends its state to this machine's player, which the game's receivers then take.
void net_state_traffic(benchmark::State& state)
{
    if (!start_mission_session(state))
        return;
    sNetSessionEntry* session = net_find_connection(NET_DEFAULT_CONNECTION)->host("Bench", 16, {});
    sNetPlayerEntry* here = session->create_player("HERE", 0, {});
    const std::vector<std::pair<sNetPlayerEntry*, sWorld*>> flyers = other_players(*session);
    if (flyers.size() != HELICOPTERS)
        state.SkipWithError("the mission lacks its eight helicopters");
    u32 counter = 0;
    float time = 0.0f;
    for (auto _ : state) {
        time += static_cast<float>(FRAME_TIME);
        for (auto& [player, heli] : flyers) {
            heli->matrix.position.x += 0.5f;  // each state a new one
            const sNetObjectState moved = {heli->handle, heli->matrix.position, mat3_to_quat(heli->matrix.rotation),
                                           time};
            player->send(*here, net_encode(moved), 0);
        }
        session->flush(true);
        session->receive(nullptr, &counter, 0);
    }
    state.counters["messages"] = static_cast<double>(counter) / static_cast<double>(state.iterations());
    session->release();
    net_map_destroy();
    net_tidyup();
    bench_finish_game();
}
BENCHMARK(net_state_traffic)->Name("net_state_traffic")->Unit(benchmark::kMicrosecond);
const Limit state_traffic_limit("Eight players' states a frame, packed, dispatched and found", "net_state_traffic",
                                0.0002);

// The host's picture of a head-to-head flight in Sib: its own player and the three groups, and two clients in the
// flight, each with its helicopter.
struct sJudgedFlight {
    sNetSessionEntry* session;
    sNetPlayerEntry *host, *first, *second;
};

std::optional<sJudgedFlight> judged_flight()
{
    net_play_open();
    net_play.role = NetRole::Host;
    net_play.settings.type = NetGameType::HeadToHead;
    sNetSessionEntry* session = net_find_connection(NET_DEFAULT_CONNECTION)->host("Judged", 8, {});
    net_play.session = session;
    net_play.local = session->create_player("HOST", 0, {});
    net_play.host_player_id = net_play.local->id;
    for (size_t i = 0; i < NET_GROUP_NAMES.size(); ++i)
        net_play.groups[i] = session->create_group(NET_GROUP_NAMES[i], 0, {});
    sNetPlayerEntry* flyers[2] = {session->create_player("FIRST", 0, {}), session->create_player("SECOND", 0, {})};
    for (size_t i = 0; i < 2; ++i) {
        const sWorld* heli = obj_as<sWorld>(world_find_object(PLAYER_HELIS[i + 1]), form_World);
        if (!heli || !flyers[i])
            return std::nullopt;
        flyers[i]->object = heli->handle;
        net_map_add(flyers[i]->id, heli->handle, heli->handle);
        net_play_group(NetAudience::Game)->add_player(*flyers[i]);
    }
    return sJudgedFlight{session, net_play.local, flyers[0], flyers[1]};
}

// The host's judgement of one message from a client in flight, by the game's table of roles: a mix of what passes
// (its state, its engines, a hit on the other client, a kill claimed for the other, whose hit the host saw) and what
// breaks a rule (a respawn of the other's helicopter, the end of the game).
void net_role_check(benchmark::State& state)
{
    if (!start_mission_session(state))
        return;
    const std::optional<sJudgedFlight> flight = judged_flight();
    if (!flight) {
        state.SkipWithError("the mission lacks its helicopters");
    } else {
        const Handle mine = flight->first->object, theirs = flight->second->object;
        const u32 other = flight->second->id;
        std::vector<std::pair<u32, std::vector<std::byte>>> messages = {
            {0, net_encode(sNetObjectState{.object = mine, .rotation = {0, 0, 0, 1}})},
            {0, net_encode(sNetEngines{.heli = mine, .command = 1})},
            {other, net_encode(sNetDamage{.victim = theirs, .attacker = mine, .amount = 0.5f, .sections = 1})},
            {0, net_encode(sNetKill{.victim = mine, .killer = theirs, .killer_player_id = other})},
            {0, net_encode(sNetRespawn{.heli = theirs})},
            {0, net_encode(sNetEndGame{})},
        };
        net_play_note_hit(mine, other, theirs);
        size_t next = 0;
        u32 passed = 0;
        for (auto _ : state) {
            auto& [to, bytes] = messages[next++ % messages.size()];
            const sNetJudgement judgement = net_judge_message(*flight->session, *flight->first, to, 0, bytes);
            passed += judgement.verdict == NetVerdict::Pass ? 1 : 0;
            benchmark::DoNotOptimize(judgement);
        }
        state.counters["passed"] = static_cast<double>(passed) / static_cast<double>(state.iterations());
        flight->session->release();
    }
    net_play_close();
    net_map_destroy();
    net_tidyup();
    bench_finish_game();
}
BENCHMARK(net_role_check)->Name("net_role_check")->Unit(benchmark::kNanosecond);
const Limit role_check_limit("The role check of one message", "net_role_check", 0.000001);

bool take_any(const sNetReceived&)
{
    return true;
}

std::vector<std::byte> message(u16 type, u32 size, u32 number)
{
    std::vector<std::byte> bytes(size);
    store_number<u16>(bytes.data(), type);
    store_number<u32>(bytes.data() + 2, number);
    return bytes;
}

// What a client sends of its helicopter: once the host has told it which one it flies, the game's own messages about
// it; until then, messages of their sizes.
std::vector<std::byte> state_of(Handle heli, u32 frame)
{
    return heli ? net_encode(sNetObjectState{.object = heli, .rotation = {0, 0, 0, 1}, .time = frame * 0.02f})
                : message(NET_MSG_OBJECT_STATE, STATE_SIZE, frame);
}

std::vector<std::byte> shot_of(Handle heli, u32 frame)
{
    return heli ? net_encode(sNetFireBullet{.shooter = heli, .rotation = {0, 0, 0, 1}})
                : message(NET_MSG_FIRE_BULLET, SHOT_SIZE, frame);
}

// A client on its own thread: it joins, then every frame flies as a head-to-head player does.
void client(size_t index, const std::atomic<bool>& flying, std::atomic<size_t>& joined, const std::atomic<Handle>* heli)
{
    net_configure(loopback_net_config());
    net_start(&application);
    net_register_message(NET_MSG_OBJECT_STATE, STATE_SIZE, take_any);
    net_register_message(NET_MSG_FIRE_BULLET, SHOT_SIZE, take_any);
    sNetSessionEntry* found = net_find_connection(NET_DEFAULT_CONNECTION)->enum_sessions(0, 500, 0);
    sNetPlayerEntry* me = found && found->join() ? found->create_player(fmt::format("C{}", index), 0, {}) : nullptr;
    sNetGroup* game = me ? net_group_named(*found, "GAME") : nullptr;
    if (game && game->add_player(*me))
        ++joined;
    u32 counter = 0;
    for (u32 frame = 0; flying && game; ++frame) {
        const u32 phase = frame + static_cast<u32>(index) * 3;
        const Handle mine = heli ? heli->load() : 0;
        if (phase % STATE_EVERY == 0)
            me->send_group(*game, state_of(mine, frame), 0);
        if ((frame / 50) % 4 == index % 4 && phase % SHOT_EVERY == 0)
            me->send_group(*game, shot_of(mine, frame), 0);
        found->flush(true);
        found->receive(nullptr, &counter, 0);
        std::this_thread::sleep_for(CLIENT_FRAME);
    }
    while (net_tidyup()) {
    }
}

// The host's side: its session, its own player and the group that every player joins.
struct sBenchHost {
    sNetSessionEntry* session;
    sNetPlayerEntry* player;
    sNetGroup* game;
};

sBenchHost start_host()
{
    net_configure(loopback_net_config());
    net_start(&application);
    net_register_message(NET_MSG_OBJECT_STATE, STATE_SIZE, take_any);
    net_register_message(NET_MSG_FIRE_BULLET, SHOT_SIZE, take_any);
    sNetSessionEntry* session =
        net_find_connection(NET_DEFAULT_CONNECTION)->host("Host", CLIENTS + 2, {});  // and a peer more
    sNetPlayerEntry* player = session->create_player("HOST", 0, {});
    sNetGroup* game = session->create_group("GAME", 0, {});
    game->add_player(*player);
    return {session, player, game};
}

// Serves the session until every client has joined, for twenty seconds at the most. False where some did not.
bool await_clients(sNetSessionEntry& session, const std::atomic<size_t>& joined)
{
    u32 counter = 0;
    const auto until = steady_clock::now() + seconds(20);
    while (joined < CLIENTS && steady_clock::now() < until) {
        session.receive(nullptr, &counter, 0);
        std::this_thread::sleep_for(milliseconds(1));
    }
    return joined >= CLIENTS;
}

// The host's frame: what waits goes out, and what came in is passed on and dispatched. Timed alone, frame by frame.
void serve_frames(benchmark::State& state, const sBenchHost& host)
{
    u32 counter = 0;
    u32 frame = 0;
    for (auto _ : state) {
        const auto start = steady_clock::now();
        if (frame++ % STATE_EVERY == 0)
            host.player->send_group(*host.game, message(NET_MSG_OBJECT_STATE, STATE_SIZE, frame), 0);
        host.session->flush(true);
        host.session->receive(nullptr, &counter, 0);
        state.SetIterationTime(duration<double>(steady_clock::now() - start).count());
        std::this_thread::sleep_until(start + CLIENT_FRAME);
    }
    state.counters["dispatched"] = static_cast<double>(counter) / static_cast<double>(state.iterations());
}

// The host's service while seven clients fly.
void net_host_service(benchmark::State& state)
{
    const sBenchHost host = start_host();
    std::atomic<bool> flying = true;
    std::atomic<size_t> joined = 0;
    std::vector<std::thread> clients;
    for (size_t i = 0; i < CLIENTS; ++i)
        clients.emplace_back(client, i, std::cref(flying), std::ref(joined), nullptr);
    if (!await_clients(*host.session, joined))
        state.SkipWithError("the clients do not all join");
    serve_frames(state, host);
    flying = false;
    for (std::thread& thread : clients)
        thread.join();
    host.session->release();
    net_tidyup();
}
BENCHMARK(net_host_service)->Name("net_host_service")->UseManualTime()->Iterations(250)->Unit(benchmark::kMicrosecond);
const Limit host_service_limit("The host's session service a frame, seven clients flying", "net_host_service", 0.0001);

// A host on a thread of its own, which serves its session until the searches are done.
void host_until(const std::atomic<bool>& searched, std::atomic<bool>& hosting)
{
    const sBenchHost hosted = start_host();
    hosting = true;
    for (u32 counter = 0; !searched; std::this_thread::sleep_for(milliseconds(1)))
        hosted.session->receive(nullptr, &counter, 0);
    hosted.session->release();
    while (net_tidyup()) {
    }
}

// A search that waits, against a host on a thread of its own: the search's own time, and little more. The searches
// are further apart than the host's answers to one address may be.
void net_search_wait(benchmark::State& state)
{
    constexpr u32 SEARCH_MS = 300;
    static_assert(SEARCH_MS > 1000 / TRANSPORT_ANSWERS_A_SECOND);
    std::atomic<bool> hosting = false, searched = false;
    std::thread host(host_until, std::cref(searched), std::ref(hosting));
    while (!hosting)
        std::this_thread::yield();
    net_configure(loopback_net_config());
    net_start(&application);
    sNetConnection& connection = *net_find_connection(NET_DEFAULT_CONNECTION);
    for (auto _ : state) {
        if (!connection.enum_sessions(0, SEARCH_MS, 0)) {
            state.SkipWithError("the search does not hear the host");
            break;
        }
    }
    while (net_tidyup()) {
    }
    searched = true;
    host.join();
}
BENCHMARK(net_search_wait)->Name("net_search_wait")->Iterations(5)->Unit(benchmark::kMillisecond);
const Limit search_wait_limit("A search that waits 300 ms for the hosts' answers", "net_search_wait", 0.4);

// A peer that sends states of a helicopter that it does not fly, which the host's check refuses quietly as it would a
// late one, as fast as the host takes from one machine: a container of them each frame, just within the intake.
void flooding_peer(const std::atomic<bool>& flying, std::atomic<size_t>& joined, std::atomic<u64>& sent)
{
    net_configure(loopback_net_config());
    net_start(&application);
    net_register_message(NET_MSG_OBJECT_STATE, STATE_SIZE, take_any);
    net_register_message(NET_MSG_FIRE_BULLET, SHOT_SIZE, take_any);
    sNetSessionEntry* found = net_find_connection(NET_DEFAULT_CONNECTION)->enum_sessions(0, 500, 0);
    sNetPlayerEntry* me = found && found->join() ? found->create_player("FLOOD", 0, {}) : nullptr;
    sNetGroup* game = me ? net_group_named(*found, "GAME") : nullptr;
    if (game && game->add_player(*me))
        ++joined;
    const std::vector<std::byte> forged = state_of(0xFFF0, 0);
    // Each with its header in the container, a frame's header and the transport's around that.
    const size_t a_frame = static_cast<size_t>(NET_INTAKE_BYTES_A_SECOND * duration<double>(CLIENT_FRAME).count()) * 9
                           / 10 / (forged.size() + NET_ITEM_HEADER);
    u32 counter = 0;
    while (flying && game) {
        for (size_t i = 0; i < a_frame; ++i)
            me->send_group(*game, forged, 0);
        found->flush(true);
        sent += a_frame;
        found->receive(nullptr, &counter, 0);
        std::this_thread::sleep_for(CLIENT_FRAME);
    }
    while (net_tidyup()) {
    }
}

// The host's frame as in net_host_service, with the game's receivers and its role check, while its seven clients fly
// helicopters of the mission and one more peer floods it.
void net_host_service_flooded(benchmark::State& state)
{
    if (!start_mission(state))
        return;
    const sBenchHost host = start_host();
    net_register_handlers();
    net_map_create();
    net_play_open();
    net_play.role = NetRole::Host;
    net_play.settings.type = NetGameType::HeadToHead;
    net_play.session = host.session;
    net_play.local = host.player;
    net_play.host_player_id = host.player->id;
    net_play.groups = {host.session->create_group("GUI", 0, {}), host.session->create_group("CON", 0, {}), host.game};
    std::atomic<bool> flying = true;
    std::atomic<size_t> joined = 0;
    std::atomic<u64> flooded = 0;
    std::array<std::atomic<Handle>, CLIENTS> helis{};
    std::vector<std::thread> clients;
    for (size_t i = 0; i < CLIENTS; ++i)
        clients.emplace_back(client, i, std::cref(flying), std::ref(joined), &helis[i]);
    bool all = await_clients(*host.session, joined);
    // Each client flies one of the mission's helicopters, known here by the handle that it names it by.
    size_t next = 0;
    for (sNetPlayerEntry* player : host.session->players) {
        const sWorld* heli = next < CLIENTS && player != host.player
                                 ? obj_as<sWorld>(world_find_object(PLAYER_HELIS[next + 1]), form_World)
                                 : nullptr;
        if (!heli)
            continue;
        player->object = heli->handle;
        net_map_add(player->id, heli->handle, heli->handle);
        helis[std::stoul(player->name.substr(1))] = heli->handle;
        ++next;
    }
    std::thread flood(flooding_peer, std::cref(flying), std::ref(joined), std::ref(flooded));
    const auto until = steady_clock::now() + seconds(20);
    while (joined < CLIENTS + 1 && steady_clock::now() < until) {
        u32 counter = 0;
        host.session->receive(nullptr, &counter, 0);
        std::this_thread::sleep_for(milliseconds(1));
    }
    if (!all || next != CLIENTS || joined < CLIENTS + 1)
        state.SkipWithError("the clients and the peer do not all join");
    const u64 flooded_before = flooded;
    serve_frames(state, host);
    state.counters["flooded"] = static_cast<double>(flooded - flooded_before) / static_cast<double>(state.iterations());
    flying = false;
    for (std::thread& thread : clients)
        thread.join();
    flood.join();
    net_play_close();
    host.session->release();
    net_map_destroy();
    net_tidyup();
    bench_finish_game();
}
BENCHMARK(net_host_service_flooded)
    ->Name("net_host_service_flooded")
    ->UseManualTime()
    ->Iterations(250)
    ->Unit(benchmark::kMicrosecond);
const Limit host_flooded_limit("The host's session service a frame, seven clients flying and one peer flooding it",
                               "net_host_service_flooded", 0.0001);

}  // namespace
