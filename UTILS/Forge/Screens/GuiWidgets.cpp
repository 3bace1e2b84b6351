// The levels of the widget forms above the region's own, and the nesting of regions.
#include "UTILS/Forge/Screens/GuiForms.h"
#include "UTILS/Forge/Screens/GuiRegion.h"

namespace {

constexpr int MAX_LINES = 1000;

void write_link(GuiText& text, std::string_view keyword, const std::string& name)
{
    if (!name.empty())
        text.field(keyword, {std::string_view(name)});
}

void write_flag(GuiText& text, const sStatement& region, std::string_view word, std::string_view keyword)
{
    if (region.flag(word))
        text.field(keyword);
}

void write_colour_name(GuiText& text, const sStatement& region, std::string_view option, std::string_view keyword)
{
    if (!region.has(option))
        return;
    const std::string colour = region.option<std::string>(option);
    if (!gui_table_has(GUI_COLOUR_NAMES, colour))
        region.refuse(colour + " is no GUI colour");
    text.field(keyword, {std::string_view(colour)});
}

void write_own_font(GuiText& text, const sStatement& region, const sGuiContext& context)
{
    if (!region.has("own_font"))
        return;
    const int font = region.option<int>("own_font");
    if (font < 1 || font > GUI_FONT_ENTRIES || !context.fonts.defined[font])
        region.refuse("the font table has no entry " + std::to_string(font));
    text.field("KR_E3_Font", {font});
}

void write_button(GuiText& text, const sStatement& region, const sGuiContext& context)
{
    write_link(text, "KR_Button_Hi_Surf", gui_link(region, "hi", context, GuiKind::Bitmap));
    write_colour_name(text, region, "hi_colour", "KR_Button_Hi_FontCol");
    write_link(text, "KR_Button_Group", gui_link(region, "group", context, GuiKind::Group));
    write_own_font(text, region, context);
    write_flag(text, region, "sfx", "KR_Gui_SFX");
}

void write_onoff(GuiText& text, const sStatement& region, const sGuiContext& context)
{
    if (region.has("on_text"))
        text.field("KR_Region_Text", {context.strings.slot_of(region, region.option<sValue>("on_text")) + 1});
    write_link(text, "KR_OnOff_Dn_Surf", gui_link(region, "down", context, GuiKind::Bitmap));
    write_flag(text, region, "radio", "KR_OnOff_Radio");
    write_flag(text, region, "always_off", "KR_OnOff_Always_Off");
}

void write_state3(GuiText& text, const sStatement& region, const sGuiContext& context)
{
    write_link(text, "KR_State3_DnHi_Surf", gui_link(region, "down_hi", context, GuiKind::Bitmap));
    write_colour_name(text, region, "down_hi_colour", "KR_State3_DnHi_FontCol");
}

// The arrows are looked up by name when the list or text is shown, so they may follow it in the file.
void write_arrows(GuiText& text, const sStatement& region)
{
    for (const auto& [option, keyword] : {std::pair{"up", "KR_Up_Button"}, std::pair{"down_arrow", "KR_Dn_Button"}}) {
        if (region.has(option)) {
            const std::string name = region.option<std::string>(option);
            gui_check_name(region, name, GUI_LINK_LENGTH);
            text.field(keyword, {std::string_view(name)});
        }
    }
}

void write_listbox(GuiText& text, const sStatement& region, sGuiContext& context)
{
    const std::string item = gui_link(region, "template", context, GuiKind::Region);
    if (item.empty() || !context.templates.insert(item).second)
        region.refuse("each list names a template of its own");
    text.field("KR_Listbox_Node", {std::string_view(item)});
    text.field("KR_Listbox_Slots", {region.option<int>("slots")});
    text.field("KR_Listbox_SlotHt", {region.option<int>("slot_height")});
    if (region.has("scroll"))
        text.field("KR_Listbox_Scroll", {region.option<float>("scroll")});
    write_flag(text, region, "loop", "KR_Listbox_Loop");
    if (region.has("max_on"))
        text.field("KR_Listbox_Max", {region.option<int>("max_on")});
    write_arrows(text, region);
}

void write_slider(GuiText& text, const sStatement& region)
{
    if (region.has("hotspot")) {
        const auto hotspot = region.option<std::vector<int>>("hotspot");
        text.field("KR_Hotspot", {hotspot.at(0), hotspot.at(1)});
    }
    write_flag(text, region, "vertical", "KR_Slider_Vertical");
    write_flag(text, region, "centre", "KR_Slider_Centre");
    if (region.has("range")) {
        const auto range = region.option<std::vector<float>>("range");
        if (range.size() != 2 || !(range[0] < range[1]))
            region.refuse("range= is the least value, then a greater one");
        text.field("KR_Slider_Min_Max", {range[0], range[1]});
    }
    if (region.has("steps")) {
        if (region.option<int>("steps") < 2)
            region.refuse("a slider that snaps has at least two positions");
        text.field("KR_Slider_Quantized", {region.option<int>("steps")});
    }
}

void write_editbox(GuiText& text, const sStatement& region)
{
    if (region.option<int>("max_chars") < 1)
        region.refuse("an edit box holds at least one character");
    text.field("KR_Editbox_Vars", {sGuiWord{"max_chars:"}, region.option<int>("max_chars")});
    write_flag(text, region, "alphanumeric", "KR_Editbox_Alpha_Numeric");
    write_flag(text, region, "scrollable", "KR_Editbox_Scrollable");
    if (region.has("next")) {
        const std::string next = region.option<std::string>("next");
        gui_check_name(region, next, GUI_LINK_LENGTH);
        text.field("KR_Editbox_Next_Box", {std::string_view(next)});
    }
    if (region.has("focus_lock"))
        text.field("KR_Editbox_Focus_Lock", {region.option<int>("focus_lock")});
    if (region.has("lines"))
        text.field("KR_Num_Lines", {region.option<int>("lines")});
}

void write_textarea(GuiText& text, const sStatement& region)
{
    write_arrows(text, region);
    write_flag(text, region, "typewriter", "KR_Footie_Results");
    if (region.has("lines")) {
        const int lines = region.option<int>("lines");
        if (lines < 1 || lines > MAX_LINES)
            region.refuse("a text shows 1 to 1000 lines");
        text.field("KR_Num_Lines", {lines});
    }
}

void write_map(GuiText& text, const sStatement& region)
{
    if (region.has("step"))
        text.field("KR_Mission_Map_Scroll", {region.option<float>("step")});
}

void write_level(GuiText& text, std::string_view level, const sStatement& region, sGuiContext& context)
{
    if (level == "KR_Button")
        write_button(text, region, context);
    else if (level == "KR_OnOff")
        write_onoff(text, region, context);
    else if (level == "KR_State3")
        write_state3(text, region, context);
    else if (level == "KR_Listbox")
        write_listbox(text, region, context);
    else if (level == "KR_Slider")
        write_slider(text, region);
    else if (level == "KR_Editbox")
        write_editbox(text, region);
    else if (level == "KR_TextArea")
        write_textarea(text, region);
    else if (level == "KR_Flight_Map" || level == "KR_Mission_Map")
        write_map(text, region);
}

void write_levels(GuiText& text, const sGuiForm& form, size_t level, const sStatement& region, sGuiContext& context,
                  const std::string& parent)
{
    if (level + 1 == form.level_count()) {
        gui_write_region_level(text, region, context, form.kind, parent);
        return;
    }
    text.open(form.levels[level]);
    write_levels(text, form, level + 1, region, context, parent);
    write_level(text, form.levels[level], region, context);
    text.close();
}

void write_group(GuiText& text, const sStatement& group, sGuiContext& context)
{
    const std::string name = group.argument<std::string>(0);
    text.open("KR_GUIGroup");
    text.field("KR_Region_Name", {std::string_view(name)});
    context.names.enter(group, name, GuiKind::Group);
    write_flag(text, group, "radio", "KR_OnOff_Radio");
    if (group.has("max_on"))
        text.field("KR_Group_Max_On", {group.option<int>("max_on")});
    text.close();
}

}  // namespace

void gui_write_region(GuiText& text, const sStatement& region, sGuiContext& context, const std::string& parent)
{
    if (region.keyword == "group")
        return write_group(text, region, context);
    const sGuiForm* form = gui_region_form(region.keyword);
    if (!form)
        region.refuse_keyword();
    write_levels(text, *form, 0, region, context, parent);
    for (const sStatement& child : region.children) {
        if (child.keyword != "on")
            gui_write_region(text, child, context, region.argument<std::string>(0));
    }
}

void gui_write_children(GuiText& text, const sStatement& owner, sGuiContext& context)
{
    for (const sStatement& child : owner.children)
        gui_write_region(text, child, context, owner.argument<std::string>(0));
}
