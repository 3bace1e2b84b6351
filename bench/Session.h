// The game's start and end in a benchmark, so that each finds the process as the first one did and leaves it so: a
// start keeps its options in the settings, a test clock stays held, and a written file would shadow the game's own.
#pragma once

#include <string>
#include <string_view>

// Starts from fresh settings. A benchmark that wants the hand-stepped clock holds it first.
bool bench_start_game(const std::string& command_line);

// Clears the settings and the game state (a campaign left active would change every later start), lets the clock run
// again and removes the files written since the start.
void bench_finish_game();

// A file in the user folder for the next start to read.
void bench_write_file(std::string_view name, std::string_view bytes);
