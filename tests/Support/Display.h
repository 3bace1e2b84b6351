// A fixture with the heap and an open display, which needs no screen, and the means to look at what was drawn.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "SDK/GEN/Objects/List.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/Surface.h"
#include "SDK/Render/Display/Texture.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Picture.h"

// What the back buffer shows.
inline sBitmap grab()
{
    return surface_copy_to_bitmap(*display_back_buffer());
}

// For looking at a frame while working on a test.
inline void save_picture(const std::string& png_path, const sBitmap& picture = grab())
{
    write_png(png_path, picture.width, picture.height, picture.pixels);
}

// EXPECT_TRUE(colour_near(grab().at(x, y), 0xFF804020)). Alpha is not compared.
inline testing::AssertionResult colour_near(Colour seen, Colour expected, int tolerance = 1)
{
    for (const auto channel : {colour_red, colour_green, colour_blue}) {
        if (std::abs(channel(seen) - channel(expected)) > tolerance)
            return testing::AssertionFailure() << fmt::format("saw {:08X}, expected {:08X}", seen, expected);
    }
    return testing::AssertionSuccess();
}

inline size_t count_pixels(const sBitmap& picture, Colour colour)
{
    return static_cast<size_t>(std::ranges::count(picture.pixels, colour));
}

// The back buffer starts black, and the depth buffer clear.
class DisplayTest : public HeapTest {
protected:
    explicit DisplayTest(i32 width = 640, i32 height = 480, u32 bits = 32, u32 devices = DEVICE_HAL)
    {
        EXPECT_TRUE(lists_init() && texture_class_init()
                    && display_select_device({devices, {MODE_WINDOWED, width, height, bits}}));
    }
    ~DisplayTest() override
    {
        display_close();
        texture_list_tidyup();
        lists_tidyup();
    }
};
