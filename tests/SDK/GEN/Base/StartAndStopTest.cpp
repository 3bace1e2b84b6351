// Counted starts and stops, their stop functions, and a failed start undone.
#include <string>

#include <gtest/gtest.h>

#include "Platform/Messages.h"
#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Base/Module.h"

namespace {

using testing::ExitedWithCode;

template <char NAME>
void stop_and_say()
{
    message_log(std::string(1, NAME));
    fatal_error("a second error starts nothing");
}

TEST(FatalError, RunsTheStopFunctionsInReverseAndNeverExitsWithZero)
{
    const auto fail_with = [](ErrorCode code) {
        stop_func_add(stop_and_say<'a'>);
        stop_func_add(stop_and_say<'b'>);
        stop_func_add(stop_and_say<'c'>);
        stop_func_remove(stop_and_say<'b'>);
        stop_func_add(stop_and_say<'d'>);
        engine_last_error = code;
        fatal_error("100%s");
    };
    EXPECT_EXIT(fail_with(0x20006100), ExitedWithCode(1), "d\nc\na\nSystem Message: 100%s\n.*0x20006100");
    EXPECT_EXIT(fail_with(ERR_OUT_OF_MEMORY), ExitedWithCode(3), "0x20005003");
}

TEST(FatalError, EndsAProgramThatRunsOutOfStopSlots)
{
    const auto add_too_many = [] {
        for (int i = 0; i < 129; ++i)
            stop_func_add([] {});
    };
    EXPECT_EXIT(add_too_many(), ExitedWithCode(1), "Ran out of stop slots");
}

std::string trace;
bool third_step_works;

TEST(CountedModule, AFailedStartIsUndoneAndCanBeTriedAgain)
{
    constexpr sModuleStep STEPS[] = {{[] { return trace += "A", true; }, [] { trace += "a"; }},
                                     {[] { return trace += "B", true; }, [] { trace += "b"; }},
                                     {[] { return third_step_works; }, [] { trace += "c"; }}};
    trace.clear();  // the other test of the table leaves its own there
    third_step_works = false;
    CountedModule module(STEPS);
    EXPECT_FALSE(module.init());
    module.tidyup();
    EXPECT_EQ(trace, "ABba");

    third_step_works = true;
    EXPECT_TRUE(module.init() && module.init());
    EXPECT_EQ(module.tidyup(), 1);
    EXPECT_EQ(trace, "ABbaAB");
    module.tidyup();
    EXPECT_EQ(trace, "ABbaABcba");

    EXPECT_DEATH(CountedModule(STEPS, {.tidyup_name = "lists_tidyup"}).tidyup(),
                 "lists_tidyup called when already uninitialised");
}

// A table whose failed step tidies itself with the others, as the mission's set-up has it, and whose steps with only
// a tidy-up clear at their place in the order.
TEST(CountedModule, TracesItsStepsAndCanUndoTheOneThatFailed)
{
    static bool second_works;
    constexpr sModuleStep STEPS[] = {{[] { return trace += "A", true; }, [] { trace += "a"; }, "first"},
                                     {nullptr, [] { trace += "x"; }},
                                     {[] { return trace += "B", second_works; }, [] { trace += "b"; }, "second"},
                                     {nullptr, [] { trace += "y"; }}};
    const auto note = [](std::string_view label) { trace += "(" + std::string(label) + ")"; };
    trace.clear();
    second_works = false;
    CountedModule module(STEPS, {.trace = note, .undo_failed_step = true});
    EXPECT_FALSE(module.init());
    ASSERT_TRUE(module.failed_step());
    EXPECT_EQ(module.failed_step()->label, "second");
    EXPECT_EQ(module.tidyup(), 0);
    EXPECT_EQ(trace, "(first)A(second)Bbxa");

    trace.clear();
    second_works = true;
    EXPECT_TRUE(module.init());
    EXPECT_FALSE(module.failed_step());
    module.tidyup();
    EXPECT_EQ(trace, "(first)A(second)Bybxa");
}

}  // namespace
