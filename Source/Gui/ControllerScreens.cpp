// Switching screens, going back, the navigation bar, the quit question and keys.
#include "SDK/GEN/Shell/App.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignGui.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/ControllerParts.h"
#include "Source/Gui/GuiIcon.h"
#include "Source/Gui/GuiSounds.h"
#include "Source/Gui/HintBox.h"
#include "Source/Gui/IconSets.h"
#include "Source/Gui/Screen.h"

namespace {

constexpr i32 QUIT_QUESTION_STRING = 69;
constexpr i32 QUIT_MISSION_STRING = 410;  // over a flight
constexpr std::string_view BACK_ICON = "naviback";
constexpr std::string_view CREWS_ICON = "goquelm", NEWS_ICON = "conewsbut";
constexpr std::string_view CAMPAIGN_SCREEN = "campaign";

enum class QuitAnswer : i32 { Ask, Yes, No };

sScreen* screen_of(Handle handle)
{
    return obj_as<sScreen>(handle, form_Screen);
}

void set_icon(Handle widget, i32 state, sHighlight highlight)
{
    sGuiIcon* icon = obj_as<sGuiIcon>(widget, form_GUI_Icon);
    if (!icon)
        return;
    handle_send(widget, MSG_ONOFF_SET_STATE, state);
    icon->highlight = highlight;
}

void reset_icons(const sList<Handle>& navigation)
{
    for (const Handle widget : navigation) {
        set_region_flags(widget, REGION_SHOWN | REGION_DISABLED, false);
        set_icon(widget, 0, {HighlightMode::Idle, 0});
    }
}

void flag_named(const sList<char*>* names, u32 mask)
{
    if (!names)
        return;
    for (const char* name : *names)
        set_region_flags_by_name(name, mask, true);
}

void light_named(const sList<char*>* names)
{
    if (!names)
        return;
    for (const char* name : *names)
        set_icon(find_region_handle(name), 1, {HighlightMode::PulseDown, HIGHLIGHT_FULL});
}

void show_set(const sScreen& screen, u32 mask)
{
    if (const sList<Handle>* set = icon_set(screen.icon_set)) {
        for (const Handle icon : *set)
            set_region_flags(icon, mask, true);
    }
}

// Over a flight nothing leads elsewhere but back.
void refresh_over_flight(const sScreen& screen)
{
    show_set(screen, REGION_DISABLED);
    set_region_flags_by_name(BACK_ICON, REGION_DISABLED, false);
}

}  // namespace

void controller_refresh_navigation(sGuiController& controller)
{
    const sScreen* screen = screen_of(controller.current_screen);
    if (!screen || !controller.navigation || controller.navigation->empty())
        return;
    reset_icons(*controller.navigation);
    show_set(*screen, REGION_SHOWN);
    if (gui_entry_kind() == FlightRequest::Options || gui_entry_kind() == FlightRequest::Map) {
        refresh_over_flight(*screen);
        return;
    }
    flag_named(screen->inactive_icons, REGION_DISABLED);
    light_named(screen->lit_icons);
    // The crews' screen is the player's only while he manages their rest, and the news opens only on news.
    if (campaign_is_active()) {
        set_region_flags_by_name(CREWS_ICON, REGION_DISABLED, !campaign_get_team_mode());
        if (!campaign_gui.news_available)
            set_region_flags_by_name(NEWS_ICON, REGION_DISABLED, true);
    }
}

void controller_trace_screen(Handle screen)
{
    if (const sScreen* shown = screen_of(screen))
        world_log("The front end shows the screen <{}>", shown->name.view());
}

void controller_show_screen(sGuiController& controller, Handle screen, i32)
{
    if (!screen || screen == controller.current_screen
        || (controller.current_screen && !handle_send(controller.current_screen, MSG_SCREEN_LEAVE)))
        return;
    controller.current_screen = screen;
    controller_capture_input(controller, screen);
    gui_overlay_reset(true);
    gui_mouse_drop_events();
    controller_refresh_navigation(controller);
    handle_send(screen, MSG_SCREEN_ENTER);
    if (const sScreen* entered = screen_of(screen))
        gui_ambient_start(entered->ambient_group);
    controller_trace_screen(screen);
    controller_hit_test(controller, gui_mouse);
    controller_state.suppress_sounds = true;
    handle_send(controller.hover, MSG_MOUSE_EVENT, GuiEvent::Focus);
    controller_state.suppress_sounds = false;
}

Handle controller_show_last_screen(sGuiController& controller, i32 argument)
{
    const FlightRequest kind = gui_entry_kind();
    const sScreen* current = screen_of(controller.current_screen);
    if (kind == FlightRequest::Map
        || (kind == FlightRequest::Options && current && current->name.view() == OPTIONS_SCREEN)) {
        controller.request = GuiRequest::Flight;
        return 0;
    }
    Handle next = handle_send(controller.current_screen, CB_SHOW_LAST_SCREEN, argument);
    if (!next && current)
        next = current->parent_screen;
    controller_show_screen(controller, next, 0);
    return 0;
}

void controller_quit_game(sGuiController& controller, i32 answer)
{
    const Handle popup = find_region_handle(QUIT_POPUP);
    const bool over_flight = gui_entry_kind() == FlightRequest::Quit;
    switch (static_cast<QuitAnswer>(answer)) {
    case QuitAnswer::Ask: {
        // On the campaign's hub the question is the campaign's, which offers to save it first.
        const sScreen* current = screen_of(controller.current_screen);
        if (!over_flight && campaign_is_active() && current && current->name.view() == CAMPAIGN_SCREEN) {
            handle_send(controller.current_screen, CB_QUIT_CAMPAIGN, QUIT_CAMPAIGN_AND_QUELM);
            break;
        }
        const char* question = get_gui_string(over_flight ? QUIT_MISSION_STRING : QUIT_QUESTION_STRING);
        handle_send(popup, MSG_SET_TEXT, question ? question : "");
        handle_send(popup, CB_POPUP_SHOW, 0);
        break;
    }
    case QuitAnswer::Yes:
        handle_send(popup, CB_POPUP_EXIT, 0);
        if (over_flight)
            gui_flight_action = FlightAction::Abandon;
        else
            app.quit = true;
        break;
    case QuitAnswer::No:
        handle_send(popup, CB_POPUP_EXIT, 0);
        if (over_flight)
            controller.request = GuiRequest::Flight;
        break;
    }
}

// Over a flight only the quit question takes keys; in the full front end the screen has them first.
bool controller_key(sGuiController& controller, i32 code)
{
    const Key key = static_cast<Key>(code);
    switch (gui_entry_kind()) {
    case FlightRequest::Options:
    case FlightRequest::Map: return false;
    case FlightRequest::Quit:
        if (key == Key::Y)
            controller_quit_game(controller, static_cast<i32>(QuitAnswer::Yes));
        else if (key == Key::N || key == Key::Escape)
            controller_quit_game(controller, static_cast<i32>(QuitAnswer::No));
        return key == Key::Y || key == Key::N || key == Key::Escape;
    case FlightRequest::None: break;
    }
    if (handle_send(controller.current_screen, MSG_GUI_KEY, code))
        return true;
    if (key != Key::Escape)
        return false;
    const sScreen* current = screen_of(controller.current_screen);
    const std::string_view name = current ? current->name.view() : std::string_view{};
    if (name == MAIN_MENU_SCREEN)
        controller_quit_game(controller, static_cast<i32>(QuitAnswer::Ask));
    else if (name == CAMPAIGN_SCREEN)
        handle_send(controller.current_screen, CB_QUIT_CAMPAIGN, 0);
    else
        controller_show_last_screen(controller, 0);
    return true;
}
