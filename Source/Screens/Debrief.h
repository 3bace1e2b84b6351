// What the debriefing shows of the mission that has just ended. It is gathered as the mission is tidied, before the
// mission's own records go.
#pragma once

#include <array>
#include <vector>

#include "Source/Mission/Objectives.h"

struct sDebriefRecord {
    sObjectivesStatus objectives;  // copies of the texts
    sMissionRating rating;
    std::array<std::array<i32, UNIT_CLASS_COUNT>, 2> kills;  // friendly losses and enemies destroyed, by unit class
    std::vector<size_t> helis;                               // in a campaign, the stable's helicopters that flew
    std::vector<size_t> crews;  // and their pilots and gunners, by their places in the team
};

inline sDebriefRecord debrief_record;

// Once, when a flown mission ends.
void debrief_build_lists();

// Only the first "%d" of the heading takes the number: the heading comes from a file, and is no format.
std::string debrief_number_heading(std::string_view heading, size_t number);

// The objectives as the debriefing lists them: for each, its number, its name and whether it was achieved.
std::string debrief_objective_text(const sObjectivesStatus& status);
