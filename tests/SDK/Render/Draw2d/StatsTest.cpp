// The statistics overlay, and the shape counts that it shows.
#include "SDK/GEN/Memman/Records.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "SDK/Render/Draw2d/ShapeStats.h"
#include "SDK/Render/Draw2d/StatsOverlay.h"
#include "tests/Support/Display.h"

namespace {

using Statistics = DisplayTest;

constexpr Colour RED = 0xFFFF0000;

sBitmap empty_scene()
{
    render_clear(CLEAR_TARGET);
    render_begin_scene();
    render_end_scene();
    return grab();
}

TEST_F(Statistics, TheOverlayShowsWhileEnabledAndLeavesTheTextSettingsAlone)
{
    draw2d_set_clip({1, 2, 3, 4});
    draw2d_debug_font_init(20, 30, 4);
    stats_enable(true);
    const sBitmap picture = empty_scene();
    stats_enable(false);

    const auto first = std::ranges::find(picture.pixels, RED) - picture.pixels.begin();
    const auto last = picture.pixels.rend() - std::find(picture.pixels.rbegin(), picture.pixels.rend(), RED) - 1;
    EXPECT_EQ(first, 40 * picture.width + 464);
    EXPECT_EQ(last / picture.width, 40 + 12 * 10 + 6);
    EXPECT_EQ(draw2d_get_clip().right, 3);
    EXPECT_EQ(draw2d_debug_font_metrics().height, 30);
    EXPECT_EQ(count_pixels(empty_scene(), RED), 0u);
}

TEST_F(Statistics, AShapeCountsFromItsLoadingToItsDestruction)
{
    HeapArray<u8> mesh, animation;
    shape_stats_begin();
    ASSERT_TRUE(mesh.resize(4096));
    {
        const ShapeStatsPhase phase(ShapePhase::Animation);
        ASSERT_TRUE(animation.resize(1024));
    }
    shape_stats_end();
    EXPECT_EQ(shape_stats().name, "Un - specified");
    EXPECT_EQ(shape_stats().memory, 5120);
    EXPECT_EQ(shape_stats().total_animation_memory, 1024);

    {
        const ShapeStatsPhase destruction(ShapePhase::Destruction);
        mesh.clear();
        const ShapeStatsPhase phase(ShapePhase::Animation);
        animation.clear();
    }
    EXPECT_EQ(shape_stats().total_memory, 0);
    EXPECT_EQ(shape_stats().total_animation_memory, 0);
}

}  // namespace
