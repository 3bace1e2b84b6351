// A waypoint as files hold it, for the game's reader and writer and the front end's reader: the keywords of its
// values in the order of the values, what the readers log and report of them, and the unit of speed. Private to this
// folder.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "Shared/Token/Keywords.h"

constexpr std::array<TokenId, 4> HEIGHT_KEYWORDS = {KR_NOE, KR_Low, KR_Medium, KR_High};
constexpr std::array<TokenId, 2> ACTION_KEYWORDS = {KR_AOC_Bypass, KR_AOC_Engage};
constexpr std::array<TokenId, 3> RESPONSE_KEYWORDS = {KR_Continue, KR_RallyPt, KR_Home};

// Files give speeds in km/h. They have always been read with this factor, a little under MS_PER_KMH (by 3 m/s in a
// million), and are written back with KMH_PER_MS: a file's 360 km/h is a speed just under 100 m/s, which is what the
// missions were made for.
constexpr float WAYPOINT_KMH_TO_MS = 0.277777f;

// A value that is one of a table's keywords.
struct sWaypointChoice {
    std::string_view reading;  // the line of the trace, if any
    std::string_view missing;  // the report when there is no keyword
    std::string_view bad;      // and when it is not in the table
};

constexpr sWaypointChoice HEIGHT_CHOICE = {"Reading waypoint height", "Cannot find height string", "Bad height string"};
constexpr sWaypointChoice THREAT_CHOICE = {"Reading waypoint threat aoc", "Canot find threat action",
                                           "Bad threat action type"};
constexpr sWaypointChoice NON_THREAT_CHOICE = {"Reading waypoint non-threat aoc", "Canot find non-threat action",
                                               "Bad non-threat action type"};
constexpr sWaypointChoice WEAPONS_LOW_CHOICE = {"Reading waypoint weapons low response",
                                                "Canot find weapons low response", "Bad weapons low response type"};
constexpr sWaypointChoice FUEL_LOW_CHOICE = {"Reading waypoint fuel low response", "Canot find fuel low response",
                                             "Bad fuel low response type"};

// Follows the damage level, whose line of the trace serves for both.
constexpr sWaypointChoice DAMAGE_RESPONSE_CHOICE = {"", "Canot find damage response", "Bad damage response type"};

// The keyword's place in the table, or none.
template <size_t COUNT>
std::optional<u32> waypoint_choice_index(TokenId id, const std::array<TokenId, COUNT>& table)
{
    const auto found = std::find(table.begin(), table.end(), id);
    return found == table.end() ? std::nullopt : std::optional(static_cast<u32>(found - table.begin()));
}
