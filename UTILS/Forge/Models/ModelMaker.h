// Turns model recipes (docs/makers/models.md) into shape files.
#pragma once

#include "UTILS/Forge/Job.h"

void make_models(sJob& job, const Statements& recipe);
