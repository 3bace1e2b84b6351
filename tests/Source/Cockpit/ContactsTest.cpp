// The labels of a plan's marks.
#include <gtest/gtest.h>

#include "Source/Cockpit/Contacts.h"

namespace {

constexpr float GAP = 14.0f, RIGHT_EDGE = 626.0f;
constexpr Vec2 LABEL = {80.0f, 36.0f};

// Where contacts crowd, a label that would cover another is left out; one that only comes near it stays, and at the
// page's right edge a label goes to the left of its mark.
TEST(PlanLabels, NoLabelCoversAnotherOrRunsOffThePage)
{
    struct {
        Vec2 mark;
        std::optional<Vec2> at;
    } const cases[] = {
        {{300.0f, 200.0f}, Vec2{314.0f, 200.0f}},
        {{310.0f, 220.0f}, std::nullopt},          // across the first
        {{300.0f, 236.0f}, Vec2{314.0f, 236.0f}},  // just below it
        {{220.0f, 200.0f}, Vec2{234.0f, 200.0f}},  // just before it
        {{600.0f, 100.0f}, Vec2{600.0f - GAP - LABEL.x, 100.0f}},
        {{600.0f, 110.0f}, std::nullopt},  // across that one, on its left
    };
    PlanLabels labels(GAP, RIGHT_EDGE);
    for (const auto& [mark, at] : cases) {
        const std::optional<Vec2> placed = labels.place(mark, LABEL);
        ASSERT_EQ(placed.has_value(), at.has_value()) << mark.x << ", " << mark.y;
        if (at) {
            EXPECT_EQ(placed->x, at->x) << mark.x << ", " << mark.y;
            EXPECT_EQ(placed->y, at->y) << mark.x << ", " << mark.y;
        }
    }
}

}  // namespace
