// What the screens of the three kinds of network game share: whose screen it is, the list of the players, the
// mission's briefing, and leaving the game for the lobby.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Source/Network/Play.h"

// A game screen's host is the one who hosts, or a machine that plays alone.
bool net_screen_is_host();

// The list shows the session's players, or the group's members, by their names, in their order; none for null.
void net_show_players(std::string_view list, sNetSessionEntry* session);
void net_show_players(std::string_view list, sNetGroup* group);
// Into the log, as the lobby shows them.
void net_log_players();

// A mission's briefing, as the network screens show it: in capitals, or a line that says that there is none.
std::string net_briefing_text(std::string_view mission_file);

// The helicopters of the player's flight in a mission, one for each player of a co-operative game: there is no other
// place for a player to start.
u32 net_mission_seats(std::string_view mission_file);

// Leaves the game for good, whichever the role, and closes the session. A machine that has no role is reported with
// `no_role_report`, unless that is empty.
void net_screen_leave_session(std::string_view no_role_report);
