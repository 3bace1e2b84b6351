// The game's messages as a joined client sends them to the host, through the layer's relay and dispatch to the
// game's receivers, in a head-to-head mission whose every object the client is said to have a copy of. The first byte
// of an input chooses the message and how it comes; the rest is its body.
#include <cstdlib>

#include "Platform/Clock.h"
#include "SDK/Network/Layer.h"
#include "Source/App/Application.h"
#include "Source/Core/Settings.h"
#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"
#include "Source/Network/Play.h"
#include "Source/Screens/Network/NetSession.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/LoopbackNet.h"
#include "tests/fuzz/Support.h"

namespace {

constexpr u32 PEER = 7;  // the client's link, as the transport would have numbered it

// Every message of the game, whether or not a receiver takes it yet.
constexpr u16 MESSAGES[] = {
    NET_MSG_GAME_SETUP,    NET_MSG_PLAYER_START,   NET_MSG_OBJECT_STATE,
    NET_MSG_HELIS_137,     NET_MSG_FIRE_BULLET,    NET_MSG_FIRE_ROCKET,
    NET_MSG_FIRE_GUIDED,   NET_MSG_LAUNCH_FLARE,   NET_MSG_LAUNCH_COUNTERMEASURE,
    NET_MSG_GUIDED_TARGET, NET_MSG_DAMAGE,         NET_MSG_DIE,
    NET_MSG_HELIS_27,      NET_MSG_OBJECTIVE_PAIR, NET_MSG_WAYPOINT_REACHED,
    NET_MSG_PICKUP,        NET_MSG_DROPOFF,        NET_MSG_KILL,
    NET_MSG_RESPAWN,       NET_MSG_END_GAME,       NET_MSG_CAMPAIGN_PROGRESS,
    NET_MSG_SCREEN_TEXT,   NET_MSG_H2H_SETTINGS,   NET_MSG_DAMAGE_SECTION,
    NET_MSG_HELIS_262,     NET_MSG_DESTROY_OWN,    NET_MSG_WAYPOINT_STEP,
};
static_assert(std::size(MESSAGES) == 27);

constexpr u8 AS_IT_CAME = 0x80;  // the body as it stands, whatever its length; else cut or padded to the message's
constexpr u8 FROM_HOST = 0x40;   // the sender is the one whom the game takes for the host
constexpr u8 WHILE_CONNECTING = 0x20;  // from the host: this machine waits for the game's set-up
constexpr u32 WAITING_FOR_SETUP = net_step(NetClientStep::WaitForGame);

sNetSessionEntry* hosted;
sNetPlayerEntry* own;
sNetPlayerEntry* peer;
std::vector<Handle> mission_objects;

std::vector<Handle> world_objects()
{
    std::vector<Handle> handles;
    for (const ObjectList* list : {&world_db->actives, &world_db->statics}) {
        for (const Handle object : *list)
            handles.push_back(object);
    }
    std::ranges::sort(handles);
    return handles;
}

std::vector<std::byte> message_of(std::string_view input)
{
    const u8 choice = input.empty() ? 0 : static_cast<u8>(input[0]);
    const u16 id = MESSAGES[(choice & 0x3F) % std::size(MESSAGES)];
    std::vector<std::byte> bytes(2);
    store_number<u16>(bytes.data(), id);
    const std::span<const std::byte> body = bytes_of(input.substr(std::min<size_t>(input.size(), 1)));
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (!(choice & AS_IT_CAME)) {
        const sNetHandlerEntry* entry = net_find_handler(net_layer().messages, id);
        bytes.resize(entry ? std::max<size_t>(entry->size, 2) : bytes.size());
    }
    return bytes;
}

// What an input made goes: the shots, missiles and flares that it launched.
void put_back()
{
    for (const Handle object : world_objects()) {
        if (!std::ranges::binary_search(mission_objects, object))
            worlddb_queue_delete(world_db, object);
    }
    worlddb_flush_deleted(world_db);
    hosted->live->inbound.clear();
    net_play.steps.index = NET_STEP_RUNNING;
}

// The mission, flown without a window, that the messages arrive in.
void start_game()
{
    clock_hold();
    if (!app_start(app_describe, "Quelm -dev:nul -noterrain -skipgui -nomovie -no_sound -area:sib -mission:death1")
        || !app_step())
        std::abort();
    std::atexit([] {
        net_session_close();
        app_finish();  // before the statics that the game's modules made go
    });
}

// A session that this machine hosts, with its own player and a joined peer in every group of the game.
void host_with_peer()
{
    net_configure(loopback_net_config(false));
    if (!net_session_setup())
        std::abort();
    net_play.connection = net_find_connection(NET_DEFAULT_CONNECTION);
    hosted = net_play.connection->host("Fuzz", 8, {});
    own = hosted->create_player("HERE", 0, {});
    net_play.session = hosted;
    net_play.local = own;
    for (size_t i = 0; i < NET_GROUP_NAMES.size(); ++i) {
        net_play.groups[i] = hosted->create_group(NET_GROUP_NAMES[i], 0, {});
        net_play.groups[i]->add_ref();
    }
    hosted->live->peers[PEER].joined = true;
    peer = net_add_player(*hosted, hosted->live->next_id++, "PEER", 0, {}, false);
    peer->peer = PEER;
    peer->object = 1;  // it flies
    for (sNetGroup* group : net_play.groups) {
        for (sNetPlayerEntry* member : {own, peer}) {
            group->members.push_back(member);
            member->add_ref();
        }
    }
}

// One seed for each message, about one of the mission's objects.
std::vector<std::string> message_seeds()
{
    std::vector<std::string> seeds;
    for (size_t i = 0; i < std::size(MESSAGES); ++i) {
        std::string seed(1, static_cast<char>(i | (i % 3 == 0 ? FROM_HOST : 0)));
        seed += std::string(2, static_cast<char>(mission_objects[i % mission_objects.size()] & 0xFF));
        seed += std::string(1, static_cast<char>(mission_objects[i % mission_objects.size()] >> 8));
        seed += std::string(24, '\x01');
        seeds.push_back(seed);
    }
    return seeds;
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    start_game();
    host_with_peer();
    net_play.role = NetRole::Client;
    net_play.settings = {NetGameType::HeadToHead, 300.0f, 10, 0};
    net_play.running = true;
    // The peer has a copy of every object of the mission, under the same handle.
    mission_objects = world_objects();
    for (const Handle object : mission_objects)
        net_map_add(peer->id, object, object);
    put_back();
    return message_seeds();
}

void fuzz_one(std::string_view input)
{
    const u8 choice = input.empty() ? 0 : static_cast<u8>(input[0]);
    const bool from_host = choice & FROM_HOST;
    net_play.host_player_id = from_host ? peer->id : own->id;
    net_play.steps.index = from_host && (choice & WHILE_CONNECTING) ? WAITING_FOR_SETUP : NET_STEP_RUNNING;
    const std::vector<std::byte> bytes = message_of(input);
    const sNetGroup* game = net_play_group(NetAudience::Game);
    hosted->live->inbound.push_back(
        {.kind = sNetInbound::Kind::Frame,
         .peer = PEER,
         .frame = {.type = NetFrame::Message, .from = peer->id, .group = game->id, .data = bytes}});
    u32 counter = 0;
    hosted->receive(nullptr, &counter, 0);
    put_back();
}
