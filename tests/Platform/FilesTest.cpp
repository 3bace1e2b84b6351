// The one way to the file system.
#include <csignal>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Files.h"
#include "tests/Support/Sandbox.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<std::string> names_in(std::string_view folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(user_path(folder)))
        names.push_back(entry.path().filename());
    return names;
}

class Files : public testing::Test {
protected:
    Files() { files_set_folders(user_path(game), user_path("user")); }

    const std::string game = std::string(150, 'a') + "/" + std::string(150, 'b') + "/";
};

TEST_F(Files, NamesResolveInAnyCaseAndWithEitherSlashFromADeepFolder)
{
    write_user_file(game + "Data/eng/World.dat", "shipped");
    for (const char* name : {"DATA\\ENG\\world.DAT", "Data/eng/World.dat", ".\\data\\x\\..\\Eng\\\\world.dat"})
        EXPECT_EQ(files_read_all(name), "shipped") << name;
    EXPECT_FALSE(files_read_all("data\\eng"));
    EXPECT_FALSE(files_read_all("data\\eng\\other.dat"));
}

TEST_F(Files, WritesLandInTheUsersFolderAndHideTheGames)
{
    write_user_file(game + "team/Alpha.tea", "shipped");
    write_user_file(game + "team/crew.crw", "crew");
    ASSERT_TRUE(files_write_all("Team\\alpha.tea", "first"));
    ASSERT_TRUE(files_write_all("TEAM\\ALPHA.TEA", "second"));
    ASSERT_TRUE(files_write_all("team\\Bravo.tea", ""));

    EXPECT_EQ(read_user_file("user/Team/alpha.tea"), "second");
    EXPECT_EQ(files_read_all("team/Alpha.tea"), "second");
    EXPECT_THAT(files_list("team\\", ".TEA"), ElementsAre("alpha.tea", "Bravo.tea"));

    EXPECT_TRUE(files_rename("team/bravo.tea", "old/bravo.tea"));
    EXPECT_FALSE(files_rename("none\\", "slot\\")) << "a missing folder";
    EXPECT_FALSE(user_file_exists("user/slot")) << "a rename that did not happen leaves no folder under the new name";
    EXPECT_TRUE(files_rename("old\\", "older\\"));
    EXPECT_EQ(read_user_file("user/older/bravo.tea"), "");
    EXPECT_TRUE(files_delete("team/alpha.tea"));
    EXPECT_FALSE(files_delete("team/alpha.tea"));
    EXPECT_EQ(files_read_all("team/alpha.tea"), "shipped");
    EXPECT_THAT(files_list("team"), ElementsAre("Alpha.tea", "crew.crw"));
}

TEST_F(Files, TheFoldersOfAFolderAreTheUsersAndTheGamesTogether)
{
    write_user_file(game + "data/eng/Missions/a.mis", "");
    write_user_file(game + "data/eng/.hidden/a.mis", "");
    write_user_file("user/data/eng/missions/b.mis", "");
    write_user_file("user/data/eng/Campaign/c.mis", "");
    write_user_file(game + "data/eng/top.mis", "");
    EXPECT_THAT(files_list_subfolders("data\\eng"), ElementsAre("Campaign", "missions"));
    EXPECT_THAT(files_list_subfolders("data/eng/missions"), ElementsAre());
    EXPECT_THAT(files_list_subfolders(".."), ElementsAre());
    EXPECT_THAT(files_list("data/eng"), ElementsAre("top.mis")) << "no folder among the files";
}

TEST_F(Files, AnUpdateChangesACopyOfAShippedFile)
{
    write_user_file(game + "crew.crw", "abc");
    EXPECT_FALSE(files_open("crew.crw", FileMode::Create));
    EXPECT_FALSE(files_open("none.crw", FileMode::Update));

    const auto file = files_open("crew.crw", FileMode::Update);
    ASSERT_TRUE(file && file->seek(1) && file->write(std::as_bytes(std::span("X", 1))) && file->close());
    EXPECT_EQ(files_read_all("crew.crw"), "aXc");
    EXPECT_EQ(read_user_file(game + "crew.crw"), "abc");
}

TEST_F(Files, ANameCannotLeaveTheFolders)
{
    write_user_file("secret", "secret");
    write_user_file("user/save/game", "");
    for (const std::string& name : {std::string("..\\secret"), std::string("save/../../secret"), user_path("secret")}) {
        EXPECT_FALSE(files_read_all(name)) << name;
        EXPECT_FALSE(files_write_all(name, "overwritten")) << name;
        EXPECT_FALSE(files_rename("save/game", name)) << name;
        EXPECT_FALSE(files_delete(name)) << name;
    }
    EXPECT_THAT(files_list(".."), ElementsAre());
    EXPECT_EQ(read_user_file("secret"), "secret");
}

// The reason that a failure gives is its own: never that of an earlier one, after a success or a failure that the
// system gave no reason for.
TEST_F(Files, AFailureGivesItsOwnReasonOrNone)
{
    write_user_file("user/in-the-way", "a file");
    const auto fails_in_the_way = [] { return files_write_all("in-the-way/x.dat", ""); };
    const std::pair<std::string_view, std::function<bool()>> cases[] = {
        {"a write that succeeds", [] { return files_write_all("fine.dat", "fine"); }},
        {"a folder made", [] { return files_make_folder("made"); }},
        {"a name that leaves the folders", [] { return files_write_all("../outside.dat", ""); }},
    };
    for (const auto& [what, call] : cases) {
        EXPECT_FALSE(fails_in_the_way());
        EXPECT_EQ(files_last_failure(), "Not a directory");
        call();
        EXPECT_NE(files_last_failure(), "Not a directory") << what;
    }
    EXPECT_FALSE(files_rename("none.dat", "other.dat"));
    EXPECT_EQ(files_last_failure(), "No such file or directory");
}

TEST_F(Files, AFailedOrAbandonedWriteLeavesTheOldFileAndNoDraft)
{
    ASSERT_TRUE(files_write_all("options.dat", "old"));
    files_open("options.dat", FileMode::Replace)->write(std::as_bytes(std::span("abandoned")));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full_disk = {4, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full_disk);
    const bool written = files_write_all("options.dat", "too long to fit");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(files_read_all("options.dat"), "old");
    EXPECT_EQ(run_command("ls -A user").output, "options.dat\n");
}

// A process killed in mid-write leaves its draft; the next write into that folder takes it away, but leaves alone the
// draft of a process that still runs, and the drafts of other folders.
TEST_F(Files, ADraftLeftByAKilledWriterGoesWhenItsFolderIsNextWritten)
{
    ASSERT_TRUE(files_write_all("data/old.dat", "old"));
    ASSERT_TRUE(files_write_all("other.dat", "other"));
    const pid_t writer = fork();
    if (writer == 0) {
        auto draft = files_open("data/old.dat", FileMode::Replace);
        draft->write(std::as_bytes(std::span("half of it")));
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string killed = ".draft-" + std::to_string(writer) + "-";
    const std::string running = ".draft-" + std::to_string(getppid()) + "-0";
    write_user_file("user/data/" + running, "still being written");
    write_user_file("user/" + killed + "0", "another folder's");
    ASSERT_THAT(names_in("user/data"), UnorderedElementsAre(testing::StartsWith(killed), running, "old.dat"));

    ASSERT_TRUE(files_write_all("data/new.dat", "new"));
    EXPECT_THAT(names_in("user/data"), UnorderedElementsAre(running, "new.dat", "old.dat"));
    EXPECT_EQ(files_read_all("data/old.dat"), "old");
    EXPECT_TRUE(user_file_exists("user/" + killed + "0"));
}

}  // namespace
