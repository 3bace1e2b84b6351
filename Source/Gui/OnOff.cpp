// `OnOff`, a button that stays on or off: check boxes and radio buttons, their drawing, events and copies.
#include "Source/Core/GuiStrings.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiText.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Toggle.h"
#include "Source/Gui/WidgetRead.h"
#include "Source/Gui/WidgetText.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldSymbols.h"

namespace {

// The group that it belongs to, or else its parent, learns which member is on.
void tell_group(const sOnOff& toggle)
{
    handle_send(toggle.group ? toggle.group : toggle.parent, MSG_GROUP_SELECT, toggle.handle);
}

void turn_on(sOnOff& toggle, u32 state)
{
    toggle.state = state;
    tell_group(toggle);
    if (toggle.has_text)
        toggle.highlight.mode = HighlightMode::PulseUp;
}

// False when the change is refused: the list's limit of items that are on is reached.
bool set_plain(sOnOff& toggle, i32 state)
{
    sListbox* list = listbox_get(toggle.parent);
    if (state && list && !listbox_may_turn_on(*list))
        return false;
    if (state) {
        turn_on(toggle, static_cast<u32>(state));
    } else {
        toggle.state = 0;
        if (toggle.has_text)
            toggle.highlight.mode = HighlightMode::FadeOut;
        if (list)
            listbox_count_on(*list);
    }
    return true;
}

// Code that sets a toggle notifies the screen as a press does.
void onoff_set_state(sOnOff& toggle, i32 state)
{
    const ObjectHold hold(toggle.handle);
    if (toggle.radio) {
        if (state == 1)
            turn_on(toggle, 1);
    } else if (!set_plain(toggle, state)) {
        return;
    }
    if (!toggle.destroyed)
        handle_send(gui_controller, CB_INFORM_SCREEN, toggle.handle, GuiNotice::ToggleSet);
}

// The toggle's own notice comes before the button's.
void onoff_event(sOnOff& toggle, GuiEvent event)
{
    const ObjectHold hold(toggle.handle);
    if (event == GuiEvent::LeftDown && !toggle.always_off && !obj_send(toggle, MSG_IS_GUI_ICON))
        obj_send(toggle, MSG_ONOFF_SET_STATE, toggle.state ? 0 : 1);
    if (!toggle.destroyed)
        button_event(toggle, event);
}

bool read_on_surface(sOnOff& toggle, sTokenFile& file)
{
    if (const std::optional<Handle> surface = widget_read_object(file, "OnOff"))
        toggle.on_surface = *surface;
    else
        report_at(file, "OnOff load error - error in OnOff down surface name read");
    return true;
}

bool read_on_text(sOnOff& toggle, sTokenFile& file)
{
    i32 number;
    if (!read_value(file, number))
        return false;
    if (const char* text = get_gui_string(number - 1))
        gui_text_replace(toggle.on_text, text);
    return true;
}

// Stored; nothing draws with it.
bool read_own_font(sOnOff& toggle, sTokenFile& file)
{
    i32 number;
    if (!read_value(file, number) || !gui_fonts_loaded())
        return false;
    toggle.own_font = number - 1;
    return true;
}

bool read_onoff_item(sOnOff& toggle, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Region_Text: return read_on_text(toggle, file);
    case KR_OnOff_Dn_Surf: return read_on_surface(toggle, file);
    case KR_OnOff_Radio: toggle.radio = true; return true;
    case KR_OnOff_Always_Off: toggle.always_off = true; return true;
    case KR_E3_Font: return read_own_font(toggle, file);
    default: report_at(file, "Unknown token when loading OnOff button"); return true;
    }
}

bool onoff_load(sOnOff& toggle, sTokenFile& file)
{
    return read_form_blocks(toggle, file, "OnOff", [&](TokenId id) { return read_onoff_item(toggle, file, id); });
}

void onoff_deactivate(sOnOff& toggle)
{
    handle_send(toggle.on_surface, MSG_BITMAP_UNLOAD);
    button_deactivate(toggle);
}

void onoff_copy(sOnOff& toggle, Handle target)
{
    button_copy(toggle, target);
    sOnOff* copy = onoff_get(target);
    if (!copy)
        return;
    copy->radio = toggle.radio;
    copy->state = toggle.state;
    copy->on_surface = toggle.on_surface;
    copy->own_font = toggle.own_font;
    copy->always_off = toggle.always_off;
    gui_text_free(copy->on_text);
    if (toggle.on_text)
        copy->on_text = gui_text_copy(toggle.on_text);
}

void onoff_destroy(sOnOff& toggle)
{
    button_destroy(toggle);
    gui_text_free(toggle.on_text);
}

void onoff_draw(sOnOff& toggle)
{
    highlight_step(toggle);
    Handle picture = toggle.state ? toggle.on_surface : toggle.surface;
    if (toggle.is_disabled() && toggle.disabled_surface)
        picture = toggle.disabled_surface;
    button_draw_picture(toggle, picture, false);
}

Colour text_colour(const sOnOff& toggle)
{
    if (!toggle.always_off && toggle.highlight.mode != HighlightMode::Off)
        return highlight_text_colour(toggle);
    if (toggle.is_disabled())
        return toggle.disabled_font_colour;
    return toggle.state ? get_gui_colour(GUI_ON_COLOUR) : toggle.font_colour;
}

// As a button's, but a right-aligned text stands at the right of the area.
sRect text_box(const sWidgetText& text, sTextExtent extent)
{
    i32 x = text.area.x + text.text_area.x;
    if (text.position == TextPosition::Centred)
        x += (text.area.width - extent.width) / 2;
    else if (text.position == TextPosition::Right)
        x = text.area.x + text.area.width - extent.width;
    return {x, text.area.y + (text.area.height - extent.height) / 2, extent.width, extent.height};
}

void onoff_draw_text(sOnOff& toggle)
{
    const char* shown = toggle.state && toggle.on_text ? toggle.on_text : toggle.text;
    sWidgetText text = widget_text(toggle);
    if (!text.font || !shown)
        return;
    if (text.position == TextPosition::Wrapped)
        return widget_draw_wrapped(text, text_colour(toggle), shown);
    widget_draw_line(text, text_box(text, widget_measure(text, shown)), text_colour(toggle), shown);
}

bool onoff_is_radio(sOnOff& toggle)
{
    return toggle.radio;
}

}  // namespace

void onoff_quiet_off(sOnOff& toggle, HighlightMode text_mode)
{
    toggle.state = 0;
    if (toggle.has_text)
        toggle.highlight.mode = text_mode;
}

sOnOff* onoff_get(Handle toggle)
{
    return obj_as<sOnOff>(toggle, form_OnOff);
}

bool onoff_register()
{
    return button_register()
           && form_define<sOnOff>(form_OnOff, "OnOff", form_Button,
                                  {method<onoff_deactivate>(MSG_REGION_CLOSE), method<onoff_load>(MSG_LOAD),
                                   method<onoff_copy>(MSG_REGION_COPY_TO), method<onoff_event>(MSG_MOUSE_EVENT),
                                   method<onoff_draw>(MSG_DRAW), method<onoff_draw_text>(MSG_DRAW_TEXT),
                                   method<onoff_is_radio>(MSG_ONOFF_IS_RADIO),
                                   method<onoff_set_state>(MSG_ONOFF_SET_STATE), method<onoff_destroy>(MSG_DESTROY)});
}
