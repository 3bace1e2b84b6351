// The tasks' code: setting one, each frame of it, and its end (the records: Source/Object/HeliRecords/Task.h).
#pragma once

#include "Source/Mission/Formations.h"
#include "Source/Object/HeliRecords/Task.h"

bool set_task(sHelis& heli, const sTaskInfo& task);
void heli_task_update(sHelis& heli);
void heli_task_done(sHelis& heli);
LoadState heli_task_load_state(const sHelis& heli, Handle load);
