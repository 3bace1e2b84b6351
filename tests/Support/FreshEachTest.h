// Every test of a program that includes this starts from the state of a fresh process, so that what one test left
// behind (a switch on the command line, a seed taken from the clock, a frame rate, a mission's score, the designers'
// numbers) never reaches the next, whatever their order.
#pragma once

#include <gtest/gtest.h>

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/GameData.h"
#include "Source/Mission/Objectives.h"
#include "tests/Support/FreshStart.h"

namespace fresh_each_test_detail {

class FreshForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        settings_make_fresh();
        game_state_make_fresh();
        frame_clock = {};
        mission_score = {};
        gamedata_tidyup();  // a table left loaded would refuse the game's own at its next start
    }
};

inline const bool listening = (testing::UnitTest::GetInstance()->listeners().Append(new FreshForEachTest), true);

}  // namespace fresh_each_test_detail
