// The tests' hostile peer: a client of the session protocol over the transport, on the loopback alone.
#include "tests/scenarios/HostilePeer.h"

#include <algorithm>

#include "Platform/Net/Transport.h"
#include "Source/Screens/Network/NetSession.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr u16 PORTS = 8;
constexpr u32 PLAYER_REQUEST = 1;

std::optional<sTransportEvent> next_event(sTransport& link, steady_clock::time_point until)
{
    while (steady_clock::now() < until) {
        if (std::optional<sTransportEvent> event = transport_poll(link))
            return event;
        transport_wait(link, 10);
    }
    return std::nullopt;
}

u32 number_at(std::span<const std::byte> bytes, size_t at, size_t width)
{
    u32 value = 0;
    for (size_t i = 0; i < width && at + i < bytes.size(); ++i)
        value |= static_cast<u32>(bytes[at + i]) << (8 * i);
    return value;
}

template <class... Messages>
std::map<u16, size_t> sizes_of()
{
    return {{Messages::ROUTE.id, net_encode(Messages{}).size()}...};
}

// The length of the message at the start of `bytes`, as the game registers it; 0 for one that it does not know.
size_t message_length(std::span<const std::byte> bytes)
{
    static const std::map<u16, size_t> SIZES =
        sizes_of<sNetGameSetup, sNetPlayerStart, sNetObjectState, sNetEngines, sNetFireBullet, sNetFireRocket,
                 sNetFireGuided, sNetLaunchFlare, sNetLaunchCountermeasure, sNetGuidedTarget, sNetDamage, sNetDie,
                 sNetHeliDie, sNetObjectivePair, sNetWaypointReached, sNetPickup, sNetDropoff, sNetKill, sNetRespawn,
                 sNetEndGame, sNetCampaignProgress, sNetScreenText, sNetH2hSettings, sNetDamageSection, sNetLandingGear,
                 sNetDestroyOwn, sNetWaypointStep>();
    const u32 type = number_at(bytes, 0, 2);
    if (type == NET_EVENT_TEXT)
        return 12 + number_at(bytes, 10, 2);
    const auto found = SIZES.find(static_cast<u16>(type));
    return found == SIZES.end() ? 0 : found->second;
}

}  // namespace

HostilePeer::HostilePeer(std::string name, u16 first_port) : name_(std::move(name))
{
    link_ = transport_open({.bind = {IP_LOOPBACK, 0}});
    if (!link_)
        return;
    transport_set_discovery(*link_, net_discovery_magic(), {}, {});  // so that the answers come as datagrams
    const auto until = steady_clock::now() + 10s;
    std::optional<sNetAnswer> answer;
    while (!answer && steady_clock::now() < until) {
        for (u16 i = 0; i < PORTS; ++i)
            transport_send_datagram(*link_, {IP_LOOPBACK, static_cast<u16>(first_port + i)},
                                    net_probe_encode(NET_GAME_ID));
        const auto round = steady_clock::now() + 500ms;
        while (std::optional<sTransportEvent> event = next_event(*link_, round)) {
            if (event->kind == TransportEventKind::Datagram && (answer = net_answer_decode(event->bytes)))
                break;
        }
    }
    if (!answer)
        return;
    peer_ = transport_connect(*link_, {IP_LOOPBACK, answer->port});
    std::optional<sTransportEvent> event = next_event(*link_, until);
    if (!event || event->kind != TransportEventKind::Connected)
        return;
    send_frame({.type = NetFrame::Join, .application = NET_GAME_ID, .instance = answer->instance});
    bool asked = false;
    while (!id_ && (event = next_event(*link_, until))) {
        if (event->kind != TransportEventKind::Received)
            continue;
        const std::optional<sNetFrame> frame = net_frame_decode(event->bytes);
        if (!frame)
            continue;
        if (frame->type == NetFrame::Ready && !std::exchange(asked, true))
            send_frame({.type = NetFrame::CreatePlayer, .request = PLAYER_REQUEST, .name = name_});
        if (frame->type == NetFrame::Player && frame->request == PLAYER_REQUEST)
            id_ = frame->id;
        take(*frame);
    }
    if (!id_)
        return;
    enter("GUI", true);
    thread_ = std::thread([this] { serve(); });
}

HostilePeer::~HostilePeer()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (link_)
        transport_close(link_);
}

void HostilePeer::serve()
{
    while (!stopping_) {
        transport_wait(*link_, 10);
        while (std::optional<sTransportEvent> event = transport_poll(*link_)) {
            if (event->kind == TransportEventKind::Disconnected)
                dropped_ = true;
            if (event->kind != TransportEventKind::Received)
                continue;
            if (const std::optional<sNetFrame> frame = net_frame_decode(event->bytes))
                take(*frame);
        }
    }
}

// Keeps the host's picture of the session, and follows the steps: the game's set-up takes it to the loading group,
// and its start position into the flight's.
void HostilePeer::take(const sNetFrame& frame)
{
    std::unique_lock lock(mutex_);
    switch (frame.type) {
    case NetFrame::Player:
        players_[frame.id] = frame.name;
        host_id_ = host_id_ ? std::min(host_id_, frame.id) : frame.id;
        break;
    case NetFrame::PlayerGone: players_.erase(frame.id); break;
    case NetFrame::Group: groups_[frame.name] = frame.id; break;
    case NetFrame::MemberAdded: members_[frame.group].push_back(frame.id); break;
    case NetFrame::MemberRemoved: std::erase(members_[frame.group], frame.id); break;
    case NetFrame::Message: {
        const std::span<const std::byte> data = frame.data;
        if (data.size() >= 2 && number_at(data, 0, 2) != NET_MSG_CONTAINER) {
            lock.unlock();
            take_message(data);
            break;
        }
        lock.unlock();
        for (size_t at = 2; at + 6 <= data.size();) {  // a container: a sender's id before each message
            const std::span<const std::byte> item = data.subspan(at + 4);
            const size_t length = message_length(item);
            if (!length || length > item.size())
                break;
            take_message(item.first(length));
            at += 4 + length;
        }
        break;
    }
    default: break;
    }
}

// The two messages of the steps that it follows; the others it does not act on.
void HostilePeer::take_message(std::span<const std::byte> message)
{
    if (net_decode<sNetGameSetup>(message)) {
        move("GUI", "CON");
    } else if (const std::optional<sNetPlayerStart> start = net_decode<sNetPlayerStart>(message)) {
        std::unique_lock lock(mutex_);
        helis_[start->player_id] = start->object;
        if (start->player_id == id_) {
            heli_ = start->object;
            lock.unlock();
            move("CON", "GAME");
        }
    }
}

bool HostilePeer::flying() const
{
    return heli() && in_group("GAME");
}

bool HostilePeer::wait_flying(milliseconds within) const
{
    const auto until = steady_clock::now() + within;
    while (!flying() && steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    return flying();
}

bool HostilePeer::wait_dropped(milliseconds within) const
{
    const auto until = steady_clock::now() + within;
    while (!dropped() && steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    return dropped();
}

u32 HostilePeer::host_id() const
{
    std::lock_guard lock(mutex_);
    return host_id_;
}

Handle HostilePeer::heli() const
{
    std::lock_guard lock(mutex_);
    return heli_;
}

u32 HostilePeer::player_id(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    const auto found = std::ranges::find_if(players_, [&](const auto& player) { return player.second == name; });
    return found == players_.end() ? 0 : found->first;
}

Handle HostilePeer::heli_of(const std::string& name) const
{
    const u32 id = player_id(name);
    std::lock_guard lock(mutex_);
    const auto found = helis_.find(id);
    return found == helis_.end() ? 0 : found->second;
}

u32 HostilePeer::group_id_locked(const std::string& name) const
{
    const auto found = groups_.find(name);
    return found == groups_.end() ? 0 : found->second;
}

u32 HostilePeer::group_id(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    return group_id_locked(name);
}

bool HostilePeer::in_group(const std::string& group) const
{
    std::lock_guard lock(mutex_);
    const auto found = members_.find(group_id_locked(group));
    return found != members_.end() && std::ranges::find(found->second, id_.load()) != found->second.end();
}

// The host tells every machine of the move but the one that made it.
void HostilePeer::move(const std::string& from, const std::string& to)
{
    enter(from, false);
    enter(to, true);
}

void HostilePeer::enter(const std::string& group, bool adding)
{
    const u32 id = group_id(group);
    send_frame({.type = adding ? NetFrame::MemberAdded : NetFrame::MemberRemoved, .id = id_, .group = id});
    std::lock_guard lock(mutex_);
    std::erase(members_[id], id_.load());
    if (adding)
        members_[id].push_back(id_);
}

void HostilePeer::send_frame(const sNetFrame& frame, bool reliable)
{
    if (link_ && peer_)
        transport_send(*link_, peer_, net_frame_encode(frame), reliable);
}

void HostilePeer::send_bytes(std::vector<std::byte> message, u32 from, u32 to, u32 group, bool reliable)
{
    send_frame({.type = NetFrame::Message, .from = from, .to = to, .group = group, .data = std::move(message)},
               reliable);
}

void HostilePeer::say(const std::string& text, const std::string& group, u32 from, const std::string& shown_in)
{
    // The layer's text message: type, receiving player, receiving group, length with its NUL, the text.
    const u32 to_group = group_id(group);
    std::vector<std::byte> message(12 + text.size() + 1);
    const auto put = [&](size_t at, u64 value, size_t width) {
        for (size_t i = 0; i < width; ++i)
            message[at + i] = static_cast<std::byte>(value >> (8 * i));
    };
    put(0, NET_EVENT_TEXT, 2);
    put(2, 0, 4);
    put(6, shown_in.empty() ? to_group : group_id(shown_in), 4);
    put(10, text.size() + 1, 2);
    std::ranges::transform(text, message.begin() + 12, [](char c) { return static_cast<std::byte>(c); });
    send_bytes(std::move(message), from ? from : id_.load(), 0, to_group);
}
