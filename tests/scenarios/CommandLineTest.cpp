// The game's switches, each by what it changes in a flight. Those with a test of their own are in the tests of what
// they change.
#include "Source/Cockpit/Mfd.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/View/Camera.h"
#include "Source/View/SceneLights.h"
#include "tests/Support/Game.h"

namespace {

class CommandLine;

struct sSwitch {
    const char* option;
    bool (*holds)(CommandLine& test);  // what the switch makes true, and false when it is left out
};

class CommandLine : public GameTest, public testing::WithParamInterface<std::tuple<sSwitch, bool>> {
public:
    using GameTest::run_seconds;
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

constexpr sSwitch SWITCHES[] = {
    {"-ir", [](CommandLine&) { return infrared_view; }},
    {"-optics", [](CommandLine&) { return mfd_get_page(2)->page == MFD_PAGE_OPTICS; }},
    {"-noupdate", rotor_stands},
};

TEST_P(CommandLine, ASwitchChangesTheFlightOnlyWhenItIsGiven)
{
    const auto& [row, given] = GetParam();
    ASSERT_TRUE(
        start_flight("", std::string("-noterrain -dev:nul -no_sound -mission:first ") + (given ? row.option : "")));
    EXPECT_EQ(row.holds(*this), given) << row.option;
}

INSTANTIATE_TEST_SUITE_P(Switches, CommandLine, testing::Combine(testing::ValuesIn(SWITCHES), testing::Bool()),
                         [](const auto& instance) {
                             return std::string(std::get<0>(instance.param).option + 1)
                                    + (std::get<1>(instance.param) ? "Given" : "LeftOut");
                         });

}  // namespace
