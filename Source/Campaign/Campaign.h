// The campaign between missions: its clock, counters and missions, its thirteen files and the save slots that keep
// them (docs/formats/campaign.md). The GUI's side is CampaignGui.h, the scripts CampScript.h, the script groups and the
// dead-object list CampGroups.h.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Campaign/ScriptElement.h"
#include "Source/Core/GameState.h"

constexpr double CAMP_CLOCK_LIMIT = 31536000.0;  // seconds: 365 days
constexpr double CAMP_START_DELAY = 30.0;        // seconds from offering a mission to its start
constexpr double CAMP_OFFERED_DURATION = 120.0;
constexpr double CAMP_FLIGHT_LENGTH = 1800.0;  // seconds from starting a mission to its completion
constexpr double CAMP_SHORTEST_WINDOW = 60.0;
constexpr size_t CAMP_MISSION_NAME_LENGTH = 11;
constexpr size_t CAMP_COUNTER_NAME_LENGTH = 31;
constexpr size_t CAMP_HELI_SLOTS = 10;
constexpr size_t CAMP_OFFERED_SLOTS = 2;
constexpr size_t CAMP_LINE_LENGTH = 1023;
constexpr i32 CAMP_TEXT_CHUNKS = 31;  // bits 0..30 of a mission's text chunk mask

// The campaign's movies, by their numbers in the movie table: 1 opens Taj and 4 Bel; 2 and 5 end them won, 3 and 6
// otherwise.
constexpr u32 CAMP_MOVIE_TAJ_OPENING = 1, CAMP_MOVIE_TAJ_WON = 2, CAMP_MOVIE_TAJ_LOST = 3;
constexpr u32 CAMP_MOVIE_BEL_OPENING = 4, CAMP_MOVIE_BEL_WON = 5, CAMP_MOVIE_BEL_LOST = 6;

constexpr std::string_view CAMP_MIA_COUNTER = "MIA_COUNTER";
constexpr std::string_view CAMP_END_VIDEO_COUNTER = "camp_end_video";
constexpr std::string_view CAMP_END_TEXT_COUNTER = "camp_end_text";

// The campaign's files, in the order that they are copied.
constexpr std::string_view CAMP_FILE_CAMPAIGN = "campaign.dat";
constexpr std::string_view CAMP_FILE_MISSIONS = "missions.lst";
constexpr std::string_view CAMP_FILE_HELIS = "heli.dat";
constexpr std::string_view CAMP_FILE_COUNTERS = "counters.lst";
constexpr std::string_view CAMP_FILE_REPAIRS = "repairs.dat";
constexpr std::string_view CAMP_FILE_TEAM = "team.tea";
constexpr std::string_view CAMP_FILE_KIA = "kia.dat";
constexpr std::string_view CAMP_FILE_GUI = "campgui.dat";
constexpr std::string_view CAMP_FILE_NEWS = "news.dat";
constexpr std::string_view CAMP_FILE_SUPPLY = "supply.dat";
constexpr std::string_view CAMP_FILE_TREATS = "treats.dat";
constexpr std::string_view CAMP_FILE_DEAD_OBJECTS = "deadobjs.dat";
constexpr std::string_view CAMP_FILE_SCORES = "campsco.dat";
constexpr std::array<std::string_view, 13> CAMP_FILES = {
    CAMP_FILE_CAMPAIGN, CAMP_FILE_MISSIONS,     CAMP_FILE_HELIS, CAMP_FILE_COUNTERS, CAMP_FILE_REPAIRS,
    CAMP_FILE_TEAM,     CAMP_FILE_KIA,          CAMP_FILE_GUI,   CAMP_FILE_NEWS,     CAMP_FILE_SUPPLY,
    CAMP_FILE_TREATS,   CAMP_FILE_DEAD_OBJECTS, CAMP_FILE_SCORES};

// The sections of a mission's script, by their token kind.
enum class CampSection : i32 { None = 0, WhileNotAvailable = 6, OnAvailable, WhileAvailable, OnStart, OnCompletion };

enum class CampMissionType : i32 { None = 0, Plain = 1, News = 3 };

struct sCampMission {
    i32 id;
    double start_time, end_time;           // clock seconds: the window in which it can become available
    double available_since;                // 0: not available
    std::array<double, 3> priority_times;  // read and written back; nothing uses them
    double deadline;                       // 0: not started; else when it completes
    i32 priority;                          // 0: none
    u32 text_chunks;                       // bits that choose paragraphs of its briefing
    CampMissionType type;
    FixedText<CAMP_MISSION_NAME_LENGTH> name;
    bool script_loaded;
    bool script_failed;  // its check failed: it is reported once and never runs
    std::vector<sScriptLine> script;
    double mission_start, mission_duration;  // MISS_START and MISS_DUR
    bool final;                              // ends the campaign

    bool available() const { return available_since != 0.0; }
    bool started() const { return deadline != 0.0; }
};

struct sCampOffered {
    i32 priority;
    i32 mission_id;
    FixedText<CAMP_MISSION_NAME_LENGTH> name;
};

// What happens at a campaign mission's end: the hub's screens and the movie mode answer these.
struct sCampHooks {
    std::function<void(std::string_view text)> news_publish;  // a news mission's text
    std::function<void()> news_arrived;                       // the hub's pop-up and the news button
};
inline sCampHooks camp_hooks;

// A campaign file that another part of the game reads and writes: dir + name. A file without one is carried from
// load to save unchanged.
struct sCampFileHandler {
    std::function<bool(std::string_view dir, std::string_view name)> read;
    std::function<bool(std::string_view dir, std::string_view name)> write;
    std::function<void()> reset;  // before a new campaign, or a load of one that lacks it
};
void camp_file_handler_set(std::string_view name, sCampFileHandler handler);

struct sCampaign {
    bool started;  // camp_init_language has run
    i32 area;      // 1 Bel, 2 Taj, 3 Sib
    double clock;  // seconds since the campaign began
    double remainder;
    std::string save_name;
    std::string language_dir;  // "camp\eng\": the live campaign's and the slots' folder
    std::string start_dir, initial_dir, mission_dir;
    std::vector<sCampMission> missions;
    i32 next_mission_id;
    std::vector<std::string> counters;    // names; the values are in the world name table
    std::vector<std::string> objectives;  // the missions' results, by the names that their score files give
    std::array<Handle, CAMP_HELI_SLOTS> heli_slots;
    i32 rescue_helis;      // MIA_COUNTER as this mission's start took it, for a restart of the mission
    i32 waiting;           // missions still listed after the last step
    double next_recovery;  // when the crews at home next recover a little; half an hour after a start or a load
    std::array<sCampOffered, CAMP_OFFERED_SLOTS> offered;
    bool ended;                                                // a final mission came: the clock stands
    i32 end_movie;                                             // chosen at the end
    std::string end_text_file;                                 // "cend%d.brf"
    std::vector<std::pair<std::string, std::string>> carried;  // files without a handler, as loaded
};
inline sCampaign campaign{};

// The clock, which never passes CAMP_CLOCK_LIMIT.
inline double camp_get_clock()
{
    return campaign.clock;
}

inline bool campaign_is_active()
{
    return game_state.campaign_active;
}

// Once a run, and again after a test has let it all go.
void camp_init_language();
void camp_set_area_paths(i32 area);
// An area's folder of that kind ("sta", "initial", "mis") in the language's folder; the area must be 1 to 3.
std::string camp_area_dir(i32 area, std::string_view kind);
// Drops everything that the running campaign holds. The campaign files stay.
void camp_tidyup();

// A fresh campaign in the area from its initial folder. False (reported) leaves the running campaign as it was.
bool camp_new(i32 area);
// The campaign of a folder of the thirteen files; one that lacks a file or holds a damaged one is refused, reported,
// and the running campaign goes on.
bool camp_load_dir(std::string_view dir);
// Writes the thirteen files into a folder.
bool camp_write_dir(std::string_view dir);
// "[B] name" and the clock's text, of a folder's "campaign.dat"; nothing when it is missing or damaged.
std::optional<std::pair<std::string, std::string>> camp_read_summary(std::string_view dir);

// Advances the clock by whole seconds, running the scripts; the missions still listed.
i32 camp_tick(double elapsed);
inline i32 camp_advance_clock(double elapsed)
{
    return camp_tick(elapsed);
}

// After a flight: the clock runs on a second at a time to `until` (read before, as the step may free the mission
// that gave it), and stops at the limit, when the clock stands still or when the campaign ends. The missions still
// listed.
i32 camp_wind_on(double until);

sCampMission* camp_mission_find(i32 id);
bool camp_mission_is_open(i32 id);
// The front end's chosen mission starts; its ON_START section runs.
bool camp_start_mission(i32 id);
// Fills `campaign.offered`; the number filled.
i32 camp_rank_open_missions();
inline i32 camp_find_available_missions()
{
    return camp_rank_open_missions();
}
// The closing movie and the end text, by the counters camp_end_video and camp_end_text.
void camp_choose_end();
// At a campaign mission's start: the missing-crew flag follows MIA_COUNTER, and the helicopters from the counter's
// slot on are removed. `again` for the same mission restarted: the counter as its first start found it.
void camp_apply_mia_counter(bool again = false);
// Fills the first free slot; false when all are taken.
bool camp_heli_slot_add(Handle heli);
void camp_heli_slots_clear();

// Counters, which live in the world name table. A name that is not a counter gives 0 (and is reported when missing).
i32 get_counter(std::string_view name);
// Makes the name a counter with that value.
void counter_init(std::string_view name, i32 value);
void set_counter(std::string_view name, i32 value);

// Clock texts: 2 "d:hh:mm", 5 "hh:mm:ss", 6 "hh:mm", any other "d:hh:mm:ss"; hours wrap at 24.
std::string ctime_to_timestr(i32 format, double seconds);
std::string get_camp_timestr(i32 format);
// "d:h:m:s", each part optional from the right; saturates.
double camp_parse_time(std::string_view text);

// The code of a mission's file name: its area letter, its kind and its two numbers.
i32 camp_mission_name_flags(std::string_view file_name);

// The list of missions and of counters as text and token files (docs/formats/campaign.md).
// False, reported with the file's name, for a line that lacks its window or name, for a mission type other than 1 and
// 3 (or 0, which is 1), and for a list that no empty line closes: a file cut short.
bool camp_missions_parse(std::string_view text, std::vector<sCampMission>& missions, i32& next_id,
                         std::string_view file_name = CAMP_FILE_MISSIONS);
std::string camp_missions_format(const std::vector<sCampMission>& missions);

// The slots: folders "<language dir>saveNN\" numbered from 0 without a gap. A save writes a whole new folder beside
// the old one and swaps the two at once, so that a slot is always its complete old or new self.
std::string campaign_save_dir(size_t slot);
// Puts the slot folders in order after an interrupted save or delete, then counts them.
size_t camp_slot_count();
// Slot `count` is a new one. False (reported) changes nothing.
bool camp_save(size_t slot);
bool camp_load(size_t slot);
// The later slots move down by one.
bool camp_delete_slot(size_t slot);

#include "Source/Campaign/CampaignGui.h"
