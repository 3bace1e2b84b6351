// The rules of the rally point dialog: the rally point's re-arming and refuelling sites.
#include <gtest/gtest.h>

#include "editor/Rules/RallyPoint.h"

TEST(RallyPoint, SitesStartTwoMetresApartAlongX)
{
    sRallyPointInfo rally{};
    rally.position = {100.0f, 5.0f, 50.0f};
    for (int site = 0; site < 3; ++site)
        rally_add_site(rally);
    EXPECT_EQ(rally.landing_positions[2], (Vec3{106.0f, 5.0f, 50.0f}));
    EXPECT_EQ(rally_site_line(rally.landing_positions[0]), " 102.0   50.0");
    EXPECT_FALSE(rally_update_site(rally, 0, "x", "1"));
    EXPECT_FALSE(rally_update_site(rally, std::nullopt, "1", "1"));
    EXPECT_TRUE(rally_update_site(rally, 0, "1", "2"));
    EXPECT_EQ(rally.landing_positions[0], (Vec3{1.0f, 5.0f, 2.0f}));
    rally.cancelled = true;
    rally_accept(rally, "Home", "7", "");
    EXPECT_EQ(rally.position, (Vec3{7.0f, 5.0f, 50.0f}));
    EXPECT_FALSE(rally.cancelled);
}
