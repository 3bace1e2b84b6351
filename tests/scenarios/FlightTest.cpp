// The mission "first", flown from the keyboard through the shipped input map.
#include <bit>

#include "Source/App/Mission.h"
#include "Source/Cockpit/Instruments.h"
#include "tests/Support/Game.h"
#include "tests/Support/KeyboardPilot.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"

namespace {

constexpr float CIRCUIT_HEIGHT = 40.0f;

class Flight : public GameTest {
protected:
    static sHelis& heli() { return *player_heli_object(); }
    static float height() { return heli().position.y - heli().ground_height; }

    static std::array<u32, 3> position_bits() { return std::bit_cast<std::array<u32, 3>>(heli().position); }

    // The short view saves most of the time that a frame takes.
    void start_engines(const std::string& options = "")
    {
        ASSERT_TRUE(start("-skipgui -dev:nul -no_sound -farclip:50 " + options) && run_frames(2));
        ASSERT_TRUE(player_heli_object());
        pad = heli().position;
        tap(Key::E);
        ASSERT_TRUE(run_until([] { return heli().engines.rotor_speed >= 1.0f; }, 60));
    }

    // False when it takes too long, or the helicopter comes to grief.
    bool fly(const Vec3& place, float wanted_height, const auto& arrived)
    {
        const float deadline = game_state.sim_time + 90;
        while (!arrived() && game_state.sim_time < deadline && heli().is_alive() && std::isfinite(height())) {
            pilot.steer(place, wanted_height);
            run_seconds(KeyboardPilot::LOOK_INTERVAL);
        }
        return arrived() && heli().is_alive();
    }

    bool fly_to(const Vec3& place, float within)
    {
        return fly(place, CIRCUIT_HEIGHT, [&] { return flat_distance(heli().position, place) < within; });
    }

    void fly_circuit()
    {
        ASSERT_TRUE(fly(pad, CIRCUIT_HEIGHT, [] { return height() > 20; }));
        for (const Vec3& corner : {Vec3{0, 0, 300}, Vec3{300, 0, 300}, Vec3{300, 0, 0}})
            ASSERT_TRUE(fly_to(pad + corner, 100));
        ASSERT_TRUE(fly_to(pad, 10)) << flat_distance(heli().position, pad) << " m away, at " << height() << " m";
    }

    void land()
    {
        ASSERT_TRUE(fly(pad, -2, [&] { return heli().position.y < pad.y + 0.5f; }));
        pilot.let_go();
        press(Key::S);
        run_seconds(5);
    }

    KeyboardPilot pilot;
    Vec3 pad;
};

class FlightAtRate : public Flight, public testing::WithParamInterface<int> {};

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The world log follows it: the engines, the lift, each flying height climbed through once, and the landing.
void expect_flight_traced(const std::string& log)
{
    size_t at = 0;
    for (const char* step : {"The player's engines start", "The player's engines run",
                             "The player's helicopter leaves the ground", "climbs through 5 m", "climbs through 10 m",
                             "climbs through 20 m", "The player's helicopter is on the ground"}) {
        at = log.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << " in\n" << log;
    }
    EXPECT_EQ(log.rfind("The player's helicopter"), log.rfind("The player's helicopter is on the ground"))
        << "it ends on the ground";
    for (const char* height : {"climbs through 5 m", "climbs through 10 m", "climbs through 20 m"})
        EXPECT_EQ(occurrences(log, height), 1u) << height;
}

TEST_P(FlightAtRate, StartsLiftsFliesACircuitAndLandsOnThePad)
{
    frame_time = 1.0 / GetParam();
    ASSERT_NO_FATAL_FAILURE(start_engines("-worldlog"));
    EXPECT_LT(flat_distance(heli().position, pad), 0.5f);
    ASSERT_NO_FATAL_FAILURE(fly_circuit());
    ASSERT_NO_FATAL_FAILURE(land());

    EXPECT_TRUE(heli().is_alive());
    EXPECT_EQ(heli().fitness, Fitness{});
    EXPECT_LT(flat_distance(heli().position, pad), 10.0f);
    const Vec3 landed = heli().position;
    run_seconds(5);
    EXPECT_LT(vec3_length(heli().position - landed), 0.2f);
    EXPECT_EQ(test_reports(), 0u);
    expect_flight_traced(read_user_file("world.log"));
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, FlightAtRate, testing::Values(30, 200), testing::PrintToStringParamName());

TEST_F(Flight, PFreezesItInTheAirUntilItIsPressedAgain)
{
    ASSERT_NO_FATAL_FAILURE(start_engines());
    ASSERT_TRUE(fly(pad, CIRCUIT_HEIGHT, [] { return height() > 10; }));
    tap(Key::P);
    run_frames();
    const auto frozen = std::tuple(position_bits(), game_state.sim_time, heli().fuel);
    run_seconds(2);
    EXPECT_EQ(std::tuple(position_bits(), game_state.sim_time, heli().fuel), frozen);

    tap(Key::P);
    run_frames(2);
    EXPECT_NE(position_bits(), std::get<0>(frozen));
}

TEST_F(Flight, TwoRecordedMinutesPlayBackBitForBitAndThePlayerCanTakeOver)
{
    ASSERT_NO_FATAL_FAILURE(start_engines("-record:circuit"));
    ASSERT_NO_FATAL_FAILURE(fly_circuit());
    const float end = std::max(game_state.sim_time, 120.0f) + 5;
    ASSERT_TRUE(fly(pad + Vec3{-900, 0, 0}, CIRCUIT_HEIGHT, [&] { return game_state.sim_time > end; }));
    const auto recorded = std::pair(game_state.sim_time, position_bits());
    pilot.let_go();
    run_seconds(1);
    game_tidy_mission();

    // At another pace, and with a hand on the flight keys.
    frame_time = 1.0 / 70;
    game_settings.replay_request = ReplayState::Playing;
    ASSERT_TRUE(game_start_mission(game_settings.world_file, game_settings.mission_file, Area::Bel) && run_frames());
    press(Key::S);
    ASSERT_TRUE(run_until([&] { return game_state.sim_time >= recorded.first; }, 200));
    EXPECT_EQ(std::pair(game_state.sim_time, position_bits()), recorded);

    tap(Key::Enter);
    run_seconds(3);
    EXPECT_EQ(replay_state(), ReplayState::Idle);
    EXPECT_GT(game_state.sim_time, recorded.first + 2);
    tap(Key::E);
    run_frames();
    EXPECT_EQ(heli().engines.state, EngineState::Stopping);
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace

// The way up that the README gives: hold the collective until the torque reads 90 %, and let go.
TEST_F(Flight, TheReadmesClimbAndAHoverStayUnderTheTorqueLimitAndOnlyTheLeversLastTenthPassesIt)
{
    struct sSpell {
        float greatest_torque = 0, climb = 0;
        bool lamp = false;
    };
    const auto watch = [this](double seconds, const auto& each) {
        sSpell spell;
        const Vec3 from = heli().position;
        for (double end = game_state.sim_time + seconds; game_state.sim_time < end;) {
            each();
            run_seconds(KeyboardPilot::LOOK_INTERVAL);
            spell.greatest_torque = std::max(spell.greatest_torque, heli().engines.torque);
            spell.lamp |= (cockpit_instrument_state()->lamps >> static_cast<u32>(Lamp::OverTorque)) & 1;
        }
        spell.climb = static_cast<float>((heli().position.y - from.y) / seconds);
        return spell;
    };
    ASSERT_NO_FATAL_FAILURE(start_engines());
    press(Key::W);
    ASSERT_TRUE(run_until([] { return heli().engines.torque >= 90.0f; }, 5));
    release(Key::W);
    const sSpell climb = watch(8, [] {});
    EXPECT_GT(height(), 20.0f);
    EXPECT_GT(climb.climb, 3.0f);
    EXPECT_LT(climb.greatest_torque, 95.0f);
    EXPECT_FALSE(climb.lamp);

    const float level = heli().position.y;
    const sSpell hover = watch(15, [&] { pilot.steer(heli().position, level - heli().ground_height); });
    EXPECT_LT(hover.greatest_torque, 90.0f) << "in still air";
    EXPECT_FALSE(hover.lamp);

    pilot.let_go();
    press(Key::W);
    const sSpell full = watch(4, [] {});
    EXPECT_GT(full.greatest_torque, 110.0f);
    EXPECT_LE(full.greatest_torque, 120.0f);
    EXPECT_TRUE(full.lamp);
    EXPECT_LT(full.climb, climb.climb * 1.6f) << "little more climb for it";
}

// On the autopilot, along a combat mission's route, the torque reads what holds the helicopter up, not the keys' lever
// left down on the pad, and the keys take over at about the same reading.
TEST_F(Flight, TheAutopilotsTorqueIsTheOneThatTheKeysTakeOver)
{
    ASSERT_NO_FATAL_FAILURE(start_engines("-area:taj -world:tajworld -mission:taj_c01"));
    tap(Key::U);
    ASSERT_TRUE(run_until([] { return height() > 20.0f && vec3_length(heli().velocity) > 20.0f; }, 60));
    ASSERT_TRUE(run_seconds(5));
    const float flying = heli().engines.torque;
    EXPECT_GT(flying, 50.0f);
    EXPECT_LT(flying, 100.0f);
    tap(Key::U);
    ASSERT_TRUE(run_seconds(0.5));
    EXPECT_NEAR(heli().engines.torque, flying, 10.0f);
    EXPECT_EQ(test_reports(), 0u);
}
