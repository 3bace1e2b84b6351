// The pilots' commentary, "pilotstr.dat" in the GUI folder (docs/formats/campaign-team.md): short comments on a crew
// member's morale, alertness and partner that the personnel screen shows, chosen once a mission.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Campaign/Crew.h"

constexpr std::string_view PILOT_STRINGS_FILE = "pilotstr.dat";
constexpr size_t PILOT_RANGED_ENTRIES = 10;  // 0 to 4 on morale, 5 to 9 on alertness; 5 is never in the file
constexpr size_t PILOT_MORALE_FIRST = 0, PILOT_ALERTNESS_FIRST = 6, PILOT_GROUP_SIZE = 5;
constexpr size_t PILOT_RELATION_ENTRIES = 2;  // 0 positive, 1 negative
constexpr size_t PILOT_STRINGS_MOST = 64;
constexpr size_t PILOT_STRING_LONGEST = 126;
constexpr size_t PILOT_HEADER_LENGTH = 63;
constexpr float PILOT_ALERTNESS_COMMENT_BELOW = 80.0f;

struct sPilotCommentSet {
    std::string header;
    i32 lower;                         // the value must lie above it
    i32 chance;                        // percent
    std::vector<std::string> strings;  // each with one "%s": the member's name
};

struct sPilotRelationSet {
    std::string header;
    i32 chance;
    std::string master;  // two "%s": the member's and the partner's names; a string completes it
    std::vector<std::string> strings;
};

struct sPilotStrings {
    std::array<sPilotCommentSet, PILOT_RANGED_ENTRIES> ranged;
    std::array<sPilotRelationSet, PILOT_RELATION_ENTRIES> relations;
    bool loaded;
};

inline sPilotStrings pilot_strings{};

// Once at start-up. Each fault is reported and the reading goes on; false when the file cannot be opened.
bool load_pilot_strings();
void free_pilot_strings();

// The member's comments, chosen afresh (the commentary-chosen flag is then set).
void crew_choose_commentary(sCrewRecord& crew);
// What the personnel screen appends to the member's text: chosen first if they are not.
std::string crew_commentary_text(sCrewRecord& crew);

// The format with each "%s" in turn replaced by the next name; every other "%" stays as it is.
std::string pilot_format(std::string_view format, std::initializer_list<std::string_view> names);
