// Makes movies from ".movie" recipes: pictures drawn as textures are, and a sound made as sounds are
// (docs/makers/movies.md).
#pragma once

#include "UTILS/Forge/Job.h"

void make_movies(sJob& job, const Statements& recipe);
