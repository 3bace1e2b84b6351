// Recording a flight and playing it back, and the list of flights that the demo plays.
#pragma once

#include <span>
#include <string>

#include "SDK/GEN/Streams/Journal.h"

// The file is named within the data folder. Only ReplayState::Idle changes a replay that runs.
// One that cannot start is reported, and no longer requested.
void replay_set_state(ReplayState state, std::string_view file = {});

struct sReplayEntry {
    std::string replay_file, mission_file;
    float hour;
    float ambient_light;
    std::string environment_file, world_file;
    std::string title;
    i32 number;
};

void replays_read();
void replays_free();

// Puts the list's next entry into the settings. False when the list is empty.
bool replays_choose_next();
