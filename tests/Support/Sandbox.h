// Where tests, fuzzers and benchmarks run: no display, no sound card, no dialogs, and an empty user folder.
#pragma once

#include <string>
#include <string_view>

void sandbox_enter(const std::string& game_folder);
void sandbox_leave();

// Plain access to the user folder, past the game's own file layer. Names use forward slashes and exact case.
std::string user_path(std::string_view name);
void write_user_file(std::string_view name, std::string_view bytes);
std::string read_user_file(std::string_view name);
bool user_file_exists(std::string_view name);
void remove_user_file(std::string_view name);

struct sCommandResult {
    int exit_code;       // 128 + the signal when one ended it
    std::string output;  // standard output and standard error
};

// Runs a shell command in the user folder, with the game's programs on the PATH.
sCommandResult run_command(const std::string& command);
