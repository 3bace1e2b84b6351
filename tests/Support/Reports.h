// The game's reports counted from the start of the running test, so that one test's reports are not the next one's.
#pragma once

#include <gtest/gtest.h>

#include "Source/Core/Reports.h"

namespace test_reports_detail {

inline u32 before_this_test = 0;

class Baseline : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { before_this_test = app_error_count(); }
};

inline const bool listening = (testing::UnitTest::GetInstance()->listeners().Append(new Baseline), true);

}  // namespace test_reports_detail

inline u32 test_reports()
{
    return test_reports_detail::listening ? app_error_count() - test_reports_detail::before_this_test : 0;
}
