// What the editor's status window shows: the line of what is picked, and the camera's place and angles.
#include <gtest/gtest.h>

#include "editor/Rules/Status.h"

namespace {

TEST(EditorStatus, TheInfoLineDescribesWhatIsPicked)
{
    EXPECT_EQ(status_info_unit("", "").line, "NIL, (Unattached)");
    EXPECT_EQ(status_info_unit("Tank1", "sarge0").line, "Tank1, (sarge0)");
    EXPECT_EQ(status_info_object(42, nullptr).line, "42, (?\?\?)");
    EXPECT_EQ(status_info_object(42, "tank.s").heading, "Info: Object ID, (Shape)");
    EXPECT_EQ(status_info_ground({1.25f, 2.0f, -3.0f}, {0.0f, 1.0f, 0.0f}).line,
              "(1.2, 2.0, -3.0), (0.00, 1.00, 0.00)");
    EXPECT_EQ(status_angle_text(PI), "180.00");
    EXPECT_NEAR(status_angle_typed(180.0f), SHORT_PI<float>, 1e-6f);
}

}  // namespace
