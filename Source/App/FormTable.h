// The game's forms: registered from one table in the order of their tokens, which world, mission and GUI files name
// them by (`Source/Core/FormLookup.h` answers for the tokens).
#pragma once

#include "Source/Core/FormLookup.h"

bool register_all_forms();
void tidy_all_forms();
