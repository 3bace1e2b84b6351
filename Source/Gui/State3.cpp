// `State3`, a toggle with a picture for the pointer over it while it is on, and `LBoxItem`, the item of a list.
#include "Source/Gui/Graphic.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/Toggle.h"
#include "Source/Gui/WidgetRead.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldSymbols.h"

namespace {

bool read_on_highlight(sState3& toggle, sTokenFile& file)
{
    if (const std::optional<Handle> surface = widget_read_object(file, "State3"))
        toggle.on_highlight_surface = *surface;
    else
        report_at(file, "State3 load error - error in state3 up surface name read");
    return true;
}

bool read_on_highlight_colour(sState3& toggle, sTokenFile& file)
{
    FixedText<GUI_CALLBACK_NAME_LENGTH - 1> name;
    if (read_value(file, name))
        toggle.on_highlight_colour = parse_gui_colour(name);
    return true;
}

bool state3_load(sState3& toggle, sTokenFile& file)
{
    return read_form_blocks(toggle, file, "State3", [&](TokenId id) {
        if (id == KR_State3_DnHi_Surf)
            return read_on_highlight(toggle, file);
        if (id == KR_State3_DnHi_FontCol)
            return read_on_highlight_colour(toggle, file);
        return true;
    });
}

void state3_deactivate(sState3& toggle)
{
    handle_send(toggle.on_highlight_surface, MSG_BITMAP_UNLOAD);
    form_send(toggle, form_OnOff, MSG_REGION_CLOSE);
}

Handle picture_over(const sState3& toggle)
{
    if (toggle.state)
        return toggle.on_highlight_surface ? toggle.on_highlight_surface : toggle.on_surface;
    return toggle.highlight_surface ? toggle.highlight_surface : toggle.surface;
}

void state3_draw(sState3& toggle)
{
    highlight_step(toggle);
    Handle picture = toggle.state ? toggle.on_surface : toggle.surface;
    if (toggle.is_disabled() && toggle.disabled_surface)
        picture = toggle.disabled_surface;
    else if (toggle.flags & REGION_MOUSE_OVER)
        picture = picture_over(toggle);
    button_draw_picture(toggle, picture, toggle.highlight.mode != HighlightMode::Off);
}

// A row's pictures reach across the row, whatever its width, so that one highlight serves the lists of every width
// and none runs out of its list into the panel beside it.
void fit_to_row(Handle surface, const sRect& row)
{
    sGuiBitmap* bitmap = bitmap_get(surface);
    const sGuiPosition corner = {static_cast<float>(row.x), static_cast<float>(row.y)};
    if (!bitmap || (!bitmap->picture.loaded && !bitmap_place(*bitmap, corner)) || bitmap->picture.count != 1)
        return;
    bitmap->picture.width = static_cast<float>(row.width);
    bitmap->picture.height = static_cast<float>(row.height);
}

void lboxitem_draw(sLBoxItem& item)
{
    for (const Handle surface :
         {item.surface, item.highlight_surface, item.on_surface, item.on_highlight_surface, item.disabled_surface})
        fit_to_row(surface, item.area);
    state3_draw(item);
}

}  // namespace

void state3_copy(sState3& toggle, Handle target)
{
    form_send(toggle, form_OnOff, MSG_REGION_COPY_TO, target);
    if (sState3* copy = obj_as<sState3>(target, form_State3)) {
        copy->on_highlight_surface = toggle.on_highlight_surface;
        copy->on_highlight_colour = toggle.on_highlight_colour;
    }
}

void state3_destroy(sState3& toggle)
{
    form_send(toggle, form_OnOff, MSG_DESTROY);
}

bool state3_register()
{
    return onoff_register()
           && form_define<sState3>(form_State3, "State3", form_OnOff,
                                   {method<state3_deactivate>(MSG_REGION_CLOSE), method<state3_load>(MSG_LOAD),
                                    method<state3_copy>(MSG_REGION_COPY_TO), method<state3_draw>(MSG_DRAW),
                                    method<state3_destroy>(MSG_DESTROY)});
}

// An item of a list: a State3 with no ways of its own.
bool lboxitem_register()
{
    return state3_register()
           && form_define<sLBoxItem>(form_LBoxItem, "LBoxItem", form_State3,
                                     {method<state3_copy>(MSG_REGION_COPY_TO), method<lboxitem_draw>(MSG_DRAW),
                                      method<state3_destroy>(MSG_DESTROY)});
}
