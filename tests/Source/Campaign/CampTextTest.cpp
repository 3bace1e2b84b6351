// The campaign's text files: lines of at most 1023 characters without carriage returns, and words between blanks that
// may be quoted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Source/Campaign/CampText.h"
#include "Source/Campaign/Campaign.h"

namespace {

// Files written on another system end their lines with carriage returns; a line too long is cut, not carried over.
TEST(CampaignText, LinesAreTakenOneAtATime)
{
    const std::string long_line(CAMP_LINE_LENGTH + 5, 'x');
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\r\n", {"a", "b"}},
        {"last without newline", {"last without newline"}},
        {"\n\nthird", {"", "", "third"}},
        {long_line + "\nnext", {long_line.substr(0, CAMP_LINE_LENGTH), "next"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) {
        std::string_view rest = text;
        std::vector<std::string> taken;
        while (!rest.empty())
            taken.emplace_back(camp_read_line(rest));
        EXPECT_EQ(taken, lines) << text;
    }
}

}  // namespace
