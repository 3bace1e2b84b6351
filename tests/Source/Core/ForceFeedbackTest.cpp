// The forces on the joystick during a mission.
#include <gtest/gtest.h>

#include "SDK/GEN/Maths/Scalar.h"
#include "Source/Core/ForceFeedback.h"

namespace {

using Calls = std::vector<std::string>;

// What the test can see of the stand-in joystick, and do to it.
struct sBench {
    Calls calls;
    bool plugged_in = true;
    int plugging = 0;  // a device that was opened at an earlier one is lost
    int refusals = 0;
};

class StandInJoystick : public HapticDevice {
public:
    explicit StandInJoystick(sBench& bench) : bench_(bench) {}

    bool attached() const override { return bench_.plugging == plugging_; }

    std::optional<HapticId> create(const sHapticEffect& effect) override
    {
        if (!accept("create", effect))
            return std::nullopt;
        effects_.push_back(effect);
        return effects_.size() - 1;
    }

    bool change(HapticId id, const sHapticEffect& effect) override
    {
        return accept("change", effect) && (effects_.at(id) = effect, true);
    }

    bool start(HapticId id) override { return attached() && accept("start", effects_.at(id)); }

private:
    bool accept(std::string_view verb, const sHapticEffect& effect)
    {
        constexpr std::string_view KINDS[] = {"spring", "damper", "push", "jolt"};
        if (!attached() || (bench_.refusals > 0 && bench_.refusals--))
            return false;
        bench_.calls.push_back(
            fmt::format("{} {} {} {}", verb, KINDS[static_cast<int>(effect.kind)], effect.strength, effect.direction));
        return true;
    }

    sBench& bench_;
    int plugging_ = bench_.plugging;
    std::vector<sHapticEffect> effects_;
};

class ForceFeedback : public testing::Test, public sBench {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            ff_mission_start([this] { return plugged_in ? std::make_unique<StandInJoystick>(*this) : nullptr; }));
        ASSERT_EQ(sent(), (Calls{"create spring 0 0", "start spring 0 0", "create damper 0 0", "start damper 0 0",
                                 "create push 0 18000", "start push 0 18000"}));
    }
    ~ForceFeedback() override { ff_tidy(); }

    Calls sent() { return std::exchange(calls, {}); }
};

TEST_F(ForceFeedback, SendsOnlyChangesUntilItIsReactivated)
{
    ff_set_spring(7500, 3000, 900, -PI);
    ff_set_spring(7500, 3000, 900, -PI);
    ff_set_spring(7500, 3000, 900, 1.5f * PI);
    EXPECT_EQ(sent(),
              (Calls{"change spring 3000 0", "change damper 7500 0", "change push 900 0", "change push 900 9000"}));

    ff_reactivate();
    EXPECT_EQ(sent(),
              (Calls{"start spring 3000 0", "start damper 7500 0", "change push 900 9000", "start push 900 9000"}));
}

TEST_F(ForceFeedback, EachGunRestartsItsOwnJolt)
{
    ff_fire_gun(0);
    ff_fire_gun(0);
    ff_fire_gun_2(0);
    EXPECT_EQ(sent(), (Calls{"create jolt 7000 18000", "start jolt 7000 18000", "start jolt 7000 18000",
                             "create jolt 10000 18000", "start jolt 10000 18000"}));
}

TEST_F(ForceFeedback, ARefusedChangeIsTriedOnceMoreAndThenAtTheNextCall)
{
    refusals = 3;
    ff_set_spring(0, 500, 0, 0);
    EXPECT_EQ(sent(), Calls{});
    ff_set_spring(0, 500, 0, 0);
    EXPECT_EQ(sent(), Calls{"change spring 500 0"});
}

TEST_F(ForceFeedback, ALostJoystickIsOpenedAgainOrLeftAlone)
{
    ++plugging;
    ff_set_spring(0, 500, 0, 0);
    EXPECT_EQ(sent(), (Calls{"create spring 500 0", "start spring 500 0", "create damper 0 0", "start damper 0 0",
                             "create push 0 18000", "start push 0 18000"}));

    ++plugging;
    plugged_in = false;
    ff_set_spring(1, 2, 3, 0);
    ff_fire_gun(0);
    EXPECT_EQ(sent(), Calls{});
}

TEST_F(ForceFeedback, NothingReachesTheJoystickAfterTheMission)
{
    ff_enabled = true;
    ff_tidy();
    ff_reactivate();
    ff_set_spring(1, 2, 3, 0);
    EXPECT_FALSE(ff_enabled);
    EXPECT_EQ(sent(), Calls{});
}

}  // namespace
