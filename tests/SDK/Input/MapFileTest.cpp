// Input map files: loaded with or without their joystick, chosen by its identity, and refused when damaged.
#include "SDK/GEN/Base/Bytes.h"
#include "tests/SDK/Input/InputFixture.h"
#include "tests/Support/Tokens.h"

namespace {

bool apply_text(std::string_view text, MapMode mode)
{
    write_token_text("iom/game.iom", text, 'i', '0');
    return iom_load_file("iom\\", "game.iom", mode);
}

bool write_joystick_map(u32 form, const sDeviceIdentity& identity)
{
    ByteWriter sguid;
    sguid.write<u8>(18);
    sguid.write<u8>(0);
    sguid.append(std::as_bytes(std::span(identity.guid)));
    const InputCode trigger = input_code(InputKind::Button, 0);
    return write_token_file("stick.iom", form, 'i', '0', [&](sTokenFile& file) {
        return write_block(file, TK_io_dev, [&] {
            return write_values(file, DeviceType::Joystick, 0u)
                   && write_block(file, TK_sguid, [&] { return file.write_bindata(sguid.bytes()); })
                   && write_item(file, TK_io_map, as_hex(trigger), "fire", 0u);
        });
    });
}

}  // namespace

TEST_F(InputTest, AMapLoadsAndUnloadsWithoutItsJoystick)
{
    constexpr std::string_view MAP = R"(
        io_dev ( 0 0 io_map ( 00000000 roll 0 ) )
        io_dev ( 1 0 io_map ( 00010022 gear 2056 ) io_map ( 000100ff absent 0 ) )
        io_dev ( 2 0 io_map ( 00000002 zoom 0 ) ))";
    ASSERT_TRUE(apply_text(MAP, MapMode::Bind));
    press(Key::LeftShift);
    press(Key::G);
    window_inject_event({.kind = EventKind::MouseWheel, .dy = -1});
    frame();
    EXPECT_EQ(iom_get_action_value("gear"), 1);
    EXPECT_EQ(iom_get_action_value("zoom"), -WHEEL_NOTCH);

    ASSERT_TRUE(apply_text(MAP, MapMode::Unbind));
    EXPECT_FALSE(iom_get_device(FIRST_KEYBOARD) || iom_get_device(FIRST_MOUSE));
}

TEST_F(InputTest, AMapsIdentityChoosesBetweenJoysticks)
{
    VirtualJoystick first, second;
    iom_add_action_handler("fire", ON_PRESS, note);
    const auto answers = [](VirtualJoystick& stick) {
        stick.set_button(0, true);
        const bool fired = frame() == "fire=1";
        stick.set_button(0, false);
        frame();
        return fired;
    };

    for (const u32 form : {SFT_WRITE_TEXT, SFT_WRITE_BINARY}) {
        ASSERT_TRUE(write_joystick_map(form, controllers_attached(DeviceType::Joystick).at(1)));
        ASSERT_TRUE(iom_load_file("", "stick.iom", MapMode::Bind));
        EXPECT_TRUE(answers(second) && !answers(first));
        ASSERT_TRUE(iom_load_file("", "stick.iom", MapMode::Unbind));
    }
    ASSERT_TRUE(write_joystick_map(SFT_WRITE_BINARY, {}) && iom_load_file("", "stick.iom", MapMode::Bind));
    EXPECT_TRUE(answers(first) && !answers(second));
}

TEST_F(InputTest, ADamagedMapIsRefused)
{
    for (const char* text : {"io_dev ( 1 )", "io_dev ( 1 0 io_map ( 00010022 gear ) )", "io_dev ( 1 0 sguid ( 00 ) )",
                             "io_dev ( 1 0 sguid ( 41 ) )", "io_dev ( 1 0 io_dev ( ) )", "io_dev ( 1 0 io_map ( 0001"})
        EXPECT_FALSE(apply_text(text, MapMode::Bind)) << text;

    bind_key(Key::A, "other");
    EXPECT_FALSE(apply_text("io_dev ( 1 0 io_map ( 00010022 gear 0 ) )", MapMode::Unbind));
    EXPECT_EQ(engine_last_error, IOM_ERR_NOT_FOUND);
}

TEST_F(InputTest, AMapSaysWhichActionsItBound)
{
    write_token_text("iom/game.iom", "io_dev ( 1 0 io_map ( 00010022 gear 0 ) io_map ( 00010021 flaps 0 ) )", 'i', '0');
    std::vector<std::string> actions;
    ASSERT_TRUE(iom_load_file("iom\\", "game.iom", MapMode::Bind, &actions));
    EXPECT_THAT(actions, testing::ElementsAre("gear", "flaps"));

    write_token_text("iom/game.iom", "io_dev ( 1 0 io_map ( 00010022 gear 0 ) io_map ( 0001", 'i', '0');
    actions.clear();
    EXPECT_FALSE(iom_load_file("iom\\", "game.iom", MapMode::Unbind, &actions)) << "cut short";
    EXPECT_THAT(actions, testing::ElementsAre("gear"));
}
