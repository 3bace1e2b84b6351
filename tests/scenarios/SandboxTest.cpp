// The sandbox of a test program that a test starts lies inside the test's own.
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/Support/Sandbox.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* CHILD_VARIABLE = "QUELM_SANDBOX_CHILD";

}  // namespace

// The child, as a network peer may be, is killed before it can remove its folder; that folder goes with the parent's.
TEST(Sandbox, AProgramThatATestStartsAndKillsLeavesItsFolderInsideTheTests)
{
    if (std::getenv(CHILD_VARIABLE)) {
        write_user_file("save/netname.txt", "PEER");
        kill(getpid(), SIGKILL);
    }
    const std::string program = fs::read_symlink("/proc/self/exe");
    const sCommandResult child =
        run_command(std::string(CHILD_VARIABLE) + "=1 '" + program + "' --gtest_filter=Sandbox.*");
    ASSERT_EQ(child.exit_code, 128 + SIGKILL) << child.output;
    int left = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(user_path("")))
        left += entry.path().filename().string().starts_with("quelm-test-")
                && fs::exists(entry.path() / "save/netname.txt");
    EXPECT_EQ(left, 1) << "the child's folder, inside this test's";
}
