// The input map, between the devices and the game: inputs are bound to named actions, and actions call handlers.
#include "tests/SDK/Input/InputFixture.h"

TEST_F(InputTest, FlagsChooseWhichChangesCallAHandler)
{
    const std::pair<const char*, u32> handlers[] = {
        {"none", 0}, {"up", ON_RELEASE}, {"down", ON_PRESS}, {"both", ON_CHANGE}, {"held", WHILE_HELD}};
    for (const auto& [action, flags] : handlers)
        ASSERT_TRUE(iom_add_key_action(Key::A, action, flags, note));

    press(Key::A);
    EXPECT_EQ(frame(), "both=1 down=1");
    window_inject_event({.kind = EventKind::KeyDown, .key = Key::A, .repeat = true});
    EXPECT_EQ(frame(), "held=2");
    release(Key::A);
    EXPECT_EQ(frame(), "none=0 both=0 up=0");
    EXPECT_EQ(frame(), "");
}

TEST_F(InputTest, ModifiersChooseBetweenActionsButEveryReleaseFires)
{
    bind_key(Key::G, "plain", modifiers_up(MODIFIER_SHIFT));
    bind_key(Key::G, "shifted", modifiers_down(MODIFIER_SHIFT));
    iom_add_action_handler("plain", ON_CHANGE, note);
    iom_add_action_handler("shifted", ON_CHANGE, note);

    press(Key::G);
    press(Key::RightShift);
    EXPECT_EQ(frame(), "shifted=1");
    release(Key::G);
    EXPECT_EQ(frame(), "plain=0 shifted=0");
    // Shift, held since an earlier frame, let go after the key in the same slow frame, as a quick hand does.
    press(Key::G);
    release(Key::RightShift);
    EXPECT_EQ(frame(), "shifted=1");
    release(Key::G);
    frame();

    // A chord pressed and let go between two frames, as on a slow frame; and Shift let go before the key comes.
    press(Key::LeftShift);
    tap(Key::G);
    release(Key::LeftShift);
    EXPECT_EQ(frame(), "shifted=1 plain=0 shifted=0");
    press(Key::LeftShift);
    frame();
    release(Key::LeftShift);
    tap(Key::G);
    EXPECT_EQ(frame(), "plain=1 plain=0 shifted=0");
}

TEST_F(InputTest, AnActionIsDownWhileAnyOfItsKeysIs)
{
    i32 variable = 0;
    ASSERT_TRUE(iom_add_key_variable(Key::A, "fire", &variable));
    bind_key(Key::B, "FIRE");
    press(Key::A);
    tap(Key::B);
    frame();
    EXPECT_EQ(variable, 1);

    ASSERT_TRUE(iom_disable_action(ALL_ACTIONS, true));
    EXPECT_EQ(iom_get_action_value("fire"), std::nullopt);
    release(Key::A);
    frame();
    ASSERT_TRUE(iom_disable_action("fire", false));
    EXPECT_EQ(variable, 1);  // it was not told
    EXPECT_EQ(iom_get_action_value("fire"), 0);
    EXPECT_TRUE(iom_remove_action_handler("fire", &variable));
}

TEST_F(InputTest, HeldCallsFollowBindingsAndHandlersThatComeAndGo)
{
    bind_key(Key::A, "keeps the keyboard open");
    iom_add_action_handler("climb", WHILE_HELD, note);
    press(Key::A);
    frame();

    bind_key(Key::A, "climb");
    frame();
    EXPECT_EQ(frame(), "climb=2");
    ASSERT_TRUE(iom_unbind(FIRST_KEYBOARD, input_code(Key::A), "climb"));
    EXPECT_EQ(frame(), "");

    bind_key(Key::A, "climb");
    frame();
    ASSERT_TRUE(iom_remove_action_handler("climb", note));
    EXPECT_EQ(frame(), "");
}

// A slow frame may see a quick press come and go before the held calls begin, whether in its own events or in the
// frame after: the handler is still called once for it, as it would be for a press held a little longer.
TEST_F(InputTest, APressLetGoBeforeItsFirstHeldCallGetsOne)
{
    iom_add_key_action(Key::A, "fire", WHILE_HELD, note);
    tap(Key::A);
    EXPECT_EQ(frame(), "fire=2");
    EXPECT_EQ(frame(), "");

    press(Key::A);
    EXPECT_EQ(frame(), "");
    release(Key::A);
    EXPECT_EQ(frame(), "fire=2");
    EXPECT_EQ(frame(), "");

    press(Key::A);
    frame();
    EXPECT_EQ(frame(), "fire=2");
    release(Key::A);
    EXPECT_EQ(frame(), "") << "a press that has had its calls gets no more";
}

TEST_F(InputTest, RefusesWhatIsAbsentOrBusyAndLeavesNoDeviceOpen)
{
    const auto refusal = [](bool succeeded) { return succeeded ? 0 : engine_last_error; };
    EXPECT_EQ(refusal(iom_bind(FIRST_JOYSTICK, INPUT_AXIS_X, "a")), IOM_ERR_NO_DEVICE);
    EXPECT_EQ(refusal(iom_bind(FIRST_KEYBOARD, input_code(InputKind::Button, 222), "a")), IOM_ERR_REFUSED);
    EXPECT_EQ(refusal(iom_unbind(FIRST_KEYBOARD, input_code(Key::A), "a")), IOM_ERR_NOT_FOUND);
    EXPECT_EQ(refusal(iom_remove_action_handler("a", note)), IOM_ERR_NOT_FOUND);
    ASSERT_TRUE(iom_playback(true));
    EXPECT_EQ(refusal(iom_record(true)), ERR_NO_RESULT);
    EXPECT_EQ(refusal(iom_add_key_action(Key::A, "a", 0, note)), IOM_ERR_REFUSED);
    ASSERT_TRUE(iom_playback(false));
    EXPECT_FALSE(iom_get_device(FIRST_KEYBOARD));

    iom_add_key_action(Key::A, "a", ON_PRESS, [](const sInputEvent&, Word) {
        calls = iom_unbind(FIRST_KEYBOARD, input_code(Key::A), "a") ? "unbound" : "refused";
    });
    frame();
    press(Key::A);
    EXPECT_EQ(frame(), "refused");
}

TEST_F(InputTest, AHookSeesBoundAndUnboundKeysButNoPressOfLeftAlt)
{
    ASSERT_TRUE(iom_set_device_hook(FIRST_KEYBOARD, note));
    bind_key(Key::A, "bound");
    iom_disable_action("bound", true);
    for (const Key key : {Key::A, Key::LeftAlt, Key::RightAlt, static_cast<Key>(222)})
        press(key);
    EXPECT_EQ(frame(), "bound=1 100b8=1");
}

TEST_F(InputTest, LosesNoChangeInABusyFrameAndNoKeySticksAfterAFlood)
{
    static int presses;
    iom_add_key_action(Key::A, "a", ON_PRESS, [](const sInputEvent&, Word) { ++presses; });
    for (int i = 0; i < 100; ++i)
        tap(Key::A);
    frame();
    EXPECT_EQ(presses, 100);

    press(Key::A);
    for (int i = 0; i < 1000; ++i)
        tap(Key::B);
    release(Key::A);
    frame();
    EXPECT_EQ(iom_get_action_value("a"), 0);
}

TEST_F(InputTest, AKeyLetGoWhileTheFocusIsAwayIsReleasedWhenItReturns)
{
    iom_add_key_action(Key::A, "a", ON_CHANGE, note);
    press(Key::A);
    EXPECT_EQ(frame(), "a=1");
    window_inject_event({EventKind::FocusLost});
    EXPECT_EQ(frame(), "");
    window_inject_event({EventKind::FocusGained});
    EXPECT_EQ(frame(), "a=0");
}

class JoystickTest : public InputTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(iom_add_joystick_action(0, INPUT_AXIS_X, "roll", 0, note));
        ASSERT_TRUE(iom_add_joystick_action(0, INPUT_AXIS_Z, "throttle", 0, note));
        ASSERT_TRUE(iom_add_joystick_action(0, input_code(InputKind::Button, 7), "fire", ON_CHANGE, note));
        ASSERT_TRUE(iom_add_joystick_action(0, input_code(InputKind::Hat, 0), "view", 0, note));
        frame();
    }

    std::optional<VirtualJoystick> stick{std::in_place};
};

TEST_F(JoystickTest, AxesButtonsAndHatArrive)
{
    stick->set_axis(0, -32768);
    stick->set_button(7, true);
    stick->set_hat(0, VirtualJoystick::UP);
    EXPECT_EQ(frame(), "roll=-32768 fire=1 view=0");
    stick->set_hat(0, VirtualJoystick::DOWN | VirtualJoystick::LEFT);
    EXPECT_EQ(frame(), "view=22500");
    stick->set_hat(0, 0);
    EXPECT_EQ(frame(), "view=-1");
    EXPECT_EQ(iom_get_action_value("roll"), -32768);

    EXPECT_FALSE(iom_bind(FIRST_JOYSTICK, input_code(InputKind::Button, 8), "absent"));
    EXPECT_EQ(engine_last_error, IOM_ERR_REFUSED);
}

// As after a dialog, which takes the events while the map does not listen.
TEST_F(JoystickTest, AfterAResynchroniseTheLeversStandWhereTheyWereMovedAndNoPressIsSeenAgain)
{
    stick->set_button(7, true);
    EXPECT_EQ(frame(), "fire=1");
    stick->set_axis(2, 30000);
    app_pump_messages();
    stick->set_button(7, false);
    app_pump_messages();
    stick->set_button(7, true);
    app_pump_messages();
    iom_resynchronise();
    EXPECT_EQ(frame(), "throttle=30000");
    EXPECT_EQ(iom_get_action_value("throttle"), 30000);
}

TEST_F(JoystickTest, PulledOutItLetsGoOfAllButTheThrottleAndResumesWhenPluggedIn)
{
    stick->set_axis(0, 20000);
    stick->set_axis(2, 30000);
    stick->set_button(7, true);
    frame();

    stick.reset();
    EXPECT_EQ(frame(), "fire=0 roll=0");
    const Ref<sDInput> input = dinput_create();
    input->check_devices();
    EXPECT_TRUE(input->changed);
    EXPECT_EQ(input->enumerate_devices(DeviceType::Any).size(), 2u);

    stick.emplace();
    frame();
    stick->set_button(7, true);
    EXPECT_EQ(frame(), "fire=1");
}
