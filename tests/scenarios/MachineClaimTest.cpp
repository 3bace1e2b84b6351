// Claims of one kind never share a number while they are held, by this process or another; a number let go is free
// again, and every user may open the lock files; a holder that lets go leaves no lock file behind.
#include <cstdio>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/Support/MachineClaim.h"

namespace {

namespace fs = std::filesystem;

constexpr int NUMBERS = 3;

// A kind of this process's own, whose lock files go with the test.
class MachineClaims : public testing::Test {
protected:
    void TearDown() override
    {
        for (int number = 0; number < NUMBERS; ++number)
            fs::remove(lock_file(number));
    }

    fs::path lock_file(int number) const
    {
        return fs::path(P_tmpdir) / ("quelm-" + kind + "-" + std::to_string(number) + ".lock");
    }

    // The number that another process claims while this one holds what it holds; -1 for none.
    int claimed_elsewhere() const
    {
        const pid_t child = fork();
        if (child == 0) {
            const MachineClaim claim(kind, NUMBERS);
            _exit(claim.held() ? claim.number() : 100);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) < NUMBERS ? WEXITSTATUS(status) : -1;
    }

    const std::string kind = "claims-test-" + std::to_string(getpid());
};

TEST_F(MachineClaims, EachHolderHasANumberOfItsOwnUntilItLetsGo)
{
    std::optional<MachineClaim> first(std::in_place, kind, NUMBERS);
    EXPECT_EQ(first->number(), 0);
    EXPECT_EQ(fs::status(lock_file(0)).permissions(), fs::perms::owner_read | fs::perms::owner_write
                                                          | fs::perms::group_read | fs::perms::group_write
                                                          | fs::perms::others_read | fs::perms::others_write);
    EXPECT_EQ(claimed_elsewhere(), 1);
    EXPECT_EQ(claimed_elsewhere(), 1) << "the other process's claim went with it";
    {
        const MachineClaim second(kind, NUMBERS), third(kind, NUMBERS), fourth(kind, NUMBERS);
        EXPECT_EQ(second.number(), 1);
        EXPECT_EQ(third.number(), 2);
        EXPECT_FALSE(fourth.held()) << "every number is held";
        EXPECT_EQ(claimed_elsewhere(), -1);
    }
    EXPECT_FALSE(fs::exists(lock_file(1))) << "nor one that a holder left that ended without letting go";
    EXPECT_FALSE(fs::exists(lock_file(2))) << "a holder that lets go takes its file away";
    first.reset();
    EXPECT_FALSE(fs::exists(lock_file(0)));
    const MachineClaim again(kind, NUMBERS);
    EXPECT_EQ(again.number(), 0) << "a number let go is free again";
    const MachineClaim refused(kind, NUMBERS, [](int number) { return number != 1; });
    EXPECT_EQ(refused.number(), 2) << "a number that its user refuses is passed by";
}

}  // namespace
