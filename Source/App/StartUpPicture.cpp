// What the player sees while the game starts.
#include "Source/App/StartUpPicture.h"

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Core/Folders.h"

namespace {

constexpr std::string_view CAPTION = "Helicopter combat";
constexpr Colour CAPTION_COLOUR = 0xFFFFE2C0;
constexpr Vec2 PICTURE_SIZE = {640, 480};
constexpr float CAPTION_TOP = 139;  // in the picture, under its title

void draw_caption(const sRect& screen)
{
    const Ref<sFont> font = font_load(game_folders.fonts, "large0.fnc");
    if (!font)
        return;
    font_set_scale(*font, screen.width / PICTURE_SIZE.x, screen.height / PICTURE_SIZE.y);
    font_reset_draw_state();
    font_draw_text(*font, (screen.width - font_text_width(*font, CAPTION)) / 2,
                   round_to_int(CAPTION_TOP * font->scale.y), CAPTION_COLOUR, CAPTION);
    render_restore_states();
}

}  // namespace

void show_startup_picture()
{
    const Ref<sSurface> picture = texture_load_by_name("Startup.Ace", TEXLOAD_DISPLAY_FORMAT);
    if (!picture)
        return;
    const sRect screen = render_target()->bounds();
    render_begin_2d();
    draw2d_blit_rect(screen, *picture);
    draw_caption(screen);
    render_end_2d();
    render_present();
}
