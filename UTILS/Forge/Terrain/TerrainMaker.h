// Makes an area's terrain files and ground textures from a ".terrain" recipe (docs/makers/terrain.md).
#pragma once

#include "UTILS/Forge/Job.h"

void make_terrain(sJob& job, const Statements& recipe);
