// The game's start and end in a benchmark, so that each finds the process as the first one did and leaves it so: a
// start keeps its options in the settings, a test clock stays held, and a written file would shadow the game's own.
#include "bench/Session.h"

#include <vector>

#include "Platform/Clock.h"
#include "Source/App/Application.h"
#include "Source/Core/Settings.h"
#include "tests/Support/FreshStart.h"
#include "tests/Support/Sandbox.h"

namespace {

std::vector<std::string> written;

}  // namespace

bool bench_start_game(const std::string& command_line)
{
    settings_make_fresh();
    return app_start(app_describe, command_line);
}

void bench_finish_game()
{
    app_finish();
    settings_make_fresh();
    game_state_make_fresh();
    clock_release();
    for (const std::string& name : written)
        remove_user_file(name);
    written.clear();
}

void bench_write_file(std::string_view name, std::string_view bytes)
{
    write_user_file(name, bytes);
    written.emplace_back(name);
}
