// Makes bitmap fonts and their pages from ".font" recipes (docs/makers/textures.md).
#pragma once

#include "UTILS/Forge/Job.h"

void make_fonts(sJob& job, const Statements& recipe);
