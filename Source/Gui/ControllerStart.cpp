// Loading the GUI, and starting and stopping the front end.
#include "Platform/Window.h"
#include "SDK/Input/InputMap.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/StatsOverlay.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "SDK/Render/Textures/TextureLoad.h"
#include "Shared/Token/Blocks.h"
#include "Source/Core/Folders.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/ControllerParts.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiSounds.h"
#include "Source/Gui/HintBox.h"
#include "Source/Gui/IconSets.h"
#include "Source/Gui/Popup.h"
#include "Source/Gui/Screen.h"
#include "Source/View/GameDisplay.h"
#include "Source/World/Random.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr std::string_view OBJECT_FILES[] = {"bitmaps.dat", "cursors.dat", "dialogs.dat", "screens.dat"};
constexpr std::string_view NAVIGATION_FILE = "naviwidg.dat";
constexpr std::string_view STARTUP_PICTURE = "Startup.ace";
constexpr std::string_view SCREENS_FILE = "screens.dat";
constexpr std::string_view LOAD_FAILURE = "Something went wrong trying to load gui objects";

Ref<sSurface> startup_picture;

bool create_controller()
{
    random_seed_from_clock();
    sGuiController* controller = gui_controller_register() ? obj_create<sGuiController>(form_Gui_Controller) : nullptr;
    if (!controller)
        return false;
    gui_controller = controller->handle;
    controller->name = GUI_CONTROLLER_NAME;
    world_symbol_add(GUI_CONTROLLER_NAME, gui_controller);
    controller->navigation = list_create<Handle>();
    controller->navigation_enabled = true;
    gui_db = worlddb_create();
    return controller->navigation && gui_db && obj_send(*controller, MSG_DB_ADD, *gui_db);
}

// Without its fonts no menu could be read, so the front end does not start.
bool load_resources()
{
    load_gui_strings();
    const bool fonts = gui_fonts_load();
    load_gui_sounds();
    return fonts;
}

bool load_objects(std::string_view folder, std::string_view name)
{
    return worlddb_load(*gui_db, std::string(folder) + std::string(name))
           || report_failure("{}: {}", LOAD_FAILURE, name);
}

bool load_object_files()
{
    for (const std::string_view name : OBJECT_FILES) {
        if (!load_objects(game_folders.gui, name))
            return false;
    }
    screen_resolve_links();
    return load_objects(game_folders.gui_widgets, NAVIGATION_FILE);
}

// The screens that a flight visits have their widgets before they are first shown.
bool load_flight_widgets()
{
    if (sPopup* quit = popup_get(find_region_handle(QUIT_POPUP)); quit && !popup_load_widgets(*quit))
        return false;
    for (const std::string_view name : {OPTIONS_SCREEN, OPTIONS2_SCREEN, FLIGHT_MAP_SCREEN}) {
        sScreen* screen = obj_as<sScreen>(find_region_handle(name), form_Screen);
        if (!screen || screen->widgets_loaded || !screen->widget_file)
            continue;
        if (!load_objects(game_folders.gui_widgets, screen->widget_file))
            return false;
        screen->widgets_loaded = true;
    }
    return true;
}

Handle screen_named(std::string_view name)
{
    return obj_as<sScreen>(find_region_handle(name), form_Screen) ? find_region_handle(name) : 0;
}

void choose_first_screen(sGuiController& controller)
{
    switch (gui_entry_kind()) {
    case FlightRequest::None:
        if (const sScreen* current = obj_as<sScreen>(controller.current_screen, form_Screen);
            current && current->start_screen)
            controller.current_screen = current->start_screen;
        return;
    case FlightRequest::Options:
    case FlightRequest::Map:
        controller_state.saved_screen = controller.current_screen;
        controller.current_screen =
            screen_named(gui_entry_kind() == FlightRequest::Options ? OPTIONS_SCREEN : FLIGHT_MAP_SCREEN);
        return;
    case FlightRequest::Quit:
        controller_state.saved_screen = controller.current_screen;
        controller.current_screen = 0;
        return;
    }
}

// The flight's last picture, which stands behind the quit question.
void gui_create_screen_surface()
{
    sSurface* screen = display_back_buffer();
    controller_state.snapshot =
        screen ? display_create({.width = screen->desc.width, .height = screen->desc.height}) : nullptr;
    if (controller_state.snapshot)
        surface_copy(*controller_state.snapshot, 0, 0, 0, *screen, 0);
}

void centre_pointer()
{
    const sRect screen = display_bounds();
    gui_set_mouse_pos(screen.width / 2, screen.height / 2);
}

void draw_stretched(sSurface& picture)
{
    render_begin_2d();
    draw2d_blit_rect(display_bounds(), picture);
    render_end_2d();
}

// The screen's own picture, which the bitmap gives up, or else the start-up picture.
Ref<sSurface> loading_picture(Handle screen_handle)
{
    const sScreen* screen = obj_as<sScreen>(screen_handle, form_Screen);
    const sGuiBitmap* bitmap = screen ? bitmap_get(screen->loading_picture) : nullptr;
    if (bitmap && bitmap->path) {
        Ref<sSurface> picture = texture_load_by_name(graphic_file_name(*bitmap), TEXLOAD_DISPLAY_FORMAT);
        if (!picture)
            app_error_box("Failed to load bitmap file {}", bitmap->path);
        return picture;
    }
    if (!startup_picture && !(startup_picture = texture_load_by_name(STARTUP_PICTURE, TEXLOAD_DISPLAY_FORMAT)))
        app_error_box("Failed to load bitmap file {}", STARTUP_PICTURE);
    return std::exchange(startup_picture, nullptr);
}

bool region_block_names_main_menu(sTokenFile& file)
{
    bool found = false;
    read_blocks(file, [&](TokenId id) {
        FixedText<GUI_NAME_LENGTH> name{};
        if (id == KR_Region_Name && read_value(file, name))
            found = found || name.view() == MAIN_MENU_SCREEN;
        return true;
    });
    return found;
}

bool screen_block_names_main_menu(sTokenFile& file)
{
    bool found = false;
    read_blocks(file, [&](TokenId id) {
        found = found || (id == KR_Region && region_block_names_main_menu(file));
        return true;
    });
    return found;
}

bool screens_name_main_menu()
{
    bool found = false;
    const std::string path = game_folders.gui + std::string(SCREENS_FILE);
    worldfile_scan_forms(path, [&](sTokenFile& file, Handle form) {
        found = form && form_is_a(form, form_Screen) && screen_block_names_main_menu(file);
        return !found;
    });
    return found || report_failure("<{}> holds no main menu: the game flies without the front end", path);
}

// Whatever a flight left set: the menus draw textured by default, from the renderer's defaults.
void set_renderer_up(const sRect& whole)
{
    stats_enable(false);
    draw2d_set_clip({0, 0, whole.width - 1, whole.height - 1});
    rstate_set(RenderState::Specular, rstate_get_default(RenderState::Specular));
    shader_set_default_program(shader_tex_diff);
    rstate_restore_defaults();
    rstate_flush();
    display_use_default_view();
}

}  // namespace

bool gui_init()
{
    if (!gui_controller) {
        if (!create_controller())
            return report_failure("{}", LOAD_FAILURE);
        if (!load_resources() || !load_object_files())
            return false;
        load_icon_sets();
        gui_mouse_reset();
        gui_get_controller()->current_screen = screen_named(MAIN_MENU_SCREEN);
        if (!load_flight_widgets())
            return false;
    }
    gui_query_display();        // the display may have changed since the last visit
    window_show_cursor(false);  // the GUI draws its own
    return true;
}

void controller_start(sGuiController& controller)
{
    choose_first_screen(controller);
    controller.request = GuiRequest::Stay;
    gui_overlay_reset(true);
    iom_disable_action(std::nullopt, true);
    controller_capture_input(controller, controller.current_screen);
    window_grab_mouse(false);  // the flight's pointer controls hold it
    gui_mouse_reset();
    centre_pointer();
    if (!gui_fonts_loaded())
        gui_fonts_load();
    controller.navigation_enabled = true;
    controller_refresh_navigation(controller);
    if (gui_entry_kind() == FlightRequest::Quit) {
        gui_create_screen_surface();
        controller_quit_game(controller, 0);
    } else {
        handle_send(controller.current_screen, MSG_SCREEN_ENTER);
        controller_trace_screen(controller.current_screen);
    }
    set_renderer_up(display_bounds());
    const sScreen* screen = obj_as<sScreen>(controller.current_screen, form_Screen);
    gui_ambient_start(screen && gui_entry_kind() != FlightRequest::Quit ? screen->ambient_group : NO_AMBIENT_GROUP);
}

void controller_stop(sGuiController& controller)
{
    handle_send(controller.current_screen, MSG_SCREEN_LEAVE);
    if (gui_entry_kind() != FlightRequest::None)
        controller.current_screen = std::exchange(controller_state.saved_screen, 0);
    controller.hover = controller.previous_hover = 0;
    controller_state.snapshot = nullptr;
    if (gui_db)
        worlddb_broadcast(*gui_db, MSG_BITMAP_UNLOAD);
    gui_free_fonts();
    gui_ambient_stop();
    gui_sounds_release();
    iom_disable_action(std::nullopt, false);
    iom_resynchronise();  // what was pressed in the front end, its answer to the quit question too, stays here
    if (gui_entry_kind() != FlightRequest::None)
        window_grab_mouse(true);  // back to the flight that was left waiting
}

void gui_controller_tidy()
{
    worlddb_free(std::exchange(gui_db, nullptr));
    gui_controller = 0;
    form_undefine(form_Gui_Controller);
    startup_picture = nullptr;
    controller_state = {};
    free_icon_sets();
    gui_free_fonts();
    gui_free_sounds();
    free_gui_strings();
}

void gui_show_loading_picture(Handle screen)
{
    const Ref<sSurface> picture = loading_picture(screen);
    if (!picture)
        return;
    draw_stretched(*picture);
    render_present();
    draw_stretched(*picture);
}

bool gui_has_main_menu()
{
    static const bool found = screens_name_main_menu();
    return found;
}
