// The game is in one mode at a time.
#include "Source/App/Modes.h"

#include <algorithm>
#include <cstdlib>

#include "SDK/GEN/Shell/App.h"
#include "Source/App/EditorFrame.h"
#include "Source/App/FlightMode.h"
#include "Source/App/FrontEndMode.h"
#include "Source/App/Mission.h"
#include "Source/App/MovieMode.h"
#include "Source/App/NetSessionMode.h"
#include "Source/Core/Reports.h"

namespace {

struct sMode {
    GameMode mode;
    bool (*enter)(GameMode previous);
    void (*frame)();
    bool (*exit)(GameMode next);
    const char* name;               // in the world log's line that the mode has begun
    bool (*available)() = nullptr;  // whether the content holds what the mode shows
};

constexpr sMode MODES[] = {
    {GameMode::Flight, flight_mode_enter, flight_mode_frame, flight_mode_exit, "flight"},
    {GameMode::FrontEnd, frontend_mode_enter, frontend_mode_frame, frontend_mode_exit, "front end",
     frontend_is_available},
    {GameMode::Editor, editor_mode_enter, editor_mode_frame, editor_mode_exit, "editor"},
    {GameMode::NetSession, netsession_mode_enter, netsession_mode_frame, netsession_mode_exit, "network session"},
    {GameMode::Movie, movie_mode_enter, movie_mode_frame, movie_mode_exit, "movie"},
};

GameMode requested_mode = GameMode::None;

const sMode* find_mode(GameMode mode)
{
    const auto found = std::ranges::find(MODES, mode, &sMode::mode);
    return found == std::end(MODES) || (found->available && !found->available()) ? nullptr : found;
}

// Before its enter runs, which may then request a further change.
void make_current(const sMode* mode)
{
    game_state.mode = mode ? mode->mode : GameMode::None;
    requested_mode = GameMode::None;
    app.on_frame = mode ? mode->frame : nullptr;
}

}  // namespace

bool game_has_mode(GameMode mode)
{
    return find_mode(mode) != nullptr;
}

void game_choose_first_mode()
{
    if (game_settings.net_role != NetRole::None)
        game_request_mode(GameMode::NetSession);
    else if (requested_mode == GameMode::FrontEnd && (game_settings.skip_gui || !game_has_mode(GameMode::FrontEnd)))
        game_request_mode(GameMode::Flight);
}

GameMode game_request_mode(GameMode mode)
{
    app.on_frame = game_switch_mode;
    requested_mode = mode;
    if (mode != GameMode::Flight)
        game_settings.replay_request = ReplayState::Idle;
    return game_state.mode;
}

void game_switch_mode()
{
    const GameMode from = game_state.mode;
    const sMode* old_mode = find_mode(from);
    const sMode* new_mode = find_mode(requested_mode);
    if (!new_mode) {  // there is nowhere to go but out
        app.quit = true;
        return;
    }

    make_current(new_mode);
    const bool left = !old_mode || old_mode->exit(new_mode->mode);
    if (left && new_mode->enter(from)) {
        world_log("The {} mode has begun", new_mode->name);  // its next frame takes the input that arrives now
        return;
    }
    make_current(old_mode);
    if (left && !(old_mode && old_mode->enter(new_mode->mode)))
        game_give_up();
}

void game_end_mode()
{
    if (const sMode* mode = find_mode(game_state.mode))
        mode->exit(GameMode::None);
    make_current(nullptr);
    game_tidy_mission();  // one that the flight had kept
}

void game_give_up()
{
    app.exit_code = EXIT_FAILURE;
    app.quit = true;
}
