// The objects that start-up loads: bitmaps, cursors, pop-ups and screens.
#include "UTILS/Forge/Screens/GuiForms.h"
#include "UTILS/Forge/Screens/GuiRegion.h"

namespace {

constexpr std::string_view NO_PARENT = "nil";
constexpr sGuiArea FULL_SCREEN = {0, 0, GUI_WIDTH, GUI_HEIGHT};
constexpr int AMBIENT_NONE = 0;  // the file counts the groups from 1

void write_widget_name(GuiText& text, const sStatement& owner)
{
    const std::string name = owner.option<std::string>("widgets");
    gui_check_name(owner, name, GUI_WIDGET_FILE_LENGTH);
    text.field("KR_Widget", {std::string_view(name)});
}

void write_screen_links(GuiText& text, const sStatement& screen)
{
    // The game turns these into handles once all the screens are loaded; the maker checks them at the end.
    for (const auto& [option, keyword] :
         {std::pair{"debrief", "KR_Debrief_Screen"}, std::pair{"loading", "KR_Loading_Screen"},
          std::pair{"parent_screen", "KR_Parent_Screen"}}) {
        if (screen.has(option)) {
            const std::string name = screen.option<std::string>(option);
            gui_check_name(screen, name, GUI_LINK_LENGTH);
            text.field(keyword, {std::string_view(name)});
        }
    }
}

void write_icons(GuiText& text, const sStatement& screen)
{
    if (screen.has("icon_set")) {
        const int set = screen.option<int>("icon_set");
        if (set < 0 || set >= GUI_ICON_SETS)
            screen.refuse("the icon sets are 0 to 10");
        text.field("KR_Icon_Set", {set});
    }
    for (const auto& [option, keyword] : {std::pair{"inactive", "KR_Icon_Inactive"}, std::pair{"lit", "KR_Icon_On"}}) {
        for (const std::string& name : screen.option<std::vector<std::string>>(option, {})) {
            gui_check_name(screen, name, GUI_LINK_LENGTH);
            text.field(keyword, {std::string_view(name)});
        }
    }
}

// A screen's own keywords stand beside its region block, at the level of its form, whatever that is: the game
// reads them with the Screen form's load, and finds the main menu's name in the region block right inside.
void write_screen_level(GuiText& text, const sStatement& screen, sGuiContext& context, const std::string& form)
{
    text.open("KR_" + form);
    gui_write_region_level(text, screen, context, GuiKind::Screen, std::string(NO_PARENT), FULL_SCREEN);
    write_widget_name(text, screen);
    write_screen_links(text, screen);
    const int ambient = screen.option<int>("ambient", AMBIENT_NONE);
    if (ambient < AMBIENT_NONE || ambient > GUI_AMBIENT_GROUPS)
        screen.refuse("ambient= is a group from 1 to 9, or 0 for none");
    if (ambient != AMBIENT_NONE)
        text.field("KR_Ambient_Group", {ambient});
    write_icons(text, screen);
    text.close();
}

// Whether a region of the screen's own starts a flight.
bool launches_flights(const sStatement& region)
{
    for (const sStatement& child : region.children) {
        if (child.keyword == "on" ? child.option<std::string>("method", "") == "CB_FLY_MISSION"
                                  : launches_flights(child))
            return true;
    }
    return false;
}

}  // namespace

std::string gui_widget_file(const sStatement& owner)
{
    return owner.option<std::string>("widgets") + ".dat";
}

void gui_write_bitmap(GuiText& text, const sStatement& bitmap, sGuiContext& context)
{
    const std::string name = bitmap.argument<std::string>(0);
    const std::string file = bitmap.option<std::string>("file", name);
    gui_check_name(bitmap, file, GUI_PICTURE_LENGTH);
    text.open("KR_Bitmap");
    text.open("KR_Graphic");
    text.field("KR_Graphic_Name", {std::string_view(name)});
    context.names.enter(bitmap, name, GuiKind::Bitmap);
    text.field("KR_Graphic_File", {std::string_view(file)});
    if (bitmap.has("folder")) {
        const std::string folder = bitmap.option<std::string>("folder");
        gui_check_name(bitmap, folder, GUI_FOLDER_LENGTH);
        text.field("KR_Graphic_Subpath", {std::string_view(folder)});
    }
    text.close();
    text.close();
}

void gui_write_cursor(GuiText& text, const sStatement& cursor, sGuiContext& context)
{
    // The default cursor is also its own.
    if (cursor.flag("default"))
        context.cursor = cursor.argument<std::string>(0);
    const auto hotspot = cursor.option<std::vector<int>>("hotspot");
    if (hotspot.size() != 2)
        cursor.refuse("hotspot= is x,y");
    text.open("KR_Cursor");
    gui_write_region_level(text, cursor, context, GuiKind::Cursor, std::string(NO_PARENT));
    text.field("KR_Hotspot", {hotspot[0], hotspot[1]});
    text.close();
}

void gui_write_popup(GuiText& text, const sStatement& popup, sGuiContext& context)
{
    text.open("KR_Popup");
    gui_write_region_level(text, popup, context, GuiKind::Popup, std::string(NO_PARENT));
    write_widget_name(text, popup);
    if (popup.flag("centre"))
        text.field("KR_Popup_Centre");
    if (popup.flag("timeout"))
        text.field("KR_Timeout");
    text.close();
}

void gui_write_screen(GuiText& text, const sStatement& screen, sGuiContext& context)
{
    const std::string form = screen.option<std::string>("form", "Screen");
    if (!gui_is_screen_form(form))
        screen.refuse(form + " is no screen's form");
    const sGuiArea area = gui_area_of(screen, FULL_SCREEN);
    // The game comes back to the debriefing when the front end is next entered from this screen, which is right only
    // after a flight.
    if (screen.has("debrief") && !launches_flights(screen))
        screen.refuse("only a screen that starts flights names a debriefing");
    if (!screen.has("surf") || area.x != 0 || area.y != 0 || area.width != GUI_WIDTH || area.height != GUI_HEIGHT)
        screen.refuse("a screen has a picture over the whole layout");
    write_screen_level(text, screen, context, form);
}
