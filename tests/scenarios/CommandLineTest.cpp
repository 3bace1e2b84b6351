// The game's switches, each by what it changes in a flight. Those with a test of their own are in the tests of what
// they change.
#include <cctype>

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Terrain/Terrain.h"
#include "Source/App/Modes.h"
#include "Source/Audio/Radio.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Gui/Region.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/View/Camera.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Ground.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Display.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

class CommandLine;

constexpr const char* QUICK_FLIGHT = "-noterrain -dev:nul -no_sound -mission:first";

struct sSwitch {
    const char* option;
    bool (*holds)(CommandLine& test);  // what the switch makes true, and false when it is left out
    const char* flight = QUICK_FLIGHT;
};

class CommandLine : public GameTest, public testing::WithParamInterface<std::tuple<sSwitch, bool>> {
public:
    using GameTest::run_frames;
    using GameTest::run_seconds;
    using GameTest::run_until;
};

// Three seconds after the engines' key the rotor turns, unless the objects are not updated.
bool rotor_stands(CommandLine& test)
{
    press(Key::E);
    test.run_seconds(0.1);
    release(Key::E);
    test.run_seconds(3);
    return player_heli_object()->engines.rotor_speed == 0.0f;
}

// The weapons officer answers the master arm switch over the radio.
bool radio_stays_quiet(CommandLine& test)
{
    tap(Key::Backspace);
    return !test.run_until([] { return radio_is_speaking(); }, 3.0);
}

// A demonstration flown by hand, once its recording has been left, ends when nobody touches the stick.
bool idle_demo_ends_at_once(CommandLine& test)
{
    tap(Key::Enter);
    test.run_seconds(3);
    return game_get_mode() == GameMode::FrontEnd;
}

// The sky's fog is dark once the sun has set.
bool night_falls(CommandLine& test)
{
    test.run_frames(2);
    return colour_green(rstate_get(RenderState::FogColour).word()) < 0x40;
}

// With the optics on a display the frame draws two scenes; without a target of its own both go to the screen.
bool optics_drawn_on_the_screen(CommandLine& test)
{
    static std::vector<const sSurface*> targets;
    mfd_set_page(1, MFD_PAGE_OPTICS, 0);
    hook_end_of_frame = [] { targets.push_back(render_target()); };
    test.run_frames(1);
    hook_end_of_frame = nullptr;
    const auto drawn = std::exchange(targets, {});
    return drawn.size() == 2 && std::ranges::count(drawn, display_back_buffer()) == 2;
}

const sCamera& camera()
{
    return *main_camera_object()->camera;
}

constexpr sSwitch SWITCHES[] = {
    {"-ir", [](CommandLine&) { return infrared_view; }},
    {"-optics", [](CommandLine&) { return mfd_get_page(2)->page == MFD_PAGE_OPTICS; }},
    {"-noupdate", rotor_stands},
    {"-no_radio", radio_stays_quiet, "-noterrain -dev:nul -mission:first"},
    {"-fov:90", [](CommandLine&) { return camera().focal < camera().centre_x * 1.2f; }},  // a quarter turn each way
    {"-nearclip:5", [](CommandLine&) { return camera().near == 5.0f; }},
    {"-farclip:900", [](CommandLine&) { return camera().far == 900.0f; }},
    {"-timeout:1", idle_demo_ends_at_once, "-noterrain -dev:nul -no_sound -e3demo"},
    {"-3dfx_mfd", optics_drawn_on_the_screen},
    {"-ambient:0.9", [](CommandLine&) { return light_ambient().green > 0.5f; }},
    {"-tod:22", night_falls, "-dev:nul -no_sound -mission:first"},
    {"-detail:0", [](CommandLine&) { return world_db->partly_loaded; },
     "-noterrain -dev:nul -no_sound -world:belworld"},
};

TEST_P(CommandLine, ASwitchChangesTheFlightOnlyWhenItIsGiven)
{
    const auto& [row, given] = GetParam();
    ASSERT_TRUE(start_flight("", std::string(row.flight) + " " + (given ? row.option : "")));
    EXPECT_EQ(row.holds(*this), given) << row.option;
}

INSTANTIATE_TEST_SUITE_P(Switches, CommandLine, testing::Combine(testing::ValuesIn(SWITCHES), testing::Bool()),
                         [](const auto& instance) {
                             std::string name = std::get<0>(instance.param).option;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name + (std::get<1>(instance.param) ? "Given" : "LeftOut");
                         });

// Half the side makes a terrain into which the shipped areas, laid out on the full one, do not fit: the flight does
// not begin, and the report names the area's file.
using CommandLineFlight = GameTest;

TEST_F(CommandLineFlight, HalvesTheTerrainsSideSoThatTheShippedAreasDoNotFit)
{
    ASSERT_TRUE(start_flight("", "-dev:nul -no_sound -mission:first"));
    EXPECT_EQ(world_terrain->size, 61440.0f);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(start_flight("", "-dev:nul -no_sound -mission:first -smallt"));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("FULL_AREA.td"), std::string::npos) << report;
}

// The set-up loads each shape that the list names, and says which cannot be made; without the switch it reads no list.
TEST_F(CommandLineFlight, TheShapeCheckLoadsEveryShapeOfTheListAndNamesThoseThatFail)
{
    write_user_file("data/eng/shapefnames.dat", "tank.s\nnosuch.s\n");
    for (const bool given : {false, true}) {
        testing::internal::CaptureStderr();
        ASSERT_TRUE(start_flight("", std::string("-noterrain -dev:nul -no_sound") + (given ? " -check_shapes" : "")));
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(report.find("Unable to create shape <nosuch.s>") != std::string::npos, given) << report;
        EXPECT_EQ(report.find("tank.s"), std::string::npos) << report;
    }
}

// A player who has played before has "options.dat": the switches hold over its draw distance and world detail for
// this run, and leave the file as it was.
TEST_F(CommandLineFlight, FarClipAndDetailHoldOverThePlayersOptionsAndLeaveThem)
{
    ASSERT_TRUE(start_flight());
    game_options.draw_distance = 3000.0f;
    stop();
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -no_sound -world:belworld -farclip:900 -detail:0"));
    EXPECT_EQ(camera().far, 900.0f);
    EXPECT_TRUE(world_db->partly_loaded);
    stop();
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -no_sound -world:belworld"));
    EXPECT_EQ(camera().far, 3000.0f);
    EXPECT_FALSE(world_db->partly_loaded);
}

// A squad that the roll of its appearance leaves out is there all the same when every squad is wanted.
TEST_F(CommandLineFlight, EverySquadAppearsWhenAllAreWanted)
{
    const std::string SQUAD =
        "KR_Sarge ( KR_World ( KR_ObjName ( Squad ) ) KR_Alive ( 0 0 ) ) "
        "KR_Grunit ( KR_Mobile ( KR_World ( KR_ObjName ( Unit ) KR_Shape ( tank.s ) "
        "KR_Common ( KR_Common_Category ( LORRY ) KR_Side ( ENEMY ) ) ) ) KR_GroupName ( Squad ) )";
    for (const bool given : {false, true}) {
        ASSERT_TRUE(start_flight(SQUAD, std::string("-noterrain -dev:nul -no_sound") + (given ? " -allsarges" : ""))
                    && run_frames(2));
        const sGrunit* unit = grunit_object(world_find_object("Unit"));
        ASSERT_TRUE(unit);
        EXPECT_EQ(!unit->absent, given);
    }
}

}  // namespace

namespace {

// How much neighbouring pixels differ, on the mean: the fine detail of a texture, which a blurred one loses.
double detail_of(const sBitmap& picture, const sRect& area)
{
    double sum = 0;
    for (i32 y = area.y; y < area.y + area.height; ++y) {
        for (i32 x = area.x; x + 1 < area.x + area.width; ++x)
            sum += std::abs(colour_green(picture.at(x, y)) - colour_green(picture.at(x + 1, y)));
    }
    return sum / (area.width * area.height);
}

double brightness_of(const sBitmap& picture, const sRect& area)
{
    double sum = 0;
    for (i32 y = area.y; y < area.y + area.height; ++y) {
        for (i32 x = area.x; x < area.x + area.width; ++x)
            sum += colour_red(picture.at(x, y)) + colour_green(picture.at(x, y)) + colour_blue(picture.at(x, y));
    }
    return sum / (3.0 * area.width * area.height);
}

}  // namespace

// Three mip levels fewer: the hills' texture and the gauges' faces lose their fine detail.
TEST_F(CommandLineFlight, DropMipsBlursTheTexturesOfTheFlight)
{
    constexpr sRect HILLS = {20, 165, 600, 60}, GAUGES = {240, 340, 200, 130};
    std::vector<sBitmap> pictures;
    for (const char* drop : {"", "-dropmips3"}) {
        ASSERT_TRUE(start_flight("", std::string("-no_sound -mission:first ") + drop) && run_frames(3));
        pictures.push_back(grab());
    }
    for (const sRect& area : {HILLS, GAUGES})
        EXPECT_LT(detail_of(pictures[1], area), detail_of(pictures[0], area) * 0.75) << area.x << "," << area.y;
}

using CommandLineFrontEnd = GameTest;

// The front end's pictures are drawn half into the black below them: the main menu's sky is half as bright.
TEST_F(CommandLineFrontEnd, TexFiddleBlendsTheMenusPicturesHalf)
{
    constexpr sRect SKY = {20, 150, 380, 60};
    std::vector<double> sky;
    for (const char* fiddle : {"", "-tex_fiddle"}) {
        ASSERT_TRUE(start(std::string("-nomovie -no_sound -noterrain ") + fiddle) && run_frames(3));
        sky.push_back(brightness_of(grab(), SKY));
    }
    ASSERT_GT(sky[0], 60);
    EXPECT_NEAR(sky[1], sky[0] / 2, sky[0] / 10);
}

// A text too wide for its region is reported once, with the width that it needs, when the switch asks for the check;
// the menu's own texts all fit.
TEST_F(CommandLineFrontEnd, TextPosFlagReportsATextThatDoesNotFitItsRegion)
{
    for (const bool checked : {false, true}) {
        ASSERT_TRUE(start(checked ? "-nomovie -dev:nul -noterrain -text_pos_flag" : "-nomovie -dev:nul -noterrain")
                    && run_frames(3));
        EXPECT_EQ(test_reports(), 0u) << "the menu's texts fit";
        testing::internal::CaptureStderr();
        screens_set_text("gonetwork", "A NETWORK GAME WITH EVERY PLAYER THAT CAN BE FOUND");
        ASSERT_TRUE(run_frames(3));
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(test_reports(), checked ? 1u : 0u);
        EXPECT_EQ(report.find("does not fit in text_area of region:gonetwork") != std::string::npos, checked) << report;
    }
}
