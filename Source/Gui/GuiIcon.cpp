// `GUI_Icon`: a three-state button drawn with the picture that fits its state.
#include "Source/Gui/GuiIcon.h"

#include "Source/World/Loading.h"

namespace {

constexpr HighlightMode HIGHLIGHT_SURFACE_MODE = HighlightMode::FadeOut;  // the one that shows the highlight picture

bool gui_icon_load(sGuiIcon& icon, sTokenFile& file)
{
    return read_form_blocks(icon, file, "GUI_Icon", [](TokenId) {});
}

Handle or_plain(const sGuiIcon& icon, Handle picture)
{
    return picture ? picture : icon.surface;
}

// Greyed, under the pointer, or by its state.
Handle picture_of(sGuiIcon& icon)
{
    if (icon.is_disabled() && icon.disabled_surface) {
        icon.highlight = {HighlightMode::Lit, HIGHLIGHT_FULL};
        return icon.disabled_surface;
    }
    if (icon.state)
        return icon.on_surface;
    if (icon.flags & REGION_MOUSE_OVER)
        return or_plain(icon, icon.highlight_surface);
    return icon.highlight.mode == HIGHLIGHT_SURFACE_MODE ? icon.highlight_surface : icon.surface;
}

void gui_icon_draw(sGuiIcon& icon)
{
    highlight_step(icon);
    if (const Handle picture = picture_of(icon))
        button_draw_picture(icon, picture, true);
}

void gui_icon_copy(sGuiIcon& icon, Handle target)
{
    state3_copy(icon, target);
}

void gui_icon_destroy(sGuiIcon& icon)
{
    state3_destroy(icon);
}

}  // namespace

bool gui_icon_register()
{
    return state3_register()
           && form_define<sGuiIcon>(form_GUI_Icon, "GUI_Icon", form_State3,
                                    {method<gui_icon_load>(MSG_LOAD), method<gui_icon_draw>(MSG_DRAW),
                                     method<gui_icon_copy>(MSG_REGION_COPY_TO), method<gui_icon_destroy>(MSG_DESTROY),
                                     method<form_reply_true>(MSG_IS_GUI_ICON)});
}
