// The loaded team: its title, unit and badge, the missions it has flown and its 16 crew places, and its files
// (docs/formats/teams.md). A read fills a copy and changes the team only when the whole file was sound; a write
// replaces the old file only when it is whole.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Source/Campaign/Crew.h"

constexpr size_t TEAM_CREW_PLACES = 16;
constexpr size_t TEAM_TITLE_LENGTH = 20;
constexpr size_t TEAM_UNIT_LENGTH = 64;
constexpr size_t TEAM_BADGE_LENGTH = 32;
constexpr size_t TEAM_MISSION_NAME_LENGTH = 15;
constexpr size_t TEAM_MOST_MISSIONS = 10000;  // flown missions that a file may list
constexpr std::string_view TEAM_FOLDER = "team\\";
constexpr std::string_view TEAM_EXTENSION = ".tea";
constexpr std::string_view TEAM_DEFAULT = "default";
constexpr char TEAM_FILE_TYPE = 1, TEAM_FILE_VERSION = 1;

struct sTeam {
    std::string name;  // the file's base name: "team\<name>.tea"
    FixedText<TEAM_TITLE_LENGTH> title;
    FixedText<TEAM_UNIT_LENGTH> unit;
    FixedText<TEAM_BADGE_LENGTH> badge;  // a picture of the GUI's regions folder
    std::array<sCrewRecord, TEAM_CREW_PLACES> crews;
    std::vector<FixedText<TEAM_MISSION_NAME_LENGTH>> missions;  // flown, in order

    // Of the mission being flown.
    i32 lost_count;
    std::string mission_name;
    i32 missing_count;
    i32 experience_threshold;  // the mission score that gives full experience
    i32 returning_count;       // missing members who may still come back
};

struct sTeamState {
    sTeam team;
    bool loaded;
};

inline sTeamState team_state{};

inline sTeam& loaded_team()
{
    return team_state.team;
}

// A new team: every place empty.
sTeam team_empty();

// A name that may become a file name: not empty, and no folder.
bool team_name_is_safe(std::string_view name);

// The team's name is the file's base name, up to its first '.'. False (reported) leaves the team as it was.
bool team_read_file(std::string_view path, sTeam& team);
bool team_write_file(std::string_view path, const sTeam& team);
// To "team\<name>.tea".
bool team_save(const sTeam& team);
// The default team, into the loaded one; at start-up.
bool team_load_default();

// The campaign's copy of the loaded team, which also holds its name: dir + file.
bool team_read_campaign(std::string_view dir, std::string_view file);
bool team_write_campaign(std::string_view dir, std::string_view file);

// The team files that the user's folder and the game's hold, without the extension.
std::vector<std::string> team_list_files();

// The team, its flown missions and the killed list let go.
void team_tidyup();
