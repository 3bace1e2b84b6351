// The stable's repairs between campaign missions: each damaged component of a helicopter that flew becomes a job in
// one ordered list, which the crew chiefs work off minute by minute of campaign time, by the player's assignment on
// the crew chiefs screen or automatically. A helicopter downed near its base comes back after a while; one downed far
// away is lost. The state is the campaign's "repairs.dat" (docs/formats/campaign-team.md).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Campaign/FlightRoster.h"

constexpr size_t REPAIR_ROWS = 37;  // the rows of the player's type's component table
constexpr size_t REPAIR_ROW_NOT_STORED_1 = 22, REPAIR_ROW_NOT_STORED_2 = 23;  // the crew: never repaired
inline bool repair_row_is_stored(size_t row)
{
    return row != REPAIR_ROW_NOT_STORED_1 && row != REPAIR_ROW_NOT_STORED_2;
}
constexpr char REPAIRS_FILE_TYPE = 1, REPAIRS_FILE_VERSION = 1;
constexpr i32 REPAIRS_CREW_CHIEFS = 18;
constexpr size_t REPAIRS_HOURS = 24;
constexpr u32 REPAIRS_MINUTES_IN_HOUR = 60;
constexpr float RECOVERY_RANGE = 2000.0f;  // metres from home within which a downed helicopter comes back
constexpr u32 REPAIR_LIST_MOST = STABLE_SIZE * REPAIR_ROWS;

enum class RepairLevel : i32 { None, Light, Moderate, Severe };
enum class RepairJobState : i32 { Waiting, InWork, Finished };
enum class RepairAutoStage : i32 { NotCapableFirst, PartialFirst, Done };

struct sRepairJob {
    float damage;
    RepairLevel level;
    HeliFitness fitness;
    u32 crew_chiefs;
    float work_left;  // chief-seconds
    float time_left;  // seconds that must still pass
    RepairJobState state;
};

struct sRepairHeli {
    bool in_use;           // sent on the mission; cleared once its damage has been taken
    double recovery_time;  // campaign clock seconds
    std::array<sRepairJob, REPAIR_ROWS> jobs;
    i32 spare;  // kept in the file, used by nothing
};

// One job of the list: helicopter × 65536 + row in the file.
struct sRepairEntry {
    u32 heli;
    u32 row;

    bool operator==(const sRepairEntry&) const = default;
};

struct sRepairState {
    std::array<sRepairHeli, STABLE_SIZE> helis;
    std::vector<sRepairEntry> repair_list;  // the jobs in the order that the chiefs take them
    i32 total_chiefs;
    i32 assigned_chiefs;
    i32 workload;  // 0 to 3
    u32 minute_counter;
    std::array<i32, REPAIRS_HOURS> hourly_usage;  // chief-minutes, newest first
    bool automatic;
    RepairAutoStage repairs_auto_stage;  // which helicopters the automatic order puts first
    float seconds;
    float progress;
    bool work_done;
    bool skip_mission_end;  // the flight's damage is not taken (see init_repair_list)
};

inline sRepairState repairs{};

// A row of the player's type's component table, as the repairs need it.
struct sRepairRow {
    float light, moderate, severe;  // damage levels
    float pmc, nmc;                 // fitness thresholds
    u32 crew_chiefs;                // that the job needs
    float work_minutes, least_minutes;
};

// A helicopter object as the repairs see it after a mission.
struct sRepairHeliReport {
    bool dead;
    float distance_from_home;  // metres, across the ground
    std::array<float, REPAIR_ROWS> damage;
    std::array<RepairLevel, REPAIR_ROWS> level;
    std::array<HeliFitness, REPAIR_ROWS> fitness;
};

// What the helicopters' own code gives the repairs: their form lies above the campaign's.
struct sRepairHooks {
    sRepairRow (*row)(size_t row);
    bool (*report)(Handle heli, sRepairHeliReport& report);  // false for a handle that names no helicopter
    void (*set_damage)(Handle heli, size_t row, float damage);
};
inline sRepairHooks repair_hooks{};
// A component row's figures, from the helicopter type; nothing without it.
inline sRepairRow repair_row_data(size_t row)
{
    return repair_hooks.row ? repair_hooks.row(row) : sRepairRow{};
}

// What the repairs ask of the campaign and tell its screens. Each may stay empty: the campaign's state fills the
// first three, the screens the rest.
struct sRepairLinks {
    bool (*manual_mode)();  // the maintenance-management flag: the player assigns the chiefs
    float (*time_rate)();   // campaign seconds a real second
    void (*crewchief_screen_refresh)();
    void (*flightscreen_set_changed)();
    void (*maintenance_mark_heli_changed)(size_t heli);  // its campaign mission flag
};
inline sRepairLinks repair_links{};

// A new campaign.
void repairs_reset();
void repair_list_free();

// At mission set-up: the flown helicopters take their damage from their jobs, which leave the list.
void repairs_sync_flown_helis();
// At mission end, while the helicopter objects are there: the flown helicopters' damage becomes jobs. Not when
// skip_mission_end is set, which the set-up sets outside a campaign and clears for a campaign mission that began.
void init_repair_list();
// Once each campaign clock second.
void repairs_tick();
void update_repairs_by_one_minute();

// The crew chiefs screen.
// Seconds until the job is done: the longer of the time that must still pass and the work left, in whole minutes of
// the chiefs on it at this workload; a job that has none yet counts those that it needs.
double repairs_time_needed(const sRepairJob& job, size_t row);
void repairs_release_crewchiefs();
void repairs_crewchief_add();
void repairs_crewchief_remove();

// Fitness and levels of helicopter k's jobs from their damage, and the slot's overall fitness.
void heli_update_fit_state(size_t heli);
// 1 when a comes before b in the automatic order.
bool higher_priority(const std::array<float, STABLE_SIZE>& totals, size_t a, size_t b);

// dir + file. A file that cannot be opened is reported and changes nothing; a broken or out-of-range one is
// reported and changes nothing either. False for both.
bool Read_Maintenance(std::string_view file, std::string_view dir);
// False (reported) when the file could not be written whole; the old file then stays.
bool Write_Maintenance(std::string_view file, std::string_view dir);

// Between the repairs' own files: helicopter k's jobs into the list (`skarn_before`), and its jobs' chiefs and states
// cleared.
void repairs_add_heli_jobs(size_t heli);
void repairs_clear_work(size_t heli);
