// Font files, and text measured and drawn with those that load.
#include <cstdlib>

#include "SDK/Engine/Engine.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/Font.h"
#include "tests/Support/ImageFiles.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    font_class_init();
    display_select_device({DEVICE_NUL, {MODE_WINDOWED}});
    std::atexit(display_close);
    draw2d_set_clip({0, 0, 99, 99});
    mip_image(16, 16).write("fuzz0.ace");
    return {seed_file("data/eng/eng/fonts/small0.fnc")};
}

void fuzz_one(std::string_view input)
{
    constexpr std::string_view TEXT = "AVA To\tyou,\nwith \xC4\x01\xFF and unbrokenlengths";
    constexpr sRect BOX = {-5, 3, 60, 200};
    write_user_file("fuzz0.fnc", input);
    for (const u32 flags : {FONT_TEXTURES, FONT_BLITTED}) {
        if (const Ref<sFont> font = font_load_simple("fuzz0.fnc", input.size() % 4 == 1, flags)) {
            font_text_extent(*font, TEXT, BOX);
            font_draw_box(*font, BOX, COLOUR_WHITE, TEXT);
        }
    }
}
