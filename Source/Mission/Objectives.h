// A mission's objectives and its score: what the score file asks for, how kills and arrivals tick it off, and how the
// states of the objectives end the mission (docs/formats/score-files.md).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/World/Classes.h"

constexpr size_t MAX_OBJECTIVES = 16;
constexpr i32 END_CRITERIA = 10;  // numbered from 1; 0 is none
constexpr size_t UNIT_CLASS_COUNT = 11;
constexpr size_t RATING_LEVELS = 4;       // Disaster, Failure, Success, Victory, numbered from 1
constexpr size_t SCORE_TEXT_LENGTH = 64;  // of the strings that a score file holds
constexpr size_t SCORE_SYMBOL_LENGTH = 24;
constexpr float END_MESSAGE_SECONDS = 30.0f;
constexpr std::string_view SCORE_FILE_EXTENSION = ".sco";

enum class MissionStatus : i32 { None, Running, Failed, Succeeded };
enum class ObjectiveState : i32 { Open = 1, Failed, Achieved };
enum class ObjectiveSide { Success, Fail };

enum class ObjectiveKind : i32 {
    Unknown,
    DestroyUnit,
    DestroyGroup,
    ReachDestUnit,
    ReachDestGroup,
    PickUpUnit,
    PickUpGroup,
    DropOffUnit,
    DropOffGroup,
    KillTotal,
    Unconditional,
    NoCondition,
    PickUpMiaGroup,
    ReachDestHeliGroup,
};

struct sObjectiveMember {
    bool alive;  // while it counts as living
    Handle member;
};

// One side of an objective: what achieves it, or what fails it.
struct sObjectiveCondition {
    ObjectiveKind kind;
    Handle target;  // the unit or the group
    std::vector<sObjectiveMember> members;
    Handle second;  // the waypoint of a reach kind, the carrier of a pick-up or drop-off kind
    i32 done_count, needed_count, living_count, member_total;
    FixedText<32> waypoint_name;  // of a helicopter group's arrival
    i32 kill_total;
    i32 score;      // added to the objective score when the objective ends on this side
    i32 criterion;  // 1 to END_CRITERIA; 0 for none
    FixedText<SCORE_TEXT_LENGTH> end_text;
    bool has_symbol;  // in a campaign, the symbol that takes the result of the criterion
    FixedText<SCORE_SYMBOL_LENGTH> symbol;
};

struct sObjective {
    std::array<sObjectiveCondition, 2> sides;  // by ObjectiveSide
    FixedText<SCORE_TEXT_LENGTH> description;
    ObjectiveState state;
};

struct sRatingLevel {
    bool read;  // a level whose line was never read is never reached
    i32 threshold;
    i32 rating;
};

struct sMissionScore {
    MissionStatus status;
    i32 combat_score;
    std::array<std::array<i32, UNIT_CLASS_COUNT>, 2> kills;  // of side 1 and of side 2, by unit class
    std::vector<std::string> dead_names;                     // those counted already, the latest first
    std::array<sRatingLevel, RATING_LEVELS> levels;
    i32 experience_threshold;
    std::vector<sObjective> objectives;
    i32 rescued_crew;  // by a missing crew's pick-up
};
inline sMissionScore mission_score;

struct sMissionRating {
    i32 level;  // 0 below every threshold
    i32 objective_score;
    i32 combat_score;
};

// What the debriefing, the map and the cockpit show.
struct sObjectivesStatus {
    MissionStatus status;
    std::vector<ObjectiveState> states;
    std::vector<std::string> descriptions;
    std::vector<std::string> results;  // the end text of the side on which it ended; empty while it is open
};

// At mission set-up. A missing file is reported and leaves the mission running without objectives.
void score_file_read(std::string_view path);
void mission_score_free();

// Every destroyed object comes here once; a second report of a named object changes nothing. 0 for no killer.
void score_object_destroyed(Handle victim, Handle killer);
bool dead_list_contains(Handle object);

// In a campaign, each object that the kill bookkeeping counts goes into the campaign's dead-object list: the
// campaign fills it in.
inline void (*campaign_dead_object_hook)(Handle object) = nullptr;
// The helicopters' tallies of a head-to-head game: `Vorlak` fills it in.
inline void (*kill_tally_hook)(Handle victim, Handle killer) = nullptr;
// A kill by a helicopter that a pilot and a gunner of the team fly: both gain the victim's score for the mission and
// a kill of its class (UNIT_CLASS_COUNT for none). `Vorlak` fills it in.
inline void (*crew_kill_hook)(Handle killer, i32 value, size_t unit_class) = nullptr;
// A helicopter that comes back to life can be counted again.
void dead_list_remove(Handle object);

// Reports of arrivals and transport: a helicopter group at its waypoint, a squad at its own, and loads.
void objectives_check_reach(Handle group, std::string_view waypoint_name, u32 waypoint_number);
void objectives_check_reach_group(Handle squad, Handle waypoint);
void objectives_check_pickup(Handle carrier, Handle load);
// Once for each load that the carrier's group has delivered.
void objectives_check_dropoff(Handle carrier, Handle load);

// Once a frame.
void mission_end_check();

sMissionRating mission_rating_get();
sObjectivesStatus objectives_status_text(bool with_counts);
i32 combat_score_get();
// The display name of a unit class, from the GUI's strings; empty while they are not loaded.
std::string_view score_text_by_index(size_t index);
