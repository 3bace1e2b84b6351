// The single combat missions of the two areas, loaded once, marked done when flown and written back.
#pragma once

#include <array>

#include "Source/Mission/MissionSet.h"

enum class CombatArea : i32 { None, Bel, Taj };

constexpr std::array<std::string_view, 2> COMBAT_SET_FILES = {"bel_miss.dat", "taj_miss.dat"};

struct sCombatMissions {
    std::array<MissionSet, 2> lists;  // by area
    std::array<bool, 2> read;         // tried, whether it gave missions or not: a set that fails is reported once
    std::array<bool, 2> loaded;       // a set that was never read whole is never written
    CombatArea area = CombatArea::Taj;
    i32 selected = -1;  // index in the area's list
    bool active;        // a single combat mission, not a campaign, is being flown
    bool refill;        // the combat screen shows the lists anew
};

inline sCombatMissions combat_missions{};

// Null for an area other than the two.
MissionSet* combat_mission_list(CombatArea area);
// Reads the sets that were not read yet: one that gave no missions stays empty for the rest of the run.
void combat_missions_load();
// False when the area has no missions.
bool combat_missions_mark_done(std::string_view mission_file, CombatArea area);
bool combat_missions_save(CombatArea area);
// The list on the screen shows only the done missions: its row picks the entry.
void combat_missions_select_done_row(i32 row);
sMissionSetEntry* combat_missions_selected();
// After a single combat mission: the selected mission keeps its best result level, 0 to 4.
void combat_score_update_best(i32 level);

CombatArea combat_area_get();
bool combat_mission_is_active();
// Clearing it frees the flight roster.
void combat_mission_set_active(bool active);
