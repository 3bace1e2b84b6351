// Lets any recipe ask about the ground of an area (docs/makers/terrain.md).
#pragma once

#include "UTILS/Forge/Job.h"

// An area is worked out when it is first asked about, and its recipe becomes a source of the job.
RecipeFunctions ground_functions(sJob& job);
