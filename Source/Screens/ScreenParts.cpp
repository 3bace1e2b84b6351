#include "Source/Screens/ScreenParts.h"

#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiStrings.h"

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
