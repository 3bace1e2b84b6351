// The editor camera's flight by the joystick's axes, or by the keypad.
#include <gtest/gtest.h>

#include "Source/Editor/EditorKeys.h"
#include "Source/Editor/EditorMode.h"

namespace {

constexpr float TURN = SHORT_PI<float> / 3.0f, ROLL = SHORT_PI<float> / 6.0f;  // radians a second at full deflection

struct sFlight {
    const char* what;
    float x, y, z, rz;
    bool reverse;
    Vec3 moved;      // in one second from the origin, looking along world z
    sAngles turned;  // likewise
};

class EditorView : public testing::Test {
protected:
    void SetUp() override { editor_mode.active = true; }
    void TearDown() override
    {
        editor_mode.active = false;
        editor_keys = {};
    }
};

}  // namespace

TEST_F(EditorView, TheAxesFlyTheCameraPastTheirDeadZone)
{
    const sFlight flights[] = {
        {"a throttle inside its dead zone", 0, 0, 0.1999f, 0, false, {}, {}},
        {"the throttle at the dead zone's edge", 0, 0, 0.2f, 0, false, {0, 0, 250 * 0.04f}, {}},
        {"full throttle, reversed", 0, 0, 1.0f, 0, true, {0, 0, -250}, {}},
        {"the throttle's square", 0, 0, 0.5f, 0, false, {0, 0, 62.5f}, {}},
        {"the stick forward pitches the nose down", 0, -0.5f, 0, 0, false, {}, {0.5f * TURN, 0, 0}},
        {"a twist turns the heading", 0, 0, 0, 0.5f, false, {}, {0, 0.5f * TURN, 0}},
        {"the stick right rolls left", 0.5f, 0, 0, 0, false, {}, {0, 0, -0.25f * TURN}},
    };
    for (const sFlight& flight : flights) {
        editor_keys.x = flight.x, editor_keys.y = flight.y, editor_keys.z = flight.z, editor_keys.rz = flight.rz;
        editor_keys.held.kreverse = flight.reverse;
        Vec3 position{};
        sAngles angles{};
        editor_move_view(position, angles, 1.0f);
        EXPECT_NEAR(position.z, flight.moved.z, 1e-3f) << flight.what;
        EXPECT_NEAR(angles.pitch, flight.turned.pitch, 1e-5f) << flight.what;
        EXPECT_NEAR(angles.yaw, flight.turned.yaw, 1e-5f) << flight.what;
        EXPECT_NEAR(angles.roll, flight.turned.roll, 1e-5f) << flight.what;
    }
}

TEST_F(EditorView, AHeadingPastHalfATurnWrapsRound)
{
    editor_keys.rz = 1.0f;
    Vec3 position{};
    sAngles angles{0, 3.1f, 0};
    editor_move_view(position, angles, 0.1f);
    EXPECT_NEAR(angles.yaw, 3.1f + 0.1f * TURN - SHORT_TWO_PI, 1e-5f);
}

TEST_F(EditorView, TheAxisValuesAreScaledAndTheThrottleRunsFromItsStop)
{
    editor_axis_changed(32767, 0);
    editor_axis_changed(-32767, 2);
    editor_axis_changed(32767, 2 + 3);
    EXPECT_FLOAT_EQ(editor_keys.x, 1.0f);
    EXPECT_FLOAT_EQ(editor_keys.z, 1.0f) << "pushed fully forward";
    EXPECT_FLOAT_EQ(editor_keys.rz, 1.0f);
}

TEST_F(EditorView, TheKeypadFliesTheAxesWhileAKeyIsHeldAndForAMomentAfterATap)
{
    constexpr float FRAME = 0.05f;
    enum : size_t { PITCH_DOWN, PITCH_UP, ROLL_LEFT, ROLL_RIGHT, TURN_LEFT, TURN_RIGHT, FORWARD, BACKWARD };
    struct sKeyFlight {
        const char* what;
        size_t key;
        int held_frames;  // 0 for a tap, down and up before the next frame
        bool shift;
        Vec3 moved;
        sAngles turned;
    };
    const sKeyFlight flights[] = {
        {"a tap of 6 turns for a moment", TURN_RIGHT, 0, false, {}, {0, EDITOR_TAP_SECONDS * TURN, 0}},
        {"4 held for a second", TURN_LEFT, 20, false, {}, {0, -TURN, 0}},
        {"8 as the stick forward", PITCH_DOWN, 20, false, {}, {TURN, 0, 0}},
        {"2 as the stick back", PITCH_UP, 20, false, {}, {-TURN, 0, 0}},
        {"9 as the stick right", ROLL_RIGHT, 20, false, {}, {0, 0, -ROLL}},
        {"7 as the stick left, tapped", ROLL_LEFT, 0, false, {}, {0, 0, EDITOR_TAP_SECONDS * ROLL}},
        {"+ at the keys' throttle", FORWARD, 20, false, {0, 0, 62.5f}, {}},
        {"+ with Shift at full throttle", FORWARD, 20, true, {0, 0, 250}, {}},
        {"- tapped, backwards", BACKWARD, 0, false, {0, 0, -62.5f * EDITOR_TAP_SECONDS}, {}},
    };
    for (const sKeyFlight& flight : flights) {
        editor_keys = {};
        editor_keys.held.lshift = flight.shift;
        Vec3 position{};
        sAngles angles{};
        editor_fly_key(flight.key, true);
        for (int frame = 0; frame < 40; ++frame) {
            if (frame == flight.held_frames)
                editor_fly_key(flight.key, false);
            editor_move_view(position, angles, FRAME);
        }
        EXPECT_NEAR(position.z, flight.moved.z, 1e-3f) << flight.what;
        EXPECT_NEAR(position.x, 0.0f, 1e-3f) << flight.what;
        EXPECT_NEAR(angles.pitch, flight.turned.pitch, 1e-5f) << flight.what;
        EXPECT_NEAR(angles.yaw, flight.turned.yaw, 1e-5f) << flight.what;
        EXPECT_NEAR(angles.roll, flight.turned.roll, 1e-5f) << flight.what;
    }
}

TEST_F(EditorView, KeypadFiveLevelsTheCameraAndKeepsItsHeading)
{
    Vec3 position{};
    sAngles angles{0.4f, 1.2f, -0.3f};
    editor_fly_key(EDITOR_FLY_KEYS, true);
    editor_fly_key(EDITOR_FLY_KEYS, false);
    editor_move_view(position, angles, 0.05f);
    EXPECT_EQ(angles.pitch, 0.0f);
    EXPECT_EQ(angles.roll, 0.0f);
    EXPECT_FLOAT_EQ(angles.yaw, 1.2f);
}

TEST_F(EditorView, TwoQuickTapsFlyTwiceAsFarAsOne)
{
    constexpr size_t TURN_RIGHT = 5;
    Vec3 position{};
    sAngles angles{};
    for (int tap = 0; tap < 2; ++tap) {
        editor_fly_key(TURN_RIGHT, true);
        editor_fly_key(TURN_RIGHT, false);
    }
    for (int frame = 0; frame < 20; ++frame)
        editor_move_view(position, angles, 0.05f);
    EXPECT_NEAR(angles.yaw, 2 * EDITOR_TAP_SECONDS * TURN, 1e-5f);
}

// A tap whose press and release fall in two frames flies as far as one within a frame, however long the frames: the
// frame in which the key went down had mostly gone by before it did.
TEST_F(EditorView, ATapFliesAsFarWhateverTheFramesLast)
{
    constexpr size_t TURN_RIGHT = 5;
    for (const float frame : {0.01f, 0.05f, 0.3f}) {
        editor_keys = {};
        Vec3 position{};
        sAngles angles{};
        editor_fly_key(TURN_RIGHT, true);
        editor_move_view(position, angles, frame);
        editor_fly_key(TURN_RIGHT, false);
        for (int step = 0; step < 30; ++step)
            editor_move_view(position, angles, frame);
        EXPECT_NEAR(angles.yaw, EDITOR_TAP_SECONDS * TURN, 1e-5f) << frame;
    }
}
