// The GUI controller, the one object that runs the front end: the GUI's database, the current screen, the hit test,
// mouse events into callbacks, keys, the navigation bar, and the frame's drawing.
#include "Source/Gui/Controller.h"

#include <cmath>

#include "Source/Gui/ControllerParts.h"
#include "Source/Gui/GuiScale.h"
#include "Source/World/WorldSymbols.h"

namespace {

void set_request(sGuiController& controller, GuiRequest request)
{
    controller.request = request;
}

void enable_navigation(sGuiController& controller, bool enabled)
{
    controller.navigation_enabled = enabled;
}

void add_navigation_widget(sGuiController& controller, Handle widget)
{
    if (controller.navigation)
        list_insert_head(*controller.navigation, widget);
}

void inform_screen(sGuiController& controller, Handle widget, GuiNotice notice)
{
    handle_send(controller.current_screen, CB_INFORM_SCREEN, widget, notice);
}

void point_at(sGuiController&, Handle region_handle)
{
    const sRegion* region = obj_as<sRegion>(region_handle, form_Region);
    if (!region)
        return;
    const sRect centre =
        gui_to_pixels({region->area.x + region->area.width / 2, region->area.y + region->area.height / 2, 0, 0});
    gui_set_mouse_pos(centre.x, centre.y);
}

void controller_destroy(sGuiController& controller)
{
    list_destroy(std::exchange(controller.navigation, nullptr));
    if (world_find_object(GUI_CONTROLLER_NAME) == controller.handle)
        world_symbol_remove(GUI_CONTROLLER_NAME);
    form_send(controller, form_Base, MSG_DESTROY);
}

}  // namespace

void controller_capture_input(sGuiController& controller, Handle widget)
{
    controller.saved_input_root = controller.input_root;
    controller.input_root = widget;
}

void controller_release_input(sGuiController& controller)
{
    controller.input_root = controller.saved_input_root ? controller.saved_input_root : controller.current_screen;
    controller.saved_input_root = 0;
    controller_hit_test(controller, gui_mouse);
}

bool gui_controller_register()
{
    return base_register()
           && form_define<sGuiController>(
               form_Gui_Controller, "Gui_Controller", form_Base,
               {method<controller_update>(MSG_UPDATE), method<controller_hit_test>(MSG_HIT_TEST),
                method<controller_start>(MSG_GUI_START), method<controller_stop>(MSG_GUI_STOP),
                method<controller_quit_game>(CB_QUIT_GAME), method<set_request>(MSG_GUI_SET_REQUEST),
                method<enable_navigation>(MSG_GUI_ENABLE_NAVIGATION),
                method<controller_show_screen>(MSG_GUI_SHOW_SCREEN),
                method<controller_show_last_screen>(CB_SHOW_LAST_SCREEN), method<inform_screen>(CB_INFORM_SCREEN),
                method<add_navigation_widget>(MSG_ADD_CHILD), method<point_at>(MSG_GUI_POINT_AT),
                method<controller_capture_input>(MSG_GUI_CAPTURE_INPUT),
                method<controller_release_input>(MSG_GUI_RELEASE_INPUT), method<controller_key>(MSG_GUI_KEY),
                method<controller_destroy>(MSG_DESTROY)});
}

sGuiController* gui_get_controller()
{
    return obj_as<sGuiController>(gui_controller, form_Gui_Controller);
}

sRegion* gui_get_hover_region()
{
    const sGuiController* controller = gui_get_controller();
    return controller ? obj_as<sRegion>(controller->hover, form_Region) : nullptr;
}

bool gui_sounds_suppressed()
{
    return controller_state.suppress_sounds;
}
