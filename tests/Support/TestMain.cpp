// The main() of every test program: each test in a sandbox of its own.
#include <gmock/gmock.h>

#include "tests/Support/Sandbox.h"

namespace {

class SandboxForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_enter(QUELM_GAME_DIR); }
    void OnTestEnd(const testing::TestInfo&) override { sandbox_leave(); }
};

}  // namespace

int main(int argc, char** argv)
{
    sandbox_enter(QUELM_GAME_DIR);  // some tests take their cases from the built game as they are listed
    testing::InitGoogleMock(&argc, argv);
    sandbox_leave();
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxForEachTest);
    return RUN_ALL_TESTS();
}
