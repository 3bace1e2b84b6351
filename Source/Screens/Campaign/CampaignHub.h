// What the hub's screen and its refresh share.
#pragma once

#include <string>

#include "SDK/GEN/Objects/ObjectTable.h"

struct sHubState {
    Handle popup;           // "popup1" while it shows
    Handle flown_from;      // the screen that the flight left, which leads back into the debriefing
    std::string end_text;   // "cend<n>.brf", which outlives the campaign for its end screen
    bool end_movie;         // the closing movie follows the end's notice
    bool tired_crews_told;  // the fast clock has stopped for tired crews, who have not all rested since
    bool leaving_quelm;     // the quit question was asked on the way out of Quelm, which ends with the campaign
};
inline sHubState hub_state{};

// The offered mission's briefing on the hub.
void hub_show_briefing();
