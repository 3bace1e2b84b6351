#include <gtest/gtest.h>

#include "Platform/Settings.h"
#include "tests/Support/Sandbox.h"

TEST(Settings, ReadsNumbersAndChangesOneLine)
{
    EXPECT_EQ(settings_read("Language"), std::nullopt);

    write_user_file("settings.ini", "; mine\r\n language=3\r\nInstall Type = full\nVideo Resolution = 1");
    EXPECT_EQ(settings_read("Language"), 3u);
    EXPECT_EQ(settings_read("Install Type"), std::nullopt);

    ASSERT_TRUE(settings_write("Language", 4));
    EXPECT_EQ(read_user_file("settings.ini"), "; mine\r\nInstall Type = full\nVideo Resolution = 1\nLanguage = 4\n");
}
