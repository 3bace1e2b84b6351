// The network game's traffic: eight helicopters' states through the packing, the dispatch and the object map of one
// machine in a frame, and the host's service of its session in a frame while seven clients on threads of their own
// (each with a layer of its own, on the loopback) fly and shoot.
#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "Platform/Clock.h"
#include "SDK/Network/Layer.h"
#include "Source/App/Application.h"
#include "Source/Core/GameState.h"
#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"
#include "Source/Screens/Network/NetSession.h"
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

constexpr u16 BENCH_PORTS = 30000;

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

// One machine of a head-to-head game in Sib with all eight helicopters: each is another player's copy here, and each
// frame every one of them sends its state to this machine's player, which the game's receivers then take.
void net_state_traffic(benchmark::State& state)
{
    clock_hold();
    if (!bench_start_game("Quelm -dev:nul -skipgui -nomovie -no_sound -area:sib -mission:death1") || !app_step()) {
        state.SkipWithError("the head-to-head mission does not start");
        bench_finish_game();
        return;
    }
    net_configure(loopback_net_config(BENCH_PORTS));
    net_start(&NET_GAME_ID);
    net_register_handlers();
    net_map_create();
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

// A client on its own thread: it joins, then every frame flies as a head-to-head player does.
void client(size_t index, const std::atomic<bool>& flying, std::atomic<size_t>& joined)
{
    net_configure(loopback_net_config(BENCH_PORTS));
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
        if (phase % STATE_EVERY == 0)
            me->send_group(*game, message(NET_MSG_OBJECT_STATE, STATE_SIZE, frame), 0);
        if ((frame / 50) % 4 == index % 4 && phase % SHOT_EVERY == 0)
            me->send_group(*game, message(NET_MSG_FIRE_BULLET, SHOT_SIZE, frame), 0);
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
    net_configure(loopback_net_config(BENCH_PORTS));
    net_start(&application);
    net_register_message(NET_MSG_OBJECT_STATE, STATE_SIZE, take_any);
    net_register_message(NET_MSG_FIRE_BULLET, SHOT_SIZE, take_any);
    sNetSessionEntry* session = net_find_connection(NET_DEFAULT_CONNECTION)->host("Host", 8, {});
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
void net_host_service(benchmark::State& state)
{
    const sBenchHost host = start_host();
    std::atomic<bool> flying = true;
    std::atomic<size_t> joined = 0;
    std::vector<std::thread> clients;
    for (size_t i = 0; i < CLIENTS; ++i)
        clients.emplace_back(client, i, std::cref(flying), std::ref(joined));
    if (!await_clients(*host.session, joined))
        state.SkipWithError("the clients do not all join");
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
    flying = false;
    for (std::thread& thread : clients)
        thread.join();
    host.session->release();
    net_tidyup();
}
BENCHMARK(net_host_service)->Name("net_host_service")->UseManualTime()->Iterations(250)->Unit(benchmark::kMicrosecond);
const Limit host_service_limit("The host's session service a frame, seven clients flying", "net_host_service", 0.0001);

}  // namespace
