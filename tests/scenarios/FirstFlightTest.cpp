// The mission "first", flown from the keyboard.
#include <map>

#include "Source/App/Mission.h"
#include "Source/App/Reports.h"
#include "Source/Controls/ControlWords.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/World/Geometry.h"
#include "tests/Support/Game.h"

namespace {

class FirstFlight : public GameTest {
protected:
    static sVorlak& heli() { return *vorlak_object(player_heli); }

    bool begin(const std::string& options) { return start_flight("", "-mission:first -dev:nul -nosound " + options); }

    void hold(Key key, bool down)
    {
        if (std::exchange(held_[key], down) != down)
            down ? press(key) : release(key);
    }

    void hold_for(Key key, double seconds)
    {
        hold(key, true);
        run_seconds(seconds);
        hold(key, false);
    }

    void steer(Key more, Key less, float error, float tolerance)
    {
        hold(more, error > tolerance);
        hold(less, error < -tolerance);
    }

    // As a newcomer would, with keys that are either up or down: the pedals point the nose, and the stick sets the speed.
    bool fly_to(const Vec3& goal, float height, const auto& arrived)
    {
        return run_until(
            [&] {
                const Vec3 way = goal - heli().position;
                const Vec3 velocity = vec3_mul_mat3_transposed(heli().velocity, heli().matrix.rotation);
                const float distance = flat_distance(way, {});
                const float turn = distance > 15 ? wrap_angle(heading_of(way) - heli().angles.yaw) : 0;
                const float speed = distance > 15 && std::abs(turn) < 1 ? std::clamp(distance / 6, 6.0f, 45.0f) : 0;
                const float climb = std::clamp((height - heli().height()) / 3, -2.0f, 3.0f);
                const float lever = std::clamp(0.65f + 0.08f * (climb - heli().velocity.y), 0.3f, 0.95f);
                steer(Key::D, Key::A, turn, 0.15f);
                steer(Key::Up, Key::Down, speed - velocity.z, 3);
                steer(Key::Right, Key::Left, turn * velocity.z - velocity.x, 4);
                steer(Key::W, Key::S, lever - (0.5f - input_collective), 0.03f);
                return arrived() || !vec3_is_finite(heli().position);
            },
            60);
    }

    void start_engines()
    {
        tap(Key::E);
        ASSERT_TRUE(run_until([] { return heli().engines_running(); }, 10));
    }

    void fly_a_circuit()
    {
        const Vec3 pad = heli().position;
        start_engines();
        ASSERT_TRUE(fly_to(pad, 30, [] { return heli().height() > 20; }));
        float top_speed = 0;
        for (const Vec3& corner : {pad + Vec3{0, 0, 500}, pad + Vec3{400, 0, 400}}) {
            ASSERT_TRUE(fly_to(corner, 40, [&] {
                top_speed = std::max(top_speed, heli().horizontal_speed);
                return flat_distance(heli().position, corner) < 120;
            }));
        }
        EXPECT_GT(top_speed, 35);
        ASSERT_TRUE(fly_to(pad, 20, [&] { return flat_distance(heli().position, pad) < 15; }));
        ASSERT_TRUE(fly_to(pad, -6, [] { return heli().flight_model.contact_count > 0; }));
        for (auto& [key, down] : held_)
            hold(key, false);
        hold_for(Key::S, 3);

        EXPECT_LT(flat_distance(heli().position, pad), 20);
        EXPECT_NEAR(heli().height(), 0, 0.1f);
        EXPECT_FALSE(obj_send(heli(), Check_Damage, ~0u, ~0u, DamageLevel::Light));
        EXPECT_EQ(app_error_count(), 0u);
    }

private:
    std::map<Key, bool> held_;
};

TEST_F(FirstFlight, ACircuitAt30FramesASecond)
{
    ASSERT_TRUE(begin("-noterrain"));
    fly_a_circuit();
}

TEST_F(FirstFlight, ACircuitAt200FramesASecond)
{
    frame_time = 1.0 / 200;
    ASSERT_TRUE(begin("-noterrain"));
    fly_a_circuit();
}

TEST_F(FirstFlight, APauseFreezesItInTheAir)
{
    ASSERT_TRUE(begin("-noterrain"));
    start_engines();
    hold_for(Key::W, 3);
    tap(Key::P);
    run_frames();
    const Mat34 frozen = heli().matrix;
    hold_for(Key::Up, 1);
    EXPECT_EQ(heli().matrix, frozen);
    tap(Key::P);
    run_seconds(1);
    EXPECT_GT(heli().position.y, frozen.position.y + 1);
}

TEST_F(FirstFlight, TwoRecordedMinutesOverTheValleyPlayBackBitForBit)
{
    frame_time = 0.2;
    ASSERT_TRUE(begin("-record:flight"));
    const Vec3 pad = heli().position;
    start_engines();
    hold_for(Key::W, 1.8);
    for (int leg = 0; game_state.sim_time < 120; ++leg)
        hold_for(std::array{Key::Up, Key::Right, Key::D, Key::Down, Key::Left}[leg % 5], 3);
    const Mat34 end = heli().matrix;
    const float duration = game_state.sim_time;
    EXPECT_TRUE(heli().is_alive());
    EXPECT_GT(flat_distance(end.position, pad), 50);
    run_frames(2);
    game_tidy_mission();

    game_settings.replay_request = ReplayState::Playing;
    frame_time = 0.05;
    ASSERT_TRUE(game_start_mission("test.dat", "first.mis", Area::Bel));
    ASSERT_TRUE(run_until([&] { return game_state.sim_time >= duration; }, 130));
    EXPECT_EQ(heli().matrix, end);
}

}  // namespace
