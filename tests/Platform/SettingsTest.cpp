// The installation's settings: lines of "Name = number" in settings.ini, in the user's folder.
#include <gtest/gtest.h>

#include "Platform/Settings.h"
#include "tests/Support/Sandbox.h"

TEST(Settings, ReadsNumbersAndIgnoresCaseAndSpaces)
{
    EXPECT_EQ(settings_read("Language"), std::nullopt);

    write_user_file("settings.ini", "; mine\r\n language=3\r\nInstall Type = full\nVideo Resolution = 1");
    EXPECT_EQ(settings_read("Language"), 3u);
    EXPECT_EQ(settings_read("Install Type"), std::nullopt);
}
