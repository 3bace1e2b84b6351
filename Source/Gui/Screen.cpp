// `Screen`: one page of the front end.
#include "Source/Gui/Screen.h"

#include "Source/Core/Folders.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiText.h"
#include "Source/World/Loading.h"

namespace {

constexpr size_t WIDGET_NAME_LENGTH = 31;
constexpr size_t LINK_NAME_LENGTH = 24;
constexpr std::string_view WIDGET_EXTENSION = ".dat";

template <size_t LENGTH>
bool read_text(sTokenFile& file, char*& field, std::string_view extension = {})
{
    FixedText<LENGTH> name{};
    if (!read_value(file, name))
        return false;
    gui_text_replace(field, std::string(name.view()) + std::string(extension));
    return field != nullptr;
}

bool read_icon_name(sTokenFile& file, sList<char*>*& names)
{
    FixedText<LINK_NAME_LENGTH> name{};
    if (!read_value(file, name) || (!names && !(names = list_create<char*>())))
        return false;
    char* copy = gui_text_copy(name);
    return copy && list_append(*names, copy);
}

bool read_ambient_group(sScreen& screen, sTokenFile& file)
{
    i32 group;
    if (!read_value(file, group))
        return false;
    screen.ambient_group = group >= 1 && group <= 9 ? group - 1 : NO_AMBIENT_GROUP;
    return true;
}

bool read_icon_set(sScreen& screen, sTokenFile& file)
{
    return read_value(file, screen.icon_set) && screen.icon_set >= 0 && screen.icon_set <= 10;
}

bool read_keyword(sScreen& screen, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Widget: return read_text<WIDGET_NAME_LENGTH>(file, screen.widget_file, WIDGET_EXTENSION);
    case KR_Debrief_Screen: return read_text<LINK_NAME_LENGTH>(file, screen.start_screen_name);
    case KR_Loading_Screen: return read_text<LINK_NAME_LENGTH>(file, screen.loading_picture_name);
    case KR_Parent_Screen: return read_text<LINK_NAME_LENGTH>(file, screen.parent_screen_name);
    case KR_Ambient_Group: return read_ambient_group(screen, file);
    case KR_Icon_Inactive: return read_icon_name(file, screen.inactive_icons);
    case KR_Icon_On: return read_icon_name(file, screen.lit_icons);
    case KR_Icon_Set: return read_icon_set(screen, file);
    default: return true;
    }
}

bool screen_load(sScreen& screen, sTokenFile& file)
{
    screen.ambient_group = NO_AMBIENT_GROUP;
    bool failed = false;
    read_form_blocks(screen, file, "Screen", [&](TokenId id) { return !(failed = !read_keyword(screen, file, id)); });
    if (failed)
        app_error_box("Error loading screen:{}", screen.name.view());
    return !failed;
}

void screen_show(sScreen& screen, i32 argument)
{
    handle_send(gui_controller, MSG_GUI_SHOW_SCREEN, screen.handle, argument);
}

void screen_update(sScreen& screen)
{
    form_send(screen, form_Region, MSG_UPDATE);
}

void free_names(sList<char*>*& names)
{
    if (names) {
        for (char* name : *names)
            gui_text_free(name);
    }
    list_destroy(std::exchange(names, nullptr));
}

Handle resolve(char*& name)
{
    const Handle found = name ? find_region_handle(name) : 0;
    gui_text_free(name);
    return found;
}

void screen_inform(sScreen&, Handle, GuiNotice) {}

Handle screen_no_last_screen(sScreen&, i32)
{
    return 0;
}

}  // namespace

bool screen_enter(sScreen& screen)
{
    if (!screen.widgets_loaded && screen.widget_file) {
        if (gui_db && worlddb_load(*gui_db, game_folders.gui_widgets + screen.widget_file))
            screen.widgets_loaded = true;
        else
            app_error_box("Error in load screen widget file: {}", screen.widget_file);
    }
    return obj_send(screen, MSG_WIDGET_INIT);
}

bool screen_leave(sScreen& screen)
{
    obj_send(screen, MSG_REGION_CLOSE);
    return true;
}

void screen_destroy_own(sScreen& screen)
{
    gui_text_free(screen.widget_file);
    gui_text_free(screen.start_screen_name);
    gui_text_free(screen.loading_picture_name);
    gui_text_free(screen.parent_screen_name);
    free_names(screen.inactive_icons);
    free_names(screen.lit_icons);
    form_send(screen, form_Region, MSG_DESTROY);
}

void screen_resolve_links()
{
    if (!gui_db)
        return;
    for (const ObjectList* list : {&gui_db->actives, &gui_db->statics}) {
        for (const Handle object : *list) {
            sScreen* screen = obj_as<sScreen>(object, form_Screen);
            if (!screen)
                continue;
            screen->start_screen = resolve(screen->start_screen_name);
            screen->loading_picture = resolve(screen->loading_picture_name);
            screen->parent_screen = resolve(screen->parent_screen_name);
        }
    }
}

void screen_show_by_name(std::string_view name)
{
    handle_send(find_region_handle(name), CB_SCREEN_SHOW, 0);
}

bool screen_register()
{
    return region_register()
           && form_define<sScreen>(
               form_Screen, "Screen", form_Region,
               {method<screen_update>(MSG_UPDATE), method<screen_load>(MSG_LOAD), method<screen_show>(CB_SCREEN_SHOW),
                method<screen_enter>(MSG_SCREEN_ENTER), method<screen_leave>(MSG_SCREEN_LEAVE),
                method<screen_destroy_own>(MSG_DESTROY), method<screen_inform>(CB_INFORM_SCREEN),
                method<form_reply_true>(MSG_IS_SCREEN), method<screen_no_last_screen>(CB_SHOW_LAST_SCREEN)});
}
