// From the 640 by 480 layout to pixels.
#include "Source/Gui/GuiScale.h"

#include <cmath>

#include "Source/View/GameDisplay.h"

namespace {

i32 scaled(i32 value, float scale)
{
    return static_cast<i32>(std::nearbyint(static_cast<float>(value) * scale));
}

}  // namespace

float gui_scale_x()
{
    return static_cast<float>(display_bounds().width) * GUI_SCALE_X;
}

float gui_scale_y()
{
    return static_cast<float>(display_bounds().height) * GUI_SCALE_Y;
}

sRect gui_to_pixels(const sRect& layout)
{
    const float x = gui_scale_x(), y = gui_scale_y();
    return {scaled(layout.x, x), scaled(layout.y, y), scaled(layout.width, x), scaled(layout.height, y)};
}

sRect gui_to_drawn(const sRect& layout)
{
    return gui_draw_scaled() ? gui_to_pixels(layout) : layout;
}
