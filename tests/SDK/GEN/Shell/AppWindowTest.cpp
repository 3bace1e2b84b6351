// The application's window as the game's modes size it.
#include <gmock/gmock.h>

#include "Platform/Window.h"
#include "SDK/GEN/Shell/AppWindow.h"

namespace {

class AppWindow : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app_window_create("test", nullptr)); }
    void TearDown() override { app_window_destroy(); }
};

}  // namespace

// A window that the player has sized keeps that size when a flight at another resolution begins or ends; one that he
// has left alone follows the modes.
TEST_F(AppWindow, FollowsTheModesUntilThePlayerSizesIt)
{
    const sSize menus = window_size();
    app_window_set_client_size(800, 600);
    EXPECT_EQ(window_size(), (sSize{800, 600}));
    app_window_set_client_size(menus.width, menus.height);
    EXPECT_EQ(window_size(), menus);

    window_set_size({1000, 700});  // the player drags its corner, past the game
    for (const sSize mode : {sSize{800, 600}, menus, sSize{1024, 768}}) {
        app_window_set_client_size(mode.width, mode.height);
        EXPECT_EQ(window_size(), (sSize{1000, 700}));
        EXPECT_EQ(window_picture_size(), mode) << "the picture is the mode's, shown in the window";
    }
}
