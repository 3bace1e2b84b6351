// `Slider`: a drag control whose area is the track and whose picture is the handle.
#include <cmath>

#include "Source/Gui/Slider.h"
#include "tests/Source/Gui/Widgets.h"

namespace {

constexpr sRect TRACK = {100, 200, 100, 10};

class Sliders : public WidgetTest {
protected:
    void show_slider(std::string_view more = "")
    {
        show(fmt::format("KR_Slider ( {} {} )", region_block("slider", TRACK), more));
        slider = find_region_handle("slider");
    }

    static float position() { return named<sSlider>("slider").position; }

    Handle slider = 0;
};

TEST_F(Sliders, AValueIsClampedToTheRangeAndReadBack)
{
    show_slider();
    struct sCase {
        float asked, answered, position;
    };
    for (const sCase& test : {sCase{0.25f, 0.25f, 25.0f}, {1.5f, 1.0f, 100.0f}, {-2.0f, 0.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(slider_set_value(slider, test.asked), test.answered);
        EXPECT_FLOAT_EQ(position(), test.position);
        EXPECT_FLOAT_EQ(slider_get_value(slider), test.answered);
    }
    slider_set_value(slider, 0.5f);
    slider_set_range(slider, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(slider_get_value(slider), 0.25f) << "the old value, clamped to the new range";
    EXPECT_FLOAT_EQ(position(), 100.0f);
}

TEST_F(Sliders, ARangeWithoutWidthOrFewerThanTwoPositionsDividesByNothing)
{
    show_slider("KR_Slider_Quantized ( 1 )");
    EXPECT_EQ(new_errors(), 1u);
    slider_set_range(slider, 3.0f, 3.0f);
    EXPECT_FLOAT_EQ(slider_set_value(slider, 7.0f), 3.0f);
    EXPECT_FLOAT_EQ(position(), 0.0f);
    EXPECT_FLOAT_EQ(slider_get_value(slider), 3.0f);

    point(TRACK.x + 37, TRACK.y + 5);
    press();
    release();
    gui_frame();
    EXPECT_FLOAT_EQ(position(), 37.0f) << "a slider that cannot snap follows the pointer";
}

// Dragged to a point and let go there: a release past the end of the track ends the drag where the pointer left it.
TEST_F(Sliders, AReleaseSnapsToTheNearestPositionAndTellsTheScreen)
{
    show_slider("KR_Slider_Quantized ( 5 )");
    for (const auto& [x, snapped] :
         {std::pair{11, 0.0f}, {12, 25.0f}, {61, 50.0f}, {62, 75.0f}, {99, 100.0f}, {150, 100.0f}}) {
        notices.clear();
        point(TRACK.x + 50, TRACK.y + 5);
        press();
        gui_frame();
        point(TRACK.x + x, TRACK.y + 5);
        gui_frame();
        release();
        gui_frame();
        EXPECT_FLOAT_EQ(position(), snapped) << x;
        EXPECT_EQ(std::count(notices.begin(), notices.end(), sNotice{"slider", GuiNotice::SliderReleased}), 1) << x;
    }
}

}  // namespace
