// The movies: the credits from the main menu, with their sound, paused by the focus and left by a key.
#include "Platform/Files.h"
#include "SDK/GEN/Shell/App.h"
#include "Source/App/Modes.h"
#include "Source/App/MovieMode.h"
#include "Source/Screens/Movies.h"
#include "tests/Support/Display.h"
#include "tests/Support/Events.h"
#include "tests/Support/Game.h"
#include "tests/Support/Mix.h"
#include "tests/Support/Reports.h"

namespace {

constexpr double FRAME_RATE = 15;

class MovieTest : public GameTest {
protected:
    // In the main menu, or in a flight while the content has no front end.
    void SetUp() override
    {
        write_world("test.dat", "");
        ASSERT_TRUE(start("-dev:nul -noterrain -world:test") && run_frames(2));
        home = game_get_mode();
    }

    bool play(Movie movie)
    {
        movie_select(movie);
        game_request_mode(GameMode::Movie);
        return run_frames();
    }

    bool run_until_home(double limit)
    {
        return run_until([this] { return game_get_mode() == home; }, limit);
    }

    GameMode home = GameMode::None;

    // The pictures shown are those that the sound has reached.
    static void expect_in_step()
    {
        const sMovieProgress progress = movie_progress();
        EXPECT_NEAR(progress.frames_shown, progress.sound_time * FRAME_RATE, 1.01) << progress.sound_time;
    }
};

TEST_F(MovieTest, TheCreditsPlayWithTheirSoundInStepAndEndInTheMenu)
{
    const MixRecorder mix;
    ASSERT_TRUE(play(Movie::FinalCredits));
    ASSERT_EQ(game_get_mode(), GameMode::Movie);
    for (int second = 1; second <= 3; ++second) {
        ASSERT_TRUE(run_seconds(1.0));
        EXPECT_NEAR(movie_progress().sound_time, second, 0.1);
        expect_in_step();
        if (second == 2) {  // the title over the dusk, faded in
            const sBitmap picture = grab();
            EXPECT_TRUE(colour_near(picture.at(2, 2), 0xFF131A3A, 24));
            EXPECT_TRUE(colour_near(picture.at(438, 322), 0xFFFFF6D0, 24)) << "the sun";
        }
    }
    EXPECT_GT(mix.level(), 300.0);

    ASSERT_TRUE(run_until_home(20.0));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(MovieTest, WithoutTheFocusTheMovieWaitsAndAnyKeyLeavesIt)
{
    ASSERT_TRUE(play(Movie::FinalCredits) && run_seconds(1.0));
    const sMovieProgress before = movie_progress();
    window_inject_event({.kind = EventKind::FocusLost});
    ASSERT_TRUE(run_seconds(2.0));
    const sMovieProgress away = movie_progress();
    EXPECT_TRUE(away.paused);
    EXPECT_EQ(away.frames_shown, before.frames_shown);
    EXPECT_NEAR(away.sound_time, before.sound_time, 0.05);

    window_inject_event({.kind = EventKind::FocusGained});
    ASSERT_TRUE(run_seconds(1.0));
    EXPECT_NEAR(movie_progress().sound_time, before.sound_time + 1.0, 0.1);
    expect_in_step();

    tap(Key::Space);
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(game_get_mode(), home);
    EXPECT_EQ(test_reports(), 0u);
}

// Nothing drains the sound of a game started without it: the pictures keep to the clock and the movie still ends.
TEST_F(MovieTest, WithoutTheGamesSoundThePicturesRunByTheClock)
{
    ASSERT_TRUE(start("-dev:nul -noterrain -world:test -no_sound") && run_frames(2));
    ASSERT_TRUE(play(Movie::FinalCredits) && run_seconds(2.0));
    EXPECT_NEAR(movie_progress().frames_shown, 2 * FRAME_RATE, 2.0);
    ASSERT_TRUE(run_until_home(20.0));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(MovieTest, AMissingOrDamagedMovieReturnsToTheMenu)
{
    ASSERT_TRUE(play(Movie::Intro) && run_frames());
    EXPECT_EQ(game_get_mode(), home);
    EXPECT_EQ(test_reports(), 1u);

    const std::string whole = files_read_all("movies/fcred640.bik").value();
    write_user_file("movies/fcred640.bik", whole.substr(0, whole.size() / 4));
    ASSERT_TRUE(play(Movie::FinalCredits));
    EXPECT_EQ(game_get_mode(), GameMode::Movie);
    ASSERT_TRUE(run_until_home(20.0));
    EXPECT_LT(movie_progress().frames_shown, 100u);
    EXPECT_EQ(test_reports(), 2u);
}

}  // namespace
