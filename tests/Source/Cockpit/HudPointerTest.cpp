// The head-up display's pointer to a target off the nose.
#include <cmath>

#include <gtest/gtest.h>

#include "Source/Cockpit/Cabin.h"
#include "Source/Cockpit/HudSymbols.h"

namespace {

constexpr float CUE_TOP = HUD_LOWER_ROW - 8.0f;  // the engagement cue's capitals reach this high

// Whichever way the target lies, the pointer stays off the cue under the aiming mark, and well away from the mark.
TEST(HudPointer, KeepsClearOfTheCueAndTheAimingMark)
{
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const Vec2 out = page_direction(radians(static_cast<float>(degrees)));
        const Vec2 tip = hud_target_pointer_tip(out);
        const float lowest = std::max(tip.y, tip.y - out.y * HUD_POINTER_LENGTH);
        EXPECT_LT(lowest, CUE_TOP) << degrees << " degrees";
        const Vec2 base = tip - out * HUD_POINTER_LENGTH - PAGE_CENTRE;
        EXPECT_GT(std::hypot(base.x, base.y), 30.0f) << degrees << " degrees";
    }
}

}  // namespace
