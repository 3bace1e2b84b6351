// The fields of a region's own level, which every widget, screen, pop-up and cursor shares.
#include "UTILS/Forge/Screens/GuiRegion.h"

#include <algorithm>

namespace {

constexpr int MOUSE_ARGUMENT_NONE = 0;
constexpr std::string_view NIL = "nil";
constexpr int PRESETS = 5;
constexpr std::string_view TEXT_CALLBACK = "AvailableTeams";

void write_flags(GuiText& text, const sStatement& region)
{
    if (region.flag("disabled"))
        text.field("KR_Region_Disabled");
    if (region.flag("passive"))
        text.field("KR_Region_Passive");
    if (region.flag("off"))
        text.field("KR_Region_Off");
}

void write_place(GuiText& text, const sStatement& region, const sGuiArea& area)
{
    if (region.has("preset")) {
        const int preset = region.option<int>("preset");
        if (preset < 0 || preset >= PRESETS)
            region.refuse("the presets are 0 to 4");
        text.field("KR_Region_Preset", {preset});
    } else {
        text.field("KR_Region_Area", {area.x, area.y, area.width, area.height});
    }
}

void write_pictures(GuiText& text, const sStatement& region, const sGuiContext& context)
{
    const std::string own = gui_link(region, "cursor", context, GuiKind::Cursor);
    const std::string& cursor = own.empty() ? context.cursor : own;
    if (cursor.empty())
        region.refuse("no cursor is named for the regions");
    text.field("KR_Region_Cursor", {std::string_view(cursor)});
    if (const std::string surface = gui_link(region, "surf", context, GuiKind::Bitmap); !surface.empty())
        text.field("KR_Region_Surf", {std::string_view(surface)});
    if (const std::string surface = gui_link(region, "dis_surf", context, GuiKind::Bitmap); !surface.empty())
        text.field("KR_Region_Dis_Surf", {std::string_view(surface)});
}

void write_font(GuiText& text, const sStatement& region, const sGuiContext& context)
{
    if (region.has("font")) {
        const int font = region.option<int>("font");
        if (font < 1 || font > GUI_FONT_ENTRIES || !context.fonts.defined[font])
            region.refuse("the font table has no entry " + std::to_string(font));
        text.field("KR_Region_Font", {font});
    }
    if (region.has("colours")) {
        const auto colours = region.option<std::vector<std::string>>("colours");
        if (colours.size() != 2 || !gui_table_has(GUI_COLOUR_NAMES, colours[0])
            || !gui_table_has(GUI_COLOUR_NAMES, colours[1]))
            region.refuse("colours= names two of the GUI's colours");
        text.field("KR_Region_FontCols", {std::string_view(colours[0]), std::string_view(colours[1])});
    }
}

void write_text_area(GuiText& text, const sStatement& region, const sGuiArea& area)
{
    const auto box = region.find<std::vector<int>>("text_area");
    if (!box)
        return;
    if (box->size() != 4 || (*box)[0] < 0 || (*box)[1] < 0 || (*box)[0] + (*box)[2] > area.width
        || (*box)[1] + (*box)[3] > area.height)
        region.refuse("text_area= is x,y,width,height inside the region");
    text.field("KR_Region_TextArea", {(*box)[0], (*box)[1], (*box)[2], (*box)[3]});
}

void write_text(GuiText& text, const sStatement& region, const sGuiContext& context, const sGuiArea& area)
{
    write_font(text, region, context);
    // The file counts the slots from 1.
    if (region.has("text_func")) {
        if (region.option<std::string>("text_func") != TEXT_CALLBACK)
            region.refuse("the only text callback is AvailableTeams");
        text.field("KR_Region_Text_Func",
                   {TEXT_CALLBACK, context.strings.slot_of(region, region.option<sValue>("text")) + 1});
    } else if (region.has("text")) {
        text.field("KR_Region_Text", {context.strings.slot_of(region, region.option<sValue>("text")) + 1});
    }
    if (region.has("tooltip"))
        text.field("KR_Tooltip_Text", {context.strings.slot_of(region, region.option<sValue>("tooltip")) + 1});
    if (region.has("text_pos")) {
        const std::string position = region.option<std::string>("text_pos");
        if (!gui_table_has(GUI_TEXT_POSITIONS, position))
            region.refuse("text_pos= is NO_POSITIONING, CENTRE, LCENTRE or RCENTRE");
        text.field("KR_Text_Pos", {std::string_view(position)});
    }
    write_text_area(text, region, area);
}

std::string event_name(const sStatement& on, std::string_view option, const sGuiContext& context)
{
    const std::string name = on.option<std::string>(option, std::string(NIL));
    if (name == NIL)
        return name;
    if (option == "object")
        context.names.require_any(on, name);
    else if (option == "method" && !gui_table_has(GUI_CALLBACKS, name))
        on.refuse(name + " is no GUI callback");
    else if (option == "sound" && !gui_table_has(GUI_SOUNDS, name))
        on.refuse(name + " is no GUI sound");
    return name;
}

void write_event(GuiText& text, const sStatement& on, const sGuiContext& context)
{
    const std::string event = on.argument<std::string>(0);
    const auto found = std::find_if(GUI_EVENTS.begin(), GUI_EVENTS.end(), [&](auto& e) { return e.name == event; });
    if (found == GUI_EVENTS.end())
        on.refuse(event + " is no mouse event");
    const std::string object = event_name(on, "object", context), method = event_name(on, "method", context);
    const std::string sound = event_name(on, "sound", context);
    text.field(found->keyword,
               {sGuiWord{"object:"}, std::string_view(object), sGuiWord{"method:"}, std::string_view(method),
                sGuiWord{"argument:"}, on.option<int>("argument", MOUSE_ARGUMENT_NONE), sGuiWord{"sound:"},
                std::string_view(sound)});
}

}  // namespace

sGuiArea gui_area_of(const sStatement& region, const sGuiArea& otherwise)
{
    const auto at = region.find<std::vector<int>>("at");
    if (!at)
        return otherwise;
    if (at->size() != 4 || (*at)[2] < 0 || (*at)[3] < 0)
        region.refuse("at= is x,y,width,height");
    return {(*at)[0], (*at)[1], (*at)[2], (*at)[3]};
}

std::string gui_link(const sStatement& region, std::string_view option, const sGuiContext& context, GuiKind kind)
{
    if (!region.has(option))
        return {};
    const std::string name = region.option<std::string>(option);
    context.names.require(region, name, kind);
    return name;
}

void gui_write_region_level(GuiText& text, const sStatement& region, sGuiContext& context, GuiKind kind,
                            const std::string& parent, const sGuiArea& otherwise)
{
    const std::string name = region.argument<std::string>(0);
    const sGuiArea area = gui_area_of(region, otherwise);
    text.open("KR_Region");
    text.field("KR_Region_Name", {std::string_view(name)});
    context.names.enter(region, name, kind);
    // The layer orders the child as its parent takes it, and the parent's corner moves the area.
    if (region.has("layer"))
        text.field("KR_Region_Layer", {region.option<int>("layer")});
    text.field("KR_Region_Parent", {std::string_view(parent)});
    write_place(text, region, area);
    write_pictures(text, region, context);
    write_flags(text, region);
    write_text(text, region, context, area);
    for (const sStatement& child : region.children) {
        if (child.keyword == "on")
            write_event(text, child, context);
    }
    text.close();
}
