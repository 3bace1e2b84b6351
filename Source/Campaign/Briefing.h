// The briefings that the flight map and the mission planner show in place of the map: plain text files in the data
// folder, named after their mission with ".brf". A campaign keeps its own; every other kind of play shares one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Platform/Types.h"

constexpr size_t BRIEFING_MOST_BYTES = 100000;
constexpr std::string_view NO_BRIEFING_TEXT = "NO BRIEFING AVAILABLE";

struct sBriefings {
    std::string campaign;
    std::string single;
};
inline sBriefings briefings;

// Reads at most BRIEFING_MOST_BYTES of the file into the briefing of the play now running; a file that cannot be read
// gives NO_BRIEFING_TEXT. Returns the length of the text with its terminator.
// In a campaign, a paragraph that begins with a line "[chunk n]" is kept only when bit n of the mission's mask is set
// (docs/formats/campaign.md).
size_t load_briefing_text(std::string_view path, u32 text_chunks = ~0u);
std::string briefing_select_chunks(std::string_view text, u32 text_chunks);

// The briefing file of a mission file: the data folder, the name up to its first '.', and ".brf".
std::string briefing_path(std::string_view mission_file);

// The briefing of the play now running.
const std::string& briefing_text();
