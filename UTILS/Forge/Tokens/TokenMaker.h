// Makes text token files from .tokens recipes.
#pragma once

#include "UTILS/Forge/Job.h"

void make_token_files(sJob& job, const Statements& recipe);

// The blocks that these statements stand for, as token text.
std::string token_text(const Statements& blocks);
