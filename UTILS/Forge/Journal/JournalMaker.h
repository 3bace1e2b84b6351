// Recorded flights, which the demo plays. A recipe keeps a replay journal as text (docs/formats/journal.md), and
// Forge writes it out again byte for byte the same in what it plays.
#pragma once

#include "UTILS/Forge/Job.h"

void make_journals(sJob& job, const Statements& recipe);

// The recipe of a journal that the game recorded, for the file `name`. Throws RecipeError at a damaged frame.
std::string journal_recipe(std::string_view bytes, std::string_view name);
