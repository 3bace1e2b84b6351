// The front end in the running game: opening on the main menu, clicks and keys, the trace of its screens, and the
// question over a flight.
#include <regex>

#include <gmock/gmock.h>

#include "Source/Core/GameState.h"
#include "tests/Support/Game.h"
#include "tests/Support/Gui.h"
#include "tests/Support/Sandbox.h"

namespace {

// The screens that the world log says the front end showed, in their order.
std::vector<std::string> screens_traced(const std::string& log)
{
    static const std::regex SHOWN(R"(The front end shows the screen <(\w+)>)");
    std::vector<std::string> screens;
    for (auto match = std::sregex_iterator(log.begin(), log.end(), SHOWN); match != std::sregex_iterator(); ++match)
        screens.push_back((*match)[1]);
    return screens;
}

class FrontEnd : public GameTest {
protected:
    FrontEnd()
    {
        write_empty_gui();
        write_gui_objects("screens.dat", "KR_Screen ( KR_Region ( KR_Region_Name ( mainmenu ) KR_Region_Area ( 0 0 640 "
                                         "480 ) ) KR_Widget ( mainwid ) )"
                                         "KR_Screen ( KR_Region ( KR_Region_Name ( second ) KR_Region_Area ( 0 0 640 "
                                         "480 ) ) KR_Widget ( secwid ) KR_Parent_Screen ( mainmenu ) )");
        write_gui_objects("widgets/mainwid.dat",
                          "KR_Region ( KR_Region_Name ( go ) KR_Region_Parent ( mainmenu ) KR_Region_Area ( 100 100 "
                          "200 50 ) KR_Mouse_LUp ( object: second method: CB_SCREEN_SHOW argument: 0 sound: nil ) )");
        write_gui_objects("widgets/secwid.dat", "");
    }

    static Handle current_screen() { return gui_get_controller()->current_screen; }
};

// The world log traces each screen that the front end shows, the one that it opens on too.
TEST_F(FrontEnd, TheGameOpensOnTheMainMenuWhereClicksAndEscapeLeadFromScreenToScreen)
{
    ASSERT_TRUE(start("-nomovie -noterrain -dev:nul -worldlog") && run_frames(2));
    ASSERT_EQ(game_get_mode(), GameMode::FrontEnd);
    EXPECT_EQ(current_screen(), find_region_handle("mainmenu"));

    point_at(150, 120);
    tap(MouseButton::Left);
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(current_screen(), find_region_handle("second"));
    tap(Key::Escape);
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(current_screen(), find_region_handle("mainmenu"));
    EXPECT_THAT(screens_traced(read_user_file("world.log")), testing::ElementsAre("mainmenu", "second", "mainmenu"));
}

TEST_F(FrontEnd, TheQuestionOverAFlightKeepsItsAnswerFromTheFlight)
{
    ASSERT_TRUE(start_flight());
    tap(Key::Escape);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 1.0));
    EXPECT_EQ(current_screen(), 0u);

    tap(Key::Escape);  // no, and the flight does not ask again
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Flight; }, 1.0));
    ASSERT_TRUE(run_seconds(0.5));
    EXPECT_EQ(game_get_mode(), GameMode::Flight);
    EXPECT_TRUE(game_state.mission_live);

    tap(Key::Escape);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 1.0));
    tap(Key::Y);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd && current_screen() != 0; }, 2.0));
    EXPECT_EQ(current_screen(), find_region_handle("mainmenu"));
    EXPECT_EQ(gui_flight_request, FlightRequest::None);
}

}  // namespace
