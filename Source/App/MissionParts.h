// What the mission's set-up and tidy-up share: the mission's record, and the halves of the steps that the table of
// `MissionSteps.cpp` pairs. The set-up halves are in `MissionSetUp.cpp`, the tidy-up halves in `MissionTidy.cpp`.
#pragma once

#include "Source/Campaign/Repairs.h"
#include "Source/World/WorldDb.h"

struct sMissionRecord {
    bool started;
    bool flown;             // its set-up was completed, so it has a result
    bool shared;            // other machines load the same mission
    Handle permanent_mark;  // what lies above it is the mission's
    Handle first_object;    // the first handle after those of the area
    sWorldDb* reference_db;
    bool restarting;  // the tidy-up undoes the flight to take it again
    bool retrying;    // the set-up after a restart: the campaign's start of the mission has been taken already
};
inline sMissionRecord mission_record{};
// What a flight that does not count puts back.
inline sRepairState repairs_before_flight{};

// Undoes what a restart does again, last step first: only the steps that the set-up reached.
void mission_subsystems_tidyup();

namespace mission_step {

// Set-up halves. Each that fails leaves its tidy-up half to undo what it did.
void set_area_folders();  // `leave_area_folders` undoes it
void choose_detail();
bool start_view_database();
void scan_player_start();
// A head-to-head game keeps each player's kills in a slot of its own.
void set_up_kill_slots();
void reset_simulation();
bool load_reference_objects();
bool load_world_file();
bool load_mission_file();
void resolve_names();
void take_the_lead();
void read_score_file();
void remove_unflown_helis();
void reset_flight_links();
void start_campaign_mission();
void begin_team_mission();
// In a campaign, the flown helicopters take the damage of their repair jobs.
void begin_repairs();
void drop_mip_levels();
void start_force_feedback();

// Tidy-up halves. Each bears being run when its set-up half failed part of the way.
// Puts back the folders in which the loaders looked before the mission's area set its own.
void leave_area_folders();
void stop_view_database();
void delete_leftovers();
void drop_camera();
void free_reference_objects();
void free_world_objects();
void clear_the_flights_effects();
void stop_sounds_and_places();
void add_to_combat_record();
void record_team_result();
void free_campaign_roster();
// The flown helicopters' damage becomes repair jobs; a flight that did not begin, or is taken again, leaves the
// repairs as they were before it.
void take_the_repairs();
// In a campaign, what the helicopters still carry goes back into the supply. A restart arms them again with what
// they drew, so it takes nothing back.
void return_carried_weapons();
void build_debrief_lists();
void end_the_flight();

}  // namespace mission_step
