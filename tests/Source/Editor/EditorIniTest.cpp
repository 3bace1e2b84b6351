// "Editor.ini", the editor's settings: lines of "key=value" under "[section]" headings.
#include <gtest/gtest.h>

#include "Source/Editor/EditorIni.h"

TEST(EditorIni, ReadsByCaseBlindNames)
{
    const std::string text = "[ToolBar]\nPosition=10,20\n\n[Query]\n Type = 3 \nRefObj=Tree\n[Main]\nPosition=5,6\n";
    EXPECT_EQ(editor_ini_get(text, "toolbar", "POSITION"), "10,20");
    EXPECT_EQ(editor_ini_get(text, "Query", "Type"), "3");
    EXPECT_EQ(editor_ini_get(text, "Main", "Position"), "5,6");
    EXPECT_EQ(editor_ini_get(text, "Query", "Position"), std::nullopt);
    EXPECT_EQ(editor_ini_get(text, "Status", "Position"), std::nullopt);
}

TEST(EditorIni, WritesOneValueAndKeepsTheRest)
{
    const std::string text = "; the editor\n[ToolBar]\nPosition=10,20\n\n[Query]\nType=3\nOther=kept\n";
    struct Case {
        const char *section, *key, *value, *expected;
    };
    const Case cases[] = {
        {"Query", "type", "5", "; the editor\n[ToolBar]\nPosition=10,20\n\n[Query]\ntype=5\nOther=kept\n"},
        {"ToolBar", "Size", "1", "; the editor\n[ToolBar]\nPosition=10,20\nSize=1\n\n[Query]\nType=3\nOther=kept\n"},
        {"Status", "Position", "1,2",
         "; the editor\n[ToolBar]\nPosition=10,20\n\n[Query]\nType=3\nOther=kept\n[Status]\nPosition=1,2\n"},
    };
    for (const Case& c : cases) {
        const std::string written = editor_ini_set(text, c.section, c.key, c.value);
        EXPECT_EQ(written, c.expected) << c.section << "/" << c.key;
        EXPECT_EQ(editor_ini_get(written, c.section, c.key), c.value);
    }
    EXPECT_EQ(editor_ini_set("", "Main", "Position", "0,0"), "[Main]\nPosition=0,0\n");
}
