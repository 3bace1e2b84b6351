// Bitmap fonts: loading, measuring, wrapping and drawing.
#include "Platform/Files.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/Font.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/Shaders.h"

namespace {

constexpr std::string_view FOLDER = "data\\eng\\eng\\fonts\\";

class Fonts : public ShaderTest {
protected:
    Fonts()
    {
        draw2d_set_clip({0, 0, 639, 479});
        font_reset_draw_state();
    }

    // Around all that was drawn; then clears it.
    static sClipRect ink()
    {
        const sBitmap picture = grab();
        sClipRect box = {picture.width, picture.height, -1, -1};
        for (i32 y = 0; y < picture.height; ++y) {
            for (i32 x = 0; x < picture.width; ++x) {
                if (picture.at(x, y) != COLOUR_BLACK)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), y};
            }
        }
        render_clear_rect({}, COLOUR_BLACK);
        return box;
    }

    Ref<sFont> font = font_load(FOLDER, "large0.fnc");
};

}  // namespace

TEST_F(Fonts, KernedTextIsAsWideAsItMeasures)
{
    constexpr std::string_view TEXT = "AVATAR To WAY\xC4";
    const i32 kerned = font_text_width(*font, TEXT);
    for (const float scale : {1.0f, 0.5f, 2.0f}) {
        font_set_scale(*font, scale, scale);
        font_draw_text(*font, 100, 50, COLOUR_WHITE, TEXT);
        const sClipRect drawn = ink();
        EXPECT_NEAR(drawn.left, 100, 1);
        EXPECT_NEAR(drawn.right + 1, 100 + font_text_width(*font, TEXT), scale + 1);
        EXPECT_TRUE(drawn.top >= 50 && drawn.bottom < 50 + font_get_height(*font));
    }
    font_set_scale(*font, 1, 1);
    EXPECT_EQ(font_text_width(*font, "AV\nA"),
              font_advance(*font, 'A') + font_kerning(*font, 'A', 'V') + font_advance(*font, 'V'));
    font->kerned = false;
    EXPECT_GT(font_text_width(*font, TEXT), kerned + 4);
}

TEST_F(Fonts, WrappedTextFillsItsMeasuredExtent)
{
    constexpr std::string_view TEXT = "WAVY TAVA AWAY AVA\nA";
    const i32 widest = font_text_width(*font, "WAVY TAVA"), line = font_get_height(*font);
    sRect box = {30, 40, widest + 3, 200};
    const sTextExtent extent = font_text_extent(*font, TEXT, box);
    EXPECT_EQ(extent.width, widest);
    EXPECT_EQ(extent.height, 3 * line);
    EXPECT_EQ(font_draw_box(*font, box, COLOUR_WHITE, TEXT), TEXT.size());
    const sClipRect drawn = ink();
    EXPECT_NEAR(drawn.right + 1, box.x + widest, 1);
    EXPECT_EQ((drawn.bottom - box.y) / line, 2);

    box.height = line;
    EXPECT_EQ(font_draw_box(*font, box, COLOUR_WHITE, TEXT), 10u);
    box.width = 1;
    EXPECT_EQ(font_fit_line(*font, TEXT, box).length, 1u);
}

TEST_F(Fonts, TabsGoToStopsAndThenToMultiples)
{
    font->tab_stops = {10, 70};
    EXPECT_EQ(font_text_width(*font, "\t\t"), 70);
    EXPECT_EQ(font_text_width(*font, "\t\t\t"), 96);
    font->tab_origin = -5;
    EXPECT_EQ(font_text_width(*font, "\t"), 5);
}

TEST_F(Fonts, BothWaysOfDrawingStopAtTheClipRectangle)
{
    const Ref<sFont> blitted = font_load(FOLDER, "large0.fnc", 0, FONT_BLITTED);
    EXPECT_NE(blitted->data, font->data);
    EXPECT_EQ(font_load(FOLDER, "LARGE0.fnc")->data, font->data);
    draw2d_set_clip({5, 7, 28, 12});
    for (const Ref<sFont>& kind : {font, blitted}) {
        font_draw_text(*kind, 0, 0, COLOUR_WHITE, "MMMM");
        const sClipRect drawn = ink();
        EXPECT_EQ((std::array{drawn.left, drawn.top, drawn.right, drawn.bottom}), (std::array{5, 7, 28, 12}));
    }
}

TEST_F(Fonts, RefusesDamagedFiles)
{
    const std::string sound = *files_read_all(std::string(FOLDER) + "large0.fnc");
    write_user_file("t0.ace", *files_read_all(std::string(FOLDER) + "large0.ace"));
    const auto loads = [](const std::string& bytes, u32 set = 0) {
        write_user_file("t0.fnc", bytes);
        return static_cast<bool>(font_load_simple("t0.fnc", set));
    };
    const auto with_byte = [&](size_t at, char byte) { return std::string(sound).replace(at, 1, 1, byte); };
    const size_t before = bytes_in_use();
    EXPECT_FALSE(loads(sound, 1)) << "set";
    EXPECT_FALSE(loads(with_byte(0, 'g'))) << "magic";
    EXPECT_FALSE(loads(with_byte(6, 0))) << "a piece's page";
    EXPECT_FALSE(loads(with_byte(6, 2))) << "a page's file";
    EXPECT_FALSE(loads(with_byte(11, 0x7F))) << "glyph index";
    EXPECT_FALSE(loads(with_byte(31, 0x7F))) << "entry index";
    EXPECT_FALSE(loads(""));

    engine_last_error = 0;
    EXPECT_TRUE(loads(sound));
    EXPECT_EQ(engine_last_error, 0u);
    EXPECT_TRUE(loads(sound.substr(0, sound.size() - 1))) << "without its map";
    EXPECT_EQ(engine_last_error, ERR_NO_RESULT);
    EXPECT_EQ(bytes_in_use(), before);
}
