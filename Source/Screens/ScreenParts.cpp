// Small helpers that the screens share.
#include "Source/Screens/ScreenParts.h"

#include <algorithm>

#include "Source/Core/Folders.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/WidgetText.h"

namespace {

constexpr std::string_view FACE_SUFFIX = "face";           // the region under a text button (widgets.inc)
constexpr std::string_view PICTURES_FOLDER = "regions\\";  // of the GUI's language folder

}  // namespace

void screens_request(GuiRequest request)
{
    handle_send(gui_controller, MSG_GUI_SET_REQUEST, request);
}

void screens_set_text(std::string_view region, std::string_view text)
{
    const std::string copy(text);
    handle_send(find_region_handle(region), MSG_SET_TEXT, copy.c_str());
}

std::string_view screens_string(i32 number)
{
    const char* text = get_gui_string(number);
    return text ? std::string_view(text) : std::string_view();
}

bool screens_region_is(Handle region, std::string_view name)
{
    const sRegion* found = obj_as<sRegion>(region, form_Region);
    return found && found->name.view() == name;
}

Handle screens_add_item(Handle list, std::string_view text)
{
    const Handle item = handle_send(list, MSG_LIST_ADD_ITEM, -1);
    const std::string copy(text);
    handle_send(item, MSG_SET_TEXT, copy.c_str());
    return item;
}

Handle screens_add_row(std::string_view list, std::string_view text)
{
    return screens_add_item(find_region_handle(list), text);
}

Handle screens_add_fitted_row(std::string_view list, std::string_view text)
{
    // Measured while the row is still empty, so that the check of fitting texts is not told of the whole text.
    const Handle item = screens_add_row(list, "");
    if (sRegion* row = obj_as<sRegion>(item, form_Region)) {
        const std::string fitted(widget_fitting_start(*row, text));
        handle_send(item, MSG_SET_TEXT, fitted.c_str());
    }
    return item;
}

void screens_show(std::string_view region, bool shown)
{
    set_region_flags_by_name(region, REGION_SHOWN, shown);
    set_region_flags_by_name(std::string(region) + std::string(FACE_SUFFIX), REGION_SHOWN, shown);
}

void screens_popup(std::string_view popup, std::string_view text)
{
    const Handle region = find_region_handle(popup);
    const std::string copy(text);
    handle_send(region, MSG_SET_TEXT, copy.c_str());
    handle_send(region, CB_POPUP_SHOW, 0);
}

void screens_show_picture_at(std::string_view region, std::string_view path)
{
    std::string from_root(path);
    std::replace(from_root.begin(), from_root.end(), '/', '\\');
    region_set_picture(find_region_handle(region), from_root);
}

void screens_show_picture(std::string_view region, std::string_view file)
{
    region_set_picture(
        find_region_handle(region),
        file.empty() ? std::string() : game_folders.gui + std::string(PICTURES_FOLDER) + std::string(file));
}
