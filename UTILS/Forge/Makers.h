// The makers, each of which turns one kind of recipe into the game's files.
#pragma once

#include "UTILS/Forge/Job.h"

using Maker = void (*)(sJob& job, const Statements& recipe);

// Null for an extension that none takes.
Maker maker_for(std::string_view extension);
