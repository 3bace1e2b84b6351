// `Button`: a region that shows a second picture while the pointer is over it, may belong to a group, may fade its
// highlight in and out, and tells the current screen when it is pressed.
#include "Source/Gui/Button.h"

#include "Source/Gui/Controller.h"
#include "Source/Gui/FrameTime.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/Toggle.h"
#include "Source/Gui/WidgetRead.h"
#include "Source/Gui/WidgetText.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldSymbols.h"

namespace {

bool read_object(sTokenFile& file, Handle& object)
{
    const std::optional<Handle> named = widget_read_object(file, "Button");
    object = named.value_or(object);
    return named.has_value();
}

bool read_group(sButton& button, sTokenFile& file)
{
    if (!read_object(file, button.group))
        return false;
    handle_send(button.group, MSG_ADD_CHILD, button.handle);
    return true;
}

bool read_own_font(sButton& button, sTokenFile& file)
{
    i32 number;
    if (!read_value(file, number) || !gui_fonts_loaded())
        return false;
    button.own_font = number - 1;
    return true;
}

bool read_button_item(sButton& button, sTokenFile& file, TokenId id)
{
    FixedText<GUI_CALLBACK_NAME_LENGTH - 1> colour;
    switch (id) {
    case KR_Button_Hi_Surf: return read_object(file, button.highlight_surface);
    case KR_Button_Hi_FontCol: return read_value(file, colour) && (button.highlight_colour_given = true);
    case KR_Button_Group: return read_group(button, file);
    case KR_E3_Font: return read_own_font(button, file);
    case KR_Gui_SFX: button.highlight.mode = HighlightMode::Idle; return true;
    default: return true;
    }
}

// A region's text switches the effect on, in these forms only.
bool lights_its_text(const sButton& button)
{
    return button.has_text && (button.form == form_Button || button.form == form_OnOff || button.form == form_State3);
}

bool button_load(sButton& button, sTokenFile& file)
{
    const bool read =
        read_form_blocks(button, file, "Button", [&](TokenId id) { return read_button_item(button, file, id); });
    if (lights_its_text(button) && button.highlight.mode == HighlightMode::Off)
        button.highlight.mode = HighlightMode::Idle;
    return read;
}

Handle picture_of(sButton& button)
{
    if (button.is_disabled() && button.disabled_surface) {
        // Full strength; a button without the effect draws so already, and would fade to nothing once enabled.
        if (button.highlight.mode != HighlightMode::Off)
            button.highlight = {HighlightMode::Lit, HIGHLIGHT_FULL};
        return button.disabled_surface;
    }
    const bool over = button.flags & REGION_MOUSE_OVER;
    if (button.highlight_surface && (over || button.highlight.mode == HighlightMode::FadeOut))
        return button.highlight_surface;
    return button.surface;
}

void button_draw(sButton& button)
{
    highlight_step(button);
    const Handle picture = picture_of(button);
    button_draw_picture(button, picture, button.highlight.mode != HighlightMode::Off);
}

Colour text_colour(const sButton& button)
{
    if (button.highlight.mode != HighlightMode::Off)
        return highlight_text_colour(button);
    if (button.is_disabled())
        return button.disabled_font_colour;
    return button.flags & REGION_MOUSE_OVER ? get_gui_colour(GUI_HIGHLIGHT_COLOUR) : button.font_colour;
}

// Centred on the area, not on the text area; always centred on the area's height.
sRect text_box(const sWidgetText& text, sTextExtent extent)
{
    const i32 left = text.area.x + text.text_area.x;
    i32 x = left;
    if (text.position == TextPosition::Centred)
        x += (text.area.width - extent.width) / 2;
    else if (text.position == TextPosition::Right)
        x += text.text_area.width - extent.width;
    return {x, text.area.y + (text.area.height - extent.height) / 2, extent.width, extent.height};
}

void button_draw_text(sButton& button)
{
    sWidgetText text = widget_text(button);
    if (!text.font || !button.text)
        return;
    const std::string_view shown = button.text;
    if (text.position == TextPosition::Wrapped)
        return widget_draw_wrapped(text, text_colour(button), shown);
    widget_draw_line(text, text_box(text, widget_measure(text, shown)), text_colour(button), shown);
}

}  // namespace

bool button_init(sButton& button)
{
    const bool done = form_send(button, form_Region, MSG_WIDGET_INIT);
    const HighlightMode mode = button.highlight.mode;
    if (mode == HighlightMode::Lit || mode == HighlightMode::FadeIn || mode == HighlightMode::FadeOut)
        button.highlight.mode = HighlightMode::Idle;
    return done;
}

void button_deactivate(sButton& button)
{
    handle_send(button.highlight_surface, MSG_BITMAP_UNLOAD);
    form_send(button, form_Region, MSG_REGION_CLOSE);
}

void button_copy(sButton& button, Handle target)
{
    form_send(button, form_Region, MSG_REGION_COPY_TO, target);
    sButton* copy = obj_as<sButton>(target, form_Button);
    if (!copy)
        return;
    copy->highlight_surface = button.highlight_surface;
    copy->highlight_colour_given = button.highlight_colour_given;
    copy->highlight.mode = button.highlight.mode;
}

void button_event(sButton& button, GuiEvent event)
{
    const ObjectHold hold(button.handle);
    form_send(button, form_Region, MSG_MOUSE_EVENT, event);
    if (event == GuiEvent::LeftDown && !button.destroyed)
        handle_send(gui_controller, CB_INFORM_SCREEN, button.handle, GuiNotice::ButtonPressed);
}

void button_destroy(sButton& button)
{
    button.destroyed = true;
    form_send(button, form_Region, MSG_DESTROY);
}

void highlight_step(sButton& button)
{
    if (button.highlight.mode != HighlightMode::Off)
        highlight_advance(button.highlight, button.flags & REGION_MOUSE_OVER, button.has_text, gui_frame_elapsed);
}

Colour highlight_text_colour(const sButton& button)
{
    if (button.is_disabled())
        return button.disabled_font_colour;
    const HighlightMode mode = button.highlight.mode;
    const bool pulsing = mode == HighlightMode::PulseUp || mode == HighlightMode::PulseDown;
    const i32 level = pulsing ? highlight_pulse.level : button.highlight.level;
    return highlight_blend(button.font_colour, get_gui_colour(GUI_HIGHLIGHT_COLOUR), level);
}

void button_draw_picture(const sButton& button, Handle bitmap, bool faded)
{
    sGuiBitmap* picture = bitmap_get(bitmap);
    const sGuiPosition corner = {static_cast<float>(button.area.x), static_cast<float>(button.area.y)};
    if (!picture || !bitmap_place(*picture, corner))
        return;
    if (faded)
        gui_picture_draw_tinted(picture->picture, static_cast<Colour>(button.highlight.level) << 24 | 0xFFFFFF);
    else
        gui_picture_draw(picture->picture);
}

bool button_register()
{
    return region_register()
           && form_define<sButton>(form_Button, "Button", form_Region,
                                   {method<button_init>(MSG_WIDGET_INIT), method<button_deactivate>(MSG_REGION_CLOSE),
                                    method<button_load>(MSG_LOAD), method<button_copy>(MSG_REGION_COPY_TO),
                                    method<button_draw>(MSG_DRAW), method<button_draw_text>(MSG_DRAW_TEXT),
                                    method<button_destroy>(MSG_DESTROY), method<button_event>(MSG_MOUSE_EVENT)});
}
