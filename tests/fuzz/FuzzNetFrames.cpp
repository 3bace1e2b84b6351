// The network layer's frames, the discovery's answers and peers' messages, as a host takes them from a joined client.
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Network/Layer.h"
#include "tests/Support/TestPorts.h"
#include "tests/fuzz/Support.h"

namespace {

constexpr u32 PEER = 7;  // the client's link, as the transport would have numbered it
constexpr u16 GAME_MESSAGE = 0x1001;

sNetSessionEntry* hosted;
sNetPlayerEntry* own;
sNetPlayerEntry* remote;
sNetGroup* group;

bool take(const sNetReceived&)
{
    return true;
}

std::string text_of_bytes(const std::vector<std::byte>& bytes)
{
    return std::string(text_of(bytes));
}

std::vector<std::byte> game_message(u32 number)
{
    ByteWriter writer;
    writer.write<u16>(GAME_MESSAGE);
    writer.write<u32>(number);
    return {writer.bytes().begin(), writer.bytes().end()};
}

std::vector<std::byte> container()
{
    ByteWriter writer;
    writer.write<u16>(NET_MSG_CONTAINER);
    writer.write<u32>(remote->id);
    writer.append(game_message(1));
    writer.write<u32>(remote->id);
    writer.write<u16>(NET_EVENT_TEXT);
    writer.write<u32>(0);
    writer.write<u32>(group->id);
    writer.write<u16>(3);
    writer.append(bytes_of(std::string_view("hi\0", 3)));
    return {writer.bytes().begin(), writer.bytes().end()};
}

// What the input may have changed goes back: the players and groups that it made, and the members.
void put_back()
{
    while (hosted->players.size() > 2)
        net_drop_player(*hosted, *hosted->players.back());
    while (hosted->groups.size() > 1)
        net_drop_group(*hosted, *hosted->groups.back());
    for (sNetPlayerEntry* member : std::exchange(group->members, {}))
        member->release();
    for (sNetPlayerEntry* member : {own, remote}) {
        group->members.push_back(member);
        member->add_ref();
    }
    hosted->live->inbound.clear();
    hosted->desc.flags = 0;
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    sNetConfig config;
    config.bind_host = IP_LOOPBACK;
    config.first_port = test_ports();
    config.broadcast = false;
    config.search_hosts = {};
    net_configure(config);
    const sNetGuid application{};
    net_start(&application);
    net_register_message(GAME_MESSAGE, 6, take);
    for (const u16 event : {NET_EVENT_TEXT, NET_EVENT_PLAYER_CREATED, NET_EVENT_PLAYER_DESTROYED,
                            NET_EVENT_MEMBER_ADDED, NET_EVENT_MEMBER_REMOVED, NET_EVENT_PLAYER_DATA})
        net_register_message(event, 0, take);
    hosted = net_find_connection(NET_DEFAULT_CONNECTION)->host("Fuzz", 8, {});
    own = hosted->create_player("HOST", 0, {});
    group = hosted->create_group("GAME", 0, {});
    hosted->live->peers[PEER].joined = true;
    remote = net_add_player(*hosted, hosted->live->next_id++, "PEER", 0, {}, false);
    remote->peer = PEER;
    put_back();

    std::vector<std::string> seeds;
    for (const sNetFrame& frame : std::initializer_list<sNetFrame>{
             {.type = NetFrame::Message, .from = remote->id, .data = container()},
             {.type = NetFrame::Message, .from = remote->id, .to = own->id, .data = game_message(2)},
             {.type = NetFrame::CreatePlayer, .request = 1, .name = "NEW", .data = game_message(3)},
             {.type = NetFrame::PlayerData, .id = remote->id, .data = game_message(4)},
             {.type = NetFrame::MemberRemoved, .id = remote->id, .group = group->id},
             {.type = NetFrame::Join, .instance = hosted->desc.instance},
         })
        seeds.push_back(text_of_bytes(net_frame_encode(frame)));
    seeds.push_back(text_of_bytes(container()));
    seeds.push_back(
        text_of_bytes(net_answer_encode({.port = 1, .max_players = 8, .name = "S", .players = {{1, "A"}}})));
    return seeds;
}

void fuzz_one(std::string_view input)
{
    const std::span<const std::byte> bytes = bytes_of(input);
    u32 counter = 0;
    net_answer_decode(bytes);
    if (std::optional<sNetFrame> frame = net_frame_decode(bytes))
        hosted->live->inbound.push_back({.kind = sNetInbound::Kind::Frame, .peer = PEER, .frame = std::move(*frame)});
    hosted->receive(nullptr, &counter, 0);
    net_dispatch_payload(*hosted, *remote, *own, bytes, &counter, 0);
    put_back();
}
