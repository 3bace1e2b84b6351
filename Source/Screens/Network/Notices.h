// What a network game tells its player when it ends or fails under him: the host has left, the join was refused, the
// flight was ended by another player. The word waits until a screen of the front end is up, and shows as the game's
// own message pop-up in its window, which every desktop shows, with or without a window manager.
#pragma once

#include <string>
#include <string_view>

#include "SDK/Network/Records.h"

constexpr std::string_view NET_NOTICE_HOST_LEFT = "THE HOST HAS LEFT: THE NETWORK GAME IS OVER.";

// The next notice replaces one that has not been shown yet: only the last word counts.
void net_notice_post(std::string_view text);
// Why the host of that session refused this machine's join, told so that a player knows what to do.
void net_notice_refusal(const sNetSessionEntry& session);
// A network game that failed under the player, and said nothing else of it.
void net_notice_failure();
// Each frame of the front end: shows the notice once the screen can take it.
void net_notice_frame();
// At the program's end: nothing waits for its next start.
void net_notice_clear();
