// A peer of the tests' own that speaks the session's protocol over the transport, as a client of the game does, but
// says whatever a test makes it say: it finds a real host on the loopback, joins its lobby, follows it into the flight
// with a helicopter of its own, and then sends what a case forges, under its own player or another's. A thread of its
// own takes in the host's frames meanwhile, so that it follows the steps while the test drives the real players.
//
//     HostilePeer rogue("ROGUE", test_ports());
//     rogue.send(sNetRespawn{.heli = rogue.heli_of("BORIS")});          // a respawn of someone else's helicopter
//     rogue.send_as(rogue.player_id("BORIS"), sNetEndGame{});           // a frame under a forged sender
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "SDK/Network/Frames.h"
#include "Source/Network/Messages.h"

struct sTransport;

class HostilePeer {
public:
    // Looks for a game at the eight ports from `first_port` on, joins the first that answers and makes its player in
    // the lobby; `joined()` says whether it got there.
    HostilePeer(std::string name, u16 first_port);
    ~HostilePeer();
    HostilePeer(const HostilePeer&) = delete;
    HostilePeer& operator=(const HostilePeer&) = delete;

    bool joined() const { return id_ != 0; }
    // It has its helicopter and is in the flight's group.
    bool flying() const;
    // The host has let it go, or its link has gone.
    bool dropped() const { return dropped_; }
    bool wait_flying(std::chrono::milliseconds within) const;
    bool wait_dropped(std::chrono::milliseconds within) const;

    const std::string& name() const { return name_; }
    u32 id() const { return id_; }
    u32 host_id() const;
    Handle heli() const;
    // A player of the session by its name, and its helicopter; 0 for none.
    u32 player_id(const std::string& name) const;
    Handle heli_of(const std::string& name) const;
    u32 group_id(const std::string& name) const;

    // A message from its own player: to one player, to a group, or with both 0 to everybody.
    template <class Message>
    void send(const Message& message, u32 to = 0, u32 group = 0)
    {
        send_bytes(net_encode(message), id_, to, group);
    }
    // The same message to the flight's group, as the game sends most of its messages.
    template <class Message>
    void send_to_flight(const Message& message)
    {
        send(message, 0, group_id("GAME"));
    }
    // Under another player's id.
    template <class Message>
    void send_as(u32 from, const Message& message, u32 to = 0, u32 group = 0)
    {
        send_bytes(net_encode(message), from, to, group);
    }
    void send_bytes(std::vector<std::byte> message, u32 from, u32 to, u32 group, bool reliable = true);
    // A line of chat to a group, from `from` (its own player's by default), that says it is for the chat of `shown_in`
    // (the same group by default).
    void say(const std::string& text, const std::string& group, u32 from = 0, const std::string& shown_in = "");
    void send_frame(const sNetFrame& frame, bool reliable = true);

    // Whether the group holds its player now, as the host last told it.
    bool in_group(const std::string& group) const;
    // Moves its player between groups, as a client does between the steps.
    void move(const std::string& from, const std::string& to);
    void enter(const std::string& group, bool adding);

private:
    void serve();
    void take(const sNetFrame& frame);
    void take_message(std::span<const std::byte> message);
    u32 group_id_locked(const std::string& name) const;

    std::string name_;
    sTransport* link_ = nullptr;
    u32 peer_ = 0;
    std::atomic<u32> id_ = 0;
    std::atomic<bool> dropped_ = false, stopping_ = false;
    mutable std::mutex mutex_;
    u32 host_id_ = 0;
    Handle heli_ = 0;
    std::map<u32, std::string> players_;  // by id
    std::map<u32, Handle> helis_;         // by player id
    std::map<std::string, u32> groups_;   // by name
    std::map<u32, std::vector<u32>> members_;
    std::thread thread_;
};
