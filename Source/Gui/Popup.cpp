// `Popup`: a small dialog over the current screen (the quit question, confirmations, notices).
#include "Source/Gui/Popup.h"

#include <cmath>

#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/FrameTime.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/GuiText.h"
#include "Source/Gui/Mouse.h"
#include "Source/Gui/ObjectHold.h"
#include "Source/World/Loading.h"

namespace {

constexpr float SHIMMER_RATE = 500.0f;  // levels a second
constexpr i32 SHIMMER_FULL = 255;

bool read_widget_name(sPopup& popup, sTokenFile& file)
{
    FixedText<POPUP_WIDGET_NAME_LENGTH> name;
    if (read_value(file, name))
        gui_text_replace(popup.widget_file, std::string(name.view()) + ".dat");
    else
        report_at(file, "Popup load error - error in popup widget name read");
    return true;
}

bool popup_load(sPopup& popup, sTokenFile& file)
{
    popup.timeout = false;
    read_form_blocks(popup, file, "Popup", [&](TokenId id) {
        if (id == KR_Widget)
            read_widget_name(popup, file);
        else if (id == KR_Popup_Centre)
            popup.area.x = POPUP_CENTRE.x, popup.area.y = POPUP_CENTRE.y;
        else if (id == KR_Timeout)
            popup.timeout = true;
    });
    return true;
}

// Over a flight the quit question is answered from the keyboard, so there the keys keep reaching the controller.
void hold_input(sPopup& popup, bool held)
{
    if (held) {
        handle_send(gui_controller, MSG_GUI_POINT_AT, popup.handle);
        handle_send(gui_controller, MSG_GUI_CAPTURE_INPUT, popup.handle);
    } else {
        handle_send(gui_controller, MSG_GUI_RELEASE_INPUT);
    }
    handle_send(gui_controller, MSG_GUI_ENABLE_NAVIGATION, !held);
    gui_keyboard_routing = !held || gui_entry_kind() == FlightRequest::Quit;
}

Handle current_screen()
{
    const sGuiController* controller = gui_get_controller();
    return controller ? controller->current_screen : 0;
}

void put_on(sPopup& popup, Handle screen)
{
    handle_send(std::exchange(popup.shown_on, screen), MSG_REMOVE_CHILD, popup.handle);
    handle_send(screen, MSG_ADD_CHILD, popup.handle);
}

// Once: a second show would leave the input on the pop-up when it closes. A failed load leaves all as it was.
void popup_show(sPopup& popup, i32)
{
    if (popup.showing)
        return;
    put_on(popup, current_screen());
    hold_input(popup, true);
    popup_shimmer = {SHIMMER_FULL, true};
    popup.timer = 0.0f;
    if (!popup_load_widgets(popup)) {
        put_on(popup, 0);
        hold_input(popup, false);
        return;
    }
    popup.showing = true;
    obj_send(popup, MSG_WIDGET_INIT);
    world_log("The front end shows the pop-up <{}>: {}", popup.name.view(), popup.text ? popup.text : "");
}

// Its screen was left under it.
void popup_close(sPopup& popup)
{
    popup.showing = false;
    form_send(popup, form_Region, MSG_REGION_CLOSE);
}

// Only a pop-up that is shown: closing a hidden one would release the input of whatever holds it now.
void popup_exit(sPopup& popup, i32)
{
    if (!popup.showing)
        return;
    const ObjectHold hold(popup.handle);
    popup.showing = false;
    put_on(popup, 0);
    hold_input(popup, false);
    handle_send(gui_controller, CB_INFORM_SCREEN, popup.handle, GuiNotice::PopupClosed);
    popup_close(popup);
}

void popup_update(sPopup& popup)
{
    region_update(popup);
    if (!popup.timeout || !popup.showing)
        return;
    popup.timer += gui_frame_elapsed;
    if (popup.timer >= POPUP_TIMEOUT)
        obj_send(popup, CB_POPUP_EXIT, 0);
}

void shimmer_step()
{
    const i32 step = static_cast<i32>(std::nearbyintf(gui_frame_elapsed * SHIMMER_RATE));
    sPopupShimmer& shimmer = popup_shimmer;
    shimmer.level += shimmer.falling ? -step : step;
    if (shimmer.falling && shimmer.level <= 0)
        shimmer = {0, false};
    else if (!shimmer.falling && shimmer.level > SHIMMER_FULL)
        shimmer = {SHIMMER_FULL, true};
}

// Red and green run one way along one diagonal and the other way along the other.
void popup_draw(sPopup& popup)
{
    sGuiBitmap* picture = bitmap_get(popup.surface);
    if (!picture || !bitmap_place(*picture, {static_cast<float>(popup.area.x), static_cast<float>(popup.area.y)}))
        return;
    shimmer_step();
    const u32 level = static_cast<u32>(popup_shimmer.level);
    const Colour lit = 0xFF0000FF | level << 16 | level << 8;
    const Colour dim = 0xFF0000FF | (255 - level) << 16 | (255 - level) << 8;
    gui_picture_draw_corners(picture->picture, {lit, dim, lit, dim});
}

void popup_destroy(sPopup& popup)
{
    gui_text_free(popup.widget_file);
    region_destroy(popup);
}

}  // namespace

bool popup_load_widgets(sPopup& popup)
{
    if (popup.widgets_loaded || !popup.widget_file)
        return true;
    if (!gui_db || !worlddb_load(*gui_db, game_folders.gui_widgets + popup.widget_file))
        return report_failure("Error in load popup widget file: {}", popup.widget_file);
    popup.widgets_loaded = true;
    return true;
}

sPopup* popup_get(Handle popup)
{
    return obj_as<sPopup>(popup, form_Popup);
}

bool popup_register()
{
    return region_register()
           && form_define<sPopup>(
               form_Popup, "Popup", form_Region,
               {method<popup_load>(MSG_LOAD), method<popup_show>(CB_POPUP_SHOW), method<popup_exit>(CB_POPUP_EXIT),
                method<popup_update>(MSG_UPDATE), method<popup_destroy>(MSG_DESTROY), method<popup_draw>(MSG_DRAW),
                method<popup_draw_text>(MSG_DRAW_TEXT), method<popup_close>(MSG_REGION_CLOSE)});
}
