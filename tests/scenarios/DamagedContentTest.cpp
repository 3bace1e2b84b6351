// The files of each kind that the game reads, missing, cut short or scrambled in turn, on the way from the main menu
// through the credits and into a flight: the game either ends cleanly with a message that names the file, or plays on.
// It never crashes and never hangs.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Files.h"
#include "Source/App/Modes.h"
#include "Source/App/MovieMode.h"
#include "Source/Core/GameState.h"
#include "Source/Screens/Movies.h"
#include "tests/Support/Damage.h"
#include "tests/Support/Game.h"
#include "tests/Support/Sandbox.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Missing, CutShort, Scrambled, Emptied };

struct sDamageCase {
    const char* file;  // in the game's folder, or in the user's for the files that only the user's folder holds
    Damage damage;
    bool reported;  // the file is named whether or not play goes on
};

constexpr int PLAYED_ON = 0, STOPPED = 1;
constexpr unsigned HANG_LIMIT_SECONDS = 120;  // far beyond a sound run, even under the sanitizers
constexpr double FLIGHT_SECONDS = 5.0;
constexpr double STEP_LIMIT_SECONDS = 20.0;

struct sPoint {
    int x, y;
};

// The centres of the buttons, in the layout's pixels, which the test window shows one to one.
constexpr sPoint INSTANT_BUTTON = {500, 260}, FLY_TAJ = {320, 298};

const char* damage_name(Damage damage)
{
    switch (damage) {
    case Damage::Missing: return "Missing";
    case Damage::CutShort: return "CutShort";
    case Damage::Scrambled: return "Scrambled";
    case Damage::Emptied: return "Emptied";
    }
    return "";
}

bool in_game_folder(const char* file)
{
    return fs::exists(fs::path(files_game_folder()) / file);
}

class DamagedContent : public GameTest, public testing::WithParamInterface<sDamageCase> {
protected:
    void damage(const sDamageCase& which)
    {
        if (!in_game_folder(which.file) && !user_file_exists(which.file))
            make_user_files();
        const std::string whole =
            in_game_folder(which.file) ? files_read_all(which.file).value() : read_user_file(which.file);
        switch (which.damage) {
        case Damage::Missing:
            if (in_game_folder(which.file)) {
                const std::string mirror = user_path(".game");  // goes with the user's folder
                mirror_without(files_game_folder(), mirror, which.file);
                files_set_folders(mirror, user_path(""));
            } else {
                fs::remove(user_path(which.file));
            }
            break;
        case Damage::CutShort: write_user_file(which.file, whole.substr(0, whole.size() / 2)); break;
        case Damage::Scrambled: write_user_file(which.file, scrambled(whole)); break;
        case Damage::Emptied: write_user_file(which.file, ""); break;
        }
    }

    // The files that only the user's folder holds, as a first run leaves them.
    void make_user_files()
    {
        if (start("-dev:nul -noterrain -nomovie"))
            run_frames(2);
        stop();
    }

    bool click(sPoint at)
    {
        point_at(at.x, at.y);
        run_frames(1);
        tap(MouseButton::Left);
        return run_frames(2);
    }

    bool in_mode(GameMode mode)
    {
        return run_until([mode] { return game_get_mode() == mode; }, STEP_LIMIT_SECONDS);
    }

    // The main menu, the credits to their end, instant action and a few seconds of flight. False once the game has
    // chosen to stop.
    bool menu_credits_and_flight()
    {
        if (!start("-dev:nul") || !run_frames(2) || !in_mode(GameMode::FrontEnd))
            return false;
        movie_select(Movie::FinalCredits);
        game_request_mode(GameMode::Movie);
        if (!run_frames(2) || !in_mode(GameMode::FrontEnd))
            return false;
        if (!click(INSTANT_BUTTON) || !click(FLY_TAJ))
            return false;
        if (!run_until([] { return game_get_mode() == GameMode::Flight && game_state.mission_live; },
                       STEP_LIMIT_SECONDS))
            return false;
        return run_seconds(FLIGHT_SECONDS);
    }

    // Runs in the child of the death test, which ends in one of three ways: the game's own exit, the hang alarm, or
    // PLAYED_ON after the flight.
    [[noreturn]] void play_with_damage(const sDamageCase& which)
    {
        alarm(HANG_LIMIT_SECONDS);
        damage(which);
        const bool played_on = menu_credits_and_flight();
        const GameMode mode = game_get_mode();
        const int code = stop();
        if (played_on)
            std::fprintf(stderr, "played on\n");
        else
            std::fprintf(stderr, "stopped in mode %d with exit code %d\n", static_cast<int>(mode), code);
        std::fflush(stderr);
        std::_Exit(played_on ? PLAYED_ON : STOPPED);
    }
};

TEST_P(DamagedContent, EndsCleanlyNamingTheFileOrPlaysOn)
{
    const sDamageCase which = GetParam();
    const std::string name = fs::path(which.file).filename().string();
    const std::string named = ".*" + name + ".*";
    EXPECT_EXIT(
        play_with_damage(which), [](int status) { return WIFEXITED(status); },
        testing::MatchesRegex(which.reported ? named : "(.*\n)?played on\n|" + named));
}

std::vector<sDamageCase> damage_cases()
{
    // Those read quietly: the environment has its defaults, the options are remade, and the game-data text takes what
    // it can read.
    const std::pair<const char*, bool> files[] = {
        {"data/eng/helidata.dat", true},  // token data
        {"data/eng/blast.dat", true},
        {"data/eng/formatn.dat", true},
        {"data/eng/eng/sound.dat", true},
        {"data/eng/lightmat.pal", true},
        {"data/eng/cultshad.dat", false},  // passed over when it is not there
        {"data/eng/shape_extremes.dat", false},
        {"shapes/skarn.s", true},                 // shape
        {"shapes/Texture/camo_own.ace", true},    // texture
        {"shapes/Texture/dial_speed.ace", true},  // the cockpit's
        {"terrain/Sky/clouds.ace", true},         // the sky's
        {"terrain/Taj/FULL_AREA.td", true},       // terrain
        {"terrain/Taj/-00.t", true},              // a tile
        {"terrain/Taj/-00.ace", true},            // a tile's colours
        {"terrain/Taj/env_nrm.w", false},         // environment
        {"sound/eng/fx/gun1.wav", true},          // sound
        {"iom/eng/game.iom", true},               // input map
        {"gui/eng/widgets/mainmenu.dat", true},   // GUI layout
        {"gui/eng/widgets/instant.dat", true},
        {"gui/eng/screens.dat", true},
        {"gui/eng/cursors.dat", true},
        {"gui/eng/pics/mmback.ace", true},        // GUI picture
        {"gui/eng/gui_fnts.dat", true},           // GUI font table
        {"data/eng/eng/fonts/small0.fnc", true},  // font
        {"data/eng/eng/arialb0.fnc", true},       // the cockpit's
        {"data/eng/eng/message0.fnc", true},      // the message line's
        {"movies/fcred640.bik", true},            // movie
        {"data/eng/eng/QUELM.GD", false},         // game-data text
        {"team/default.tea", true},               // team
        {"gui/eng/options.dat", false},           // options, in the user's folder
        {"data/eng/taj_c01.mis", true},           // mission, the one that instant action picks in Taj first
        {"data/eng/taj_c01.sco", true},           // its score file
        {"data/eng/tajworld.dat", true},          // its world
        {"data/eng/formatn.saf", true},           // formations
    };
    std::vector<sDamageCase> cases;
    for (const auto& [file, reported] : files) {
        for (const Damage damage : {Damage::Missing, Damage::CutShort, Damage::Scrambled})
            cases.push_back({file, damage, reported});
    }
    // Those that an empty file would leave quiet otherwise.
    for (const char* file : {"data/eng/eng/QUELM.GD", "data/eng/lightmat.pal", "data/eng/cultshad.dat",
                             "data/eng/shape_extremes.dat", "gui/eng/screens.dat", "iom/eng/game.iom"})
        cases.push_back({file, Damage::Emptied, true});
    return cases;
}

std::string case_name(const testing::TestParamInfo<sDamageCase>& info)
{
    std::string name = fs::path(info.param.file).filename().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name + "_" + damage_name(info.param.damage);
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedContent, testing::ValuesIn(damage_cases()), case_name);

}  // namespace
