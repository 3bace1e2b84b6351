// The controls' mode hooks before anything fills them.
#include <gtest/gtest.h>

#include "Source/Controls/Controls.h"

// A program that runs the session's keys without the game's modes behind them: each key finds nothing to do.
TEST(ModeHooks, UnfilledTheyOfferNoModeAndDoNothing)
{
    const sModeHooks unfilled;
    game_state.mode = GameMode::Flight;
    EXPECT_FALSE(unfilled.has_mode(GameMode::FrontEnd));
    EXPECT_EQ(unfilled.request_mode(GameMode::FrontEnd), GameMode::Flight) << "the mode stays";
    unfilled.set_paused(true);
    unfilled.leave_movie();
    EXPECT_FALSE(game_state.paused);
    game_state.mode = GameMode::None;
}
