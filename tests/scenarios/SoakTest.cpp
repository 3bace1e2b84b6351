// Every shipped mission left to the autopilot for ten minutes, and the real program flying one.
#include <cmath>

#include <gmock/gmock.h>

#include "Source/App/GameState.h"
#include "Source/App/Reports.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/World/Mobile.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Game.h"
#include "tests/Support/Sandbox.h"

namespace {

struct sShippedMission {
    std::string_view name;
    std::string_view world;
    std::string_view area;
};

constexpr sShippedMission SHIPPED_MISSIONS[] = {
    {"first", "belworld", "bel"},   {"strike", "belworld", "bel"},  {"lift", "belworld", "bel"},
    {"battle", "belworld", "bel"},  {"bel_c01", "belworld", "bel"}, {"taj_c01", "tajworld", "taj"},
    {"taj_c02", "tajworld", "taj"}, {"taj_c03", "tajworld", "taj"},
};

constexpr double SOAK_SECONDS = 600;
constexpr double LONG_FRAME = 0.25;  // the simulation steps no further than this in one frame

std::string flight_options(const sShippedMission& mission)
{
    return fmt::format("-skipgui -nomovie -appstop -no_sound -dev:nul -world:{} -area:{} -mission:{}", mission.world,
                       mission.area, mission.name);
}

// The first name of what has lost its place or its speed to a NaN, or nothing.
std::string first_unsound_object()
{
    for (const Handle handle : world_db->actives.handles()) {
        const sWorld* object = world_object(handle);
        const Vec3 velocity = object ? object_velocity(*object) : Vec3{};
        const float sum = object ? object->position.x + object->position.y + object->position.z : 0;
        if (!std::isfinite(sum) || !std::isfinite(velocity.x + velocity.y + velocity.z))
            return std::string(object->name());
    }
    return "";
}

class Soak : public GameTest, public testing::WithParamInterface<sShippedMission> {};

}  // namespace

TEST_P(Soak, TenMinutesOnTheAutopilotRaiseNoReportAndNoNaN)
{
    ASSERT_TRUE(start(flight_options(GetParam())) && run_frames(2));
    ASSERT_TRUE(player_heli_object());
    tap(Key::E);
    ASSERT_TRUE(run_until([] { return player_heli_object()->engines.rotor_speed >= 1.0f; }, 60));
    tap(Key::U);
    ASSERT_TRUE(run_frames());
    EXPECT_EQ(get_autopilot_mode(), AutopilotMode::Autopilot);

    frame_time = LONG_FRAME;
    const float end = game_state.sim_time + static_cast<float>(SOAK_SECONDS);
    while (game_state.sim_time < end && run_seconds(10))
        ASSERT_EQ(first_unsound_object(), "") << "at " << game_state.sim_time << " s";
    EXPECT_GE(game_state.sim_time, end);
    EXPECT_EQ(app_error_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ShippedMissions, Soak, testing::ValuesIn(SHIPPED_MISSIONS),
                         [](const auto& row) { return std::string(row.param.name); });

// The program itself, as a player starts it: it flies until a grabbed frame shows that a hundred have gone by, and
// then ends cleanly on the signal that a window manager or a shell sends.
TEST(Program, FliesAShippedMissionAndEndsCleanly)
{
    const sCommandResult result =
        run_command("timeout -k 5 60 Quelm -worldlog -pjrecord:shot,100,102 " + flight_options(SHIPPED_MISSIONS[0])
                    + " & while [ ! -e shot00101.pcx ] && kill -0 $!; do sleep 0.05; done; kill -TERM $!; wait $!");
    EXPECT_EQ(result.exit_code, 0) << result.output;
    EXPECT_TRUE(user_file_exists("shot00101.pcx"));
    EXPECT_THAT(read_user_file("world.log"), testing::HasSubstr("Starting <first.mis> in <belworld.dat>"));
    EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("Error")));
}
