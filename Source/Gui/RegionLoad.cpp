// Reading a region's description.
#include "Source/Core/GuiStrings.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiCallbacks.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiText.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr sRect AREA_PRESETS[] = {
    {486, 424, 167, 32}, {486, 383, 167, 32}, {486, 340, 167, 32}, {486, 296, 167, 32}, {486, 254, 167, 32},
};
constexpr sRect TEXT_AREA_PRESET = {0, 0, 161, 32};

struct sTextPositionName {
    std::string_view name;
    TextPosition position;
};

constexpr sTextPositionName TEXT_POSITIONS[] = {
    {"NO_POSITIONING", TextPosition::Wrapped},
    {"CENTRE", TextPosition::Centred},
    {"LCENTRE", TextPosition::Left},
    {"RCENTRE", TextPosition::Right},
};

struct sEventKeyword {
    TokenId keyword;
    GuiEvent event;
};

constexpr sEventKeyword EVENT_KEYWORDS[] = {
    {KR_Mouse_LUp, GuiEvent::LeftUp},
    {KR_Mouse_LDn, GuiEvent::LeftDown},
    {KR_Mouse_LDblClick, GuiEvent::LeftDouble},
    {KR_Mouse_LHeld, GuiEvent::LeftHeld},
    {KR_Mouse_RUp, GuiEvent::RightUp},
    {KR_Mouse_RDn, GuiEvent::RightDown},
    {KR_Mouse_RDblClick, GuiEvent::RightDouble},
    {KR_Mouse_RHeld, GuiEvent::RightHeld},
    {KR_Mouse_Focus, GuiEvent::Focus},
};

bool is_none(std::string_view name)
{
    return name.empty() || name == GUI_NO_NAME;
}

// A name that is not there is reported, and leaves none.
bool read_object(sTokenFile& file, Handle& object)
{
    GuiName name{};
    if (!read_value(file, name))
        return false;
    object = is_none(name) ? 0 : world_find_object(name);
    if (!object && !is_none(name))
        app_error_box("Region load error - object {} does not exist", name.view());
    return true;
}

bool read_parent(sRegion& region, sTokenFile& file)
{
    GuiName name{};
    if (!read_value(file, name))
        return false;
    if (is_none(name))
        return true;
    const Handle parent = world_find_object(name);
    if (!parent)
        return app_error_box("Region load error - parent {} does not exist", name.view()), true;
    region.parent = parent;
    handle_send(parent, MSG_ADD_CHILD, region.handle);
    return true;
}

bool read_area(sRegion& region, sTokenFile& file)
{
    sRect area;
    if (!read_values(file, area.x, area.y, area.width, area.height))
        return false;
    const sRegion* parent = obj_as<sRegion>(region.parent, form_Region);
    if (parent && region.parent != gui_controller) {
        area.x += parent->area.x;
        area.y += parent->area.y;
    }
    region.area = area;
    return true;
}

bool read_preset(sRegion& region, sTokenFile& file)
{
    i32 preset;
    if (!read_value(file, preset))
        return false;
    if (preset < 0 || preset >= static_cast<i32>(std::size(AREA_PRESETS)))
        return app_error_box("invalid region preset {}", preset), true;
    region.area = AREA_PRESETS[preset];
    region.text_area = TEXT_AREA_PRESET;
    return true;
}

void set_string_text(sRegion& region, i32 number)
{
    const char* text = get_gui_string(number - 1);
    obj_send(region, MSG_SET_TEXT, text ? text : "");
}

bool read_text(sRegion& region, sTokenFile& file)
{
    i32 number;
    if (!read_value(file, number))
        return false;
    set_string_text(region, number);
    return true;
}

bool read_text_callback(sRegion& region, sTokenFile& file)
{
    FixedText<GUI_CALLBACK_NAME_LENGTH> name{};
    i32 number;
    if (!read_values(file, name, number))
        return false;
    char* text = nullptr;
    if (find_text_callback(text, name))
        obj_send(region, MSG_SET_TEXT, text);
    else
        set_string_text(region, number);
    gui_text_free(text);
    return true;
}

bool read_text_position(sRegion& region, sTokenFile& file)
{
    std::string name;
    if (!file.read_word(name))
        return false;
    const auto found = std::ranges::find(TEXT_POSITIONS, name, &sTextPositionName::name);
    region.text_position = found == std::end(TEXT_POSITIONS) ? TextPosition::Wrapped : found->position;
    return true;
}

// Only an entry of a table that has been read.
bool read_font(sRegion& region, sTokenFile& file)
{
    i32 number;
    if (!read_value(file, number) || number < 1 || number > GUI_FONT_COUNT || !gui_fonts_loaded())
        return false;
    region.font = number - 1;
    region.font_colour = get_gui_colour(region.font);
    region.disabled_font_colour = get_gui_colour(GUI_DISABLED_FONT);
    return true;
}

bool read_font_colours(sRegion& region, sTokenFile& file)
{
    std::string normal, disabled;
    if (!file.read_word(normal) || !file.read_word(disabled))
        return false;
    region.font_colour = parse_gui_colour(normal);
    region.disabled_font_colour = parse_gui_colour(disabled);
    return true;
}

bool read_text_area(sRegion& region, sTokenFile& file)
{
    sRect box;
    if (!read_values(file, box.x, box.y, box.width, box.height))
        return false;
    region.text_area = box;
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= region.area.width
           && box.y + box.height <= region.area.height;
}

// A wrong label is reported, and its value is not read.
template <class Value>
bool read_labelled(sTokenFile& file, std::string_view label, Value& value)
{
    std::string word;
    if (!file.read_word(word))
        return false;
    if (word.substr(0, 16) != label) {
        app_error_box("Region load error - expected {} not {}", label, word);
        return true;
    }
    return read_value(file, value);
}

bool read_event(sRegion& region, sTokenFile& file, GuiEvent event)
{
    GuiName object{};
    FixedText<GUI_CALLBACK_NAME_LENGTH> callback{}, sound{};
    i32 argument = 0;
    if (!read_labelled(file, "object:", object) || !read_labelled(file, "method:", callback)
        || !read_labelled(file, "argument:", argument) || !read_labelled(file, "sound:", sound))
        return false;
    set_region_mouse_event(region, event, is_none(object) ? "" : object.view(),
                           is_none(callback) ? "" : callback.view(), argument, is_none(sound) ? "" : sound.view());
    return true;
}

bool read_keyword(sRegion& region, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Region_Name: return read_gui_object_name(file, region.handle, region.name);
    case KR_Region_Surf: return read_object(file, region.surface);
    case KR_Region_Dis_Surf: return read_object(file, region.disabled_surface);
    case KR_Region_Cursor: return read_object(file, region.cursor);
    case KR_Region_Disabled: return region.flags |= REGION_DISABLED, true;
    case KR_Region_Passive: return region.passive = true;
    case KR_Region_Off: return region.shown_at_start = false, true;
    case KR_Region_Area: return read_area(region, file);
    case KR_Region_Preset: return read_preset(region, file);
    case KR_Region_Parent: return read_parent(region, file);
    case KR_Region_Layer: return read_value(file, region.layer);
    case KR_Region_Text: return read_text(region, file);
    case KR_Region_Text_Func: return read_text_callback(region, file);
    case KR_Tooltip_Text: return read_value(file, region.tooltip) && (--region.tooltip, true);
    case KR_Text_Pos: return read_text_position(region, file);
    case KR_Region_Font: return read_font(region, file);
    case KR_Region_FontCols: return read_font_colours(region, file);
    case KR_Region_TextArea: return read_text_area(region, file);
    default: break;
    }
    const auto event = std::ranges::find(EVENT_KEYWORDS, id, &sEventKeyword::keyword);
    return event == std::end(EVENT_KEYWORDS) || read_event(region, file, event->event);
}

}  // namespace

bool region_load(sRegion& region, sTokenFile& file)
{
    region.text = nullptr;
    region.name = "";
    region.tooltip = -1;
    region.shown_at_start = true;
    bool failed = false;
    read_form_blocks(region, file, "Region", [&](TokenId id) { return !(failed = !read_keyword(region, file, id)); });
    if (failed)
        app_error_box("Error somewhere in region load, in region {}", region.name.view());
    return !failed;
}
