// The single combat missions of the two areas, loaded once, marked done when flown and written back.
#include "Source/Campaign/CombatMissions.h"

#include <algorithm>
#include <utility>

#include "Platform/Text.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"

namespace {

constexpr std::array<std::string_view, 2> LOAD_FAILURES = {"Failed to load bel combat mission data",
                                                           "Failed to load taj combat mission data"};

size_t area_index(CombatArea area)
{
    return static_cast<size_t>(area) - static_cast<size_t>(CombatArea::Bel);
}

bool is_combat_area(CombatArea area)
{
    return area == CombatArea::Bel || area == CombatArea::Taj;
}

}  // namespace

MissionSet* combat_mission_list(CombatArea area)
{
    return is_combat_area(area) ? &combat_missions.lists[area_index(area)] : nullptr;
}

void combat_missions_load()
{
    for (size_t index = 0; index < COMBAT_SET_FILES.size(); ++index) {
        if (std::exchange(combat_missions.read[index], true))
            continue;
        combat_missions.lists[index] = mission_set_read(COMBAT_SET_FILES[index], true);
        combat_missions.loaded[index] = !combat_missions.lists[index].empty();
        if (!combat_missions.loaded[index])
            app_error_box("{}", LOAD_FAILURES[index]);
    }
}

bool combat_missions_mark_done(std::string_view mission_file, CombatArea area)
{
    combat_missions_load();
    MissionSet* list = combat_mission_list(area);
    if (!list || list->empty())
        return false;
    for (const auto& entry : *list) {
        if (equal_nocase(entry->mission_file, mission_file)) {
            entry->done = true;
            break;
        }
    }
    return true;
}

bool combat_missions_save(CombatArea area)
{
    if (!is_combat_area(area) || !combat_missions.loaded[area_index(area)])
        return false;
    return mission_set_write(COMBAT_SET_FILES[area_index(area)], combat_missions.lists[area_index(area)], true);
}

void combat_missions_select_done_row(i32 row)
{
    combat_missions.selected = -1;
    const MissionSet* list = combat_mission_list(combat_missions.area);
    if (!list || row < 0 || row >= static_cast<i32>(list->size()))
        return;
    i32 done = -1;
    for (size_t index = 0; index < list->size(); ++index) {
        if ((*list)[index]->done && ++done == row) {
            combat_missions.selected = static_cast<i32>(index);
            return;
        }
    }
}

sMissionSetEntry* combat_missions_selected()
{
    MissionSet* list = combat_mission_list(combat_missions.area);
    const i32 index = combat_missions.selected;
    return list && index >= 0 && index < static_cast<i32>(list->size()) ? (*list)[static_cast<size_t>(index)].get()
                                                                        : nullptr;
}

void combat_score_update_best(i32 level)
{
    combat_missions.refill = true;
    if (!is_combat_area(combat_missions.area)) {
        app_error_box("Unexpected area {} when updating combat score", static_cast<i32>(combat_missions.area));
        return;
    }
    if (sMissionSetEntry* entry = combat_missions_selected())
        entry->best_level = std::max(entry->best_level, level);
}

CombatArea combat_area_get()
{
    return combat_missions.area;
}

bool combat_mission_is_active()
{
    return combat_missions.active;
}

void combat_mission_set_active(bool active)
{
    combat_missions.active = game_state.combat_mission_active = active;
    if (active)
        return;
    combat_missions.refill = true;
    flight_roster_free();
}
