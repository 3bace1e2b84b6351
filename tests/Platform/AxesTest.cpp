// The names of a joystick's and a gamepad's axes, and which of them steers.
#include <gtest/gtest.h>

#include "Platform/Input/Axes.h"

TEST(JoystickAxes, AreNamedForWhatTheyAre)
{
    constexpr u64 X_Y = 0x03, Z = 0x04, TWIST = 0x20, THROTTLE = 0x40, HAT = 0x30000;
    EXPECT_EQ(name_axes(4, X_Y | TWIST | THROTTLE | HAT),
              (AxisCodes{INPUT_AXIS_X, INPUT_AXIS_Y, INPUT_AXIS_RZ, INPUT_AXIS_Z}));
    EXPECT_EQ(name_axes(4, X_Y | Z | THROTTLE),
              (AxisCodes{INPUT_AXIS_X, INPUT_AXIS_Y, INPUT_AXIS_Z, INPUT_AXIS_SLIDER0}));
    EXPECT_EQ(name_axes(9, 0), (AxisCodes{0, 1, 2, 3, 4, 5, 6, 7, std::nullopt}));
}

TEST(JoystickAxes, AGamepadHasNoThrottleAndSteersWithItsSecondStick)
{
    EXPECT_EQ(as_gamepad_axes(name_axes(6, 0)), (AxisCodes{INPUT_AXIS_X, INPUT_AXIS_Y, INPUT_AXIS_SLIDER0,
                                                           INPUT_AXIS_RZ, INPUT_AXIS_RY, INPUT_AXIS_SLIDER1}));
    EXPECT_EQ(as_gamepad_axes({INPUT_AXIS_X, INPUT_AXIS_Y, INPUT_AXIS_Z, INPUT_AXIS_RZ}),
              (AxisCodes{INPUT_AXIS_X, INPUT_AXIS_Y, INPUT_AXIS_RZ, INPUT_AXIS_RY}));
}
