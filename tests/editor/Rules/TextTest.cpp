// How the editor's dialogs read numbers and names from what the user typed, and write them back.
#include <gtest/gtest.h>

#include "editor/Rules/Names.h"
#include "editor/Rules/Text.h"

namespace {

TEST(EditorText, StrictNumbersWantNothingAfterThem)
{
    const struct {
        const char* text;
        std::optional<float> strict, lenient;
    } cases[] = {
        {"12.5", 12.5f, 12.5f}, {" -3", -3.0f, -3.0f},  {"+4", 4.0f, 4.0f},
        {"12.5m", {}, 12.5f},   {"1,5", {}, 1.0f},      {"", {}, {}},
        {"m12", {}, {}},        {"100.0 ", {}, 100.0f}, {"  100.0", 100.0f, 100.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_scan_strict(c.text), c.strict) << c.text;
        EXPECT_EQ(text_scan_lenient(c.text), c.lenient) << c.text;
    }
    EXPECT_EQ(text_scan_count("7 objects"), 7u);
    EXPECT_EQ(text_scan_count("-1"), std::nullopt);
}

TEST(EditorText, NamesKeepWhatTheLoaderAndTheOrdersHold)
{
    EXPECT_EQ(text_clip_name("a_name_that_is_far_too_long_to_keep"), "a_name_that_is_far_too_l");
    EXPECT_EQ(text_clip_name("short"), "short");
}

TEST(EditorNames, NewNamesTakeTheSmallestFreeNumber)
{
    const std::vector<std::string> names = {"Group0", "Group2"};
    const auto taken = [&](std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_EQ(names_first_free("Group", taken), "Group1");
    EXPECT_EQ(names_first_free("sarge", [](std::string_view) { return true; }), std::nullopt);
}

TEST(EditorNames, ListsShowWhatTheyHold)
{
    u32 unnamed = 0;
    EXPECT_EQ(names_waypoint_label("", unnamed), "Waypoint 1");
    EXPECT_EQ(names_waypoint_label("Bridge", unnamed), "Bridge");
    EXPECT_EQ(names_waypoint_label("", unnamed), "Waypoint 2");
    EXPECT_EQ(names_object_list_line(7, "Tank1", "Grunit"), "7 : Tank1  (Grunit)");
}

TEST(EditorNames, NameEntryAsksOnlyAboutAChangedName)
{
    int asked = 0;
    const auto exists = [&](std::string_view name) {
        ++asked;
        return name == "Other";
    };
    EXPECT_EQ(names_entry_answer("Mine", "Mine", exists), NameEntry::Unchanged);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(names_entry_answer("Mine", "Other", exists), NameEntry::Taken);
    EXPECT_EQ(names_entry_answer("Mine", "mine", exists), NameEntry::Accepted);
}

}  // namespace
