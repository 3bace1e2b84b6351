// Messages to the user.
#include <gtest/gtest.h>

#include "Platform/Messages.h"

// A chat line or a file's text on standard error cannot move the cursor, clear the screen or retitle the terminal.
TEST(Messages, TheLogWritesControlCharactersAsEscapesAndKeepsLineBreaks)
{
    const struct {
        std::string_view text, logged;
    } cases[] = {
        {"PILOT: hello", "PILOT: hello\n"},
        {"PILOT: \x1b[2Jgone\x1b]0;title\x07", "PILOT: \\x1b[2Jgone\\x1b]0;title\\x07\n"},
        {"two\nlines\tand a tab\n", "two\nlines\tand a tab\n"},
        {"bell\x7f\r", "bell\\x7f\\x0d\n"},
        {"caf\xc3\xa9", "caf\xc3\xa9\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        message_log(c.text);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.logged) << c.text;
    }
}
