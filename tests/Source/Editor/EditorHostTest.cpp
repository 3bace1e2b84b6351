// The game's services that the editor plug-in is lent in its start-up record: its settings file, the files of the
// game's and the user's folders, the clock and the message log.
#include <gtest/gtest.h>

#include "Source/Editor/EditorHost.h"
#include "Source/Editor/EditorIni.h"
#include "tests/Support/Sandbox.h"

TEST(EditorHost, SettingsStartFromTheShippedDefaultsAndKeepTheOtherKeys)
{
    const sEditorHost& host = editor_host();
    ASSERT_EQ(host.size, sizeof(sEditorHost));
    char value[64];
    ASSERT_TRUE(host.ini_read("Query", "OCamrel", value, sizeof value)) << "the shipped defaults";
    EXPECT_STREQ(value, "1");
    EXPECT_FALSE(host.ini_read("Query", "NoSuchKey", value, sizeof value));
    EXPECT_STREQ(value, "");

    ASSERT_TRUE(host.ini_write("Query", "Number", "4"));
    ASSERT_TRUE(host.ini_read("Query", "Number", value, sizeof value));
    EXPECT_STREQ(value, "4");
    const std::string written = read_user_file("data/eng/Editor/Editor.ini");
    EXPECT_EQ(editor_ini_get(written, "ToolBar", "Position"), "8,80");
    EXPECT_EQ(editor_ini_get(written, "Query", "CamDist"), "100.000000");

    char small[3];
    ASSERT_TRUE(host.ini_read("ToolBar", "Position", small, sizeof small));
    EXPECT_STREQ(small, "8,") << "cut to the buffer";
    remove_user_file("data/eng/Editor/Editor.ini");
}

TEST(EditorHost, ListsAFolderSortedWithoutCaseAndStaysInside)
{
    const sEditorHost& host = editor_host();
    write_user_file("saves/b.MIS", "b");
    write_user_file("saves/A.mis", "a");
    write_user_file("saves/c.dat", "c");
    std::vector<sEditorFileEntry> files;
    ASSERT_TRUE(host.list_folder("saves", "*.mis", &files));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name.view(), "A.mis");
    EXPECT_EQ(files[1].name.view(), "b.MIS");
    ASSERT_TRUE(host.list_folder("saves", nullptr, &files));
    EXPECT_EQ(files.size(), 3u);
    EXPECT_FALSE(host.list_folder("../..", nullptr, &files));

    std::vector<u8> bytes;
    ASSERT_TRUE(host.read_file("saves/A.MIS", &bytes));
    EXPECT_EQ(bytes, std::vector<u8>{'a'});
    EXPECT_FALSE(host.read_file("../../etc/passwd", &bytes));
    for (const char* name : {"saves/b.MIS", "saves/A.mis", "saves/c.dat"})
        remove_user_file(name);
}
