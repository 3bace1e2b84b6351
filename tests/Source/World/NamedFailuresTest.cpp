// A report names the file that it is about: the one being read when it is made, or else the one that a loader could
// not use, however far up the failure is reported.
#include <filesystem>

#include "Platform/Files.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/World.h"

namespace {

class NamedFailures : public WorldTest {
protected:
    static std::string reported(std::string_view text)
    {
        testing::internal::CaptureStderr();
        app_error_box("{}", text);
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(NamedFailures, AReportNamesTheFileBeingReadWithItsPlaceUnlessItNamesItAlready)
{
    write_token_text("data/eng/blast.dat", "KR_Blast (\nBO\n)");
    {
        const TokenFilePtr file = stoken_open("data\\eng\\blast.dat");
        ASSERT_TRUE(file);
        TokenId id;
        ASSERT_TRUE(file->read_blockid(id));
        EXPECT_EQ(reported("Unknown weapon type <BO>"), "Unknown weapon type <BO> (data\\eng\\blast.dat, line 2)\n");
        EXPECT_EQ(reported("Cannot read <DATA\\ENG\\BLAST.DAT>"), "Cannot read <DATA\\ENG\\BLAST.DAT>\n");
    }
    EXPECT_EQ(reported("Unknown weapon type <BO>"), "Unknown weapon type <BO>\n") << "closed, and nothing failed";
}

TEST_F(NamedFailures, AFailureReportedFurtherUpNamesTheFileThatFailedOnce)
{
    write_user_file("data/eng/empty.dat", "");
    EXPECT_FALSE(stoken_open("data\\eng\\empty.dat"));
    EXPECT_EQ(reported("problem in setup_mission (creating cockpit)"),
              "problem in setup_mission (creating cockpit) (data\\eng\\empty.dat)\n");
    EXPECT_EQ(reported("problem in setup_mission (creating cockpit)"), "problem in setup_mission (creating cockpit)\n");

    EXPECT_FALSE(stoken_open("data\\eng\\absent.dat"));
    EXPECT_EQ(reported("a missing file may be looked for in vain"), "a missing file may be looked for in vain\n");
}

// An empty table of the scenery is said, with its name; one that is not there at all is passed over.
TEST_F(NamedFailures, AnEmptySceneryTableIsReported)
{
    write_user_file("data/eng/cultshad.dat", "");
    const u32 before = test_reports();
    testing::internal::CaptureStderr();
    cultural_data_init(true);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(test_reports() - before, 1u);
    EXPECT_NE(report.find("cultshad.dat"), std::string::npos) << report;

    cultural_data_init(false);
    std::filesystem::remove(user_path("data/eng/cultshad.dat"));
    cultural_data_init(true);
    EXPECT_EQ(test_reports() - before, 1u);
}

}  // namespace
