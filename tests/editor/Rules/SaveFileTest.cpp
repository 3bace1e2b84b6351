// The rules of the save dialog: the folder that it shows, what its list holds, and what OK does with the typed name.
#include <gtest/gtest.h>

#include "editor/Rules/SaveFile.h"

namespace {

sEditorFileEntry listed(std::string_view name, bool folder)
{
    sEditorFileEntry entry{};
    entry.name = name;
    entry.folder = folder;
    return entry;
}

TEST(SaveFile, TheBufferNamesTheFolderToStartInAndAFileToOfferAgain)
{
    const struct {
        std::string_view path, folder, name;
    } cases[] = {
        {"data\\eng\\", "data/eng/", ""},
        {"data\\eng", "data/eng/", ""},
        {"data/eng/raid.mis", "data/eng/", "raid.mis"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const sSavePlace place = save_place(c.path);
        EXPECT_EQ(place.folder, c.folder) << c.path;
        EXPECT_EQ(place.name, c.name) << c.path;
    }
}

TEST(SaveFile, FoldersAreEnteredAndLeftUpToTheGamesOwn)
{
    EXPECT_EQ(save_folder_up("data\\eng\\"), "data\\");
    EXPECT_EQ(save_folder_up("data/eng"), "data/");
    EXPECT_EQ(save_folder_up("data\\"), "");
    EXPECT_EQ(save_folder_up(""), std::nullopt) << "nothing above the game's folder";
    EXPECT_EQ(save_folder_into("data/", "eng"), "data/eng/");
    EXPECT_EQ(save_folder_into("", "data"), "data/");

    const std::vector<sSaveEntry> top = save_entries(true, {listed("b.mis", false), listed("Missions", true)});
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(save_entry_line(top[0]), "[Missions]") << "folders first";
    EXPECT_EQ(save_entry_line(top[1]), "b.mis");
    EXPECT_EQ(save_entries(false, {}).front().kind, SaveEntryKind::Up);
}

TEST(SaveFile, OkGoesIntoAFolderOrSavesAFileWithItsExtension)
{
    const std::vector<sSaveEntry> entries =
        save_entries(false, {listed("Old", true), listed("Raid.mis", false), listed("notes.txt", false)});
    const struct {
        std::string_view typed;
        SaveStep step;
        std::string_view name;
        bool replaces;
    } cases[] = {
        {"old", SaveStep::Into, "Old", false},
        {"..", SaveStep::Up, "", false},
        {"raid", SaveStep::Save, "raid.mis", true},
        {"dawn", SaveStep::Save, "dawn.mis", false},
        {"notes.txt", SaveStep::Save, "notes.txt", true},
        {"", SaveStep::Nothing, "", false},
        {"..\\x", SaveStep::Refused, "", false},
        {"raids/dawn", SaveStep::Refused, "", false},
        {"raids\\dawn", SaveStep::Refused, "", false},
        {"dawn..mis", SaveStep::Refused, "", false},
    };
    for (const auto& c : cases) {
        const sSaveAnswer answer = save_answer(c.typed, entries, "*.mis");
        EXPECT_EQ(answer.step, c.step) << c.typed;
        EXPECT_EQ(answer.name, c.name) << c.typed;
        EXPECT_EQ(answer.replaces, c.replaces) << c.typed;
    }
    EXPECT_EQ(save_answer("..", save_entries(true, {}), "*.mis").step, SaveStep::Refused) << "nothing above the top";
}

}  // namespace
