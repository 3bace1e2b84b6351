// Makes sound files from .sounds recipes: see docs/makers/sounds.md.
#pragma once

#include "UTILS/Forge/Job.h"

void make_sounds(sJob& job, const Statements& recipe);
// One `sound` statement's samples, at SND_RATE.
std::vector<i16> make_sound(const sStatement& sound);
