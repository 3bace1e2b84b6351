// Functions that data files name by a number.
#include <gtest/gtest.h>

#include "SDK/GEN/Shell/CallbackTable.h"

TEST(CallbackTable, AnswersOnlyTheLastFunctionOfTheRightType)
{
    using Callback = int (*)();
    callback_table_set(
        1, +[] { return 1; });
    callback_table_set(
        1, +[] { return 2; });

    EXPECT_EQ(callback_table_get<Callback>(1)(), 2);
    EXPECT_EQ(callback_table_get<void (*)(float)>(1), nullptr);
    EXPECT_EQ(callback_table_get<Callback>(NO_CALLBACK), nullptr);
}
