// "ncmpsvld": the host of a network campaign saves its progress under a name, or loads a saved one, which every
// player then has; a save may also be deleted. Only the host comes here: the campaign screen greys the way in for the
// others.
#include "Platform/Messages.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view SAVES = "ncslsavelb", NAME = "ncslsavename", LOAD_BUTTON = "ncslloadbut",
                           SAVE_BUTTON = "ncslsavebut", DELETE_BUTTON = "ncsldelbut";
constexpr std::string_view CAMPAIGN_SCREEN = "netcamp", MESSAGE_POPUP = "netOKdlg";
constexpr i32 SAVE_FAILED = 7, UNREADABLE = 395, BAD_NAME = 396;

// The saves in the order of the list's items.
std::vector<std::string> listed;

std::string_view typed_name()
{
    const sRegion* box = find_region(NAME);
    return box && box->text ? std::string_view(box->text) : std::string_view();
}

const std::string* selected_save()
{
    const sListbox* list = listbox_get(find_region_handle(SAVES));
    const i32 selected = list ? list->selected : -1;
    return selected >= 0 && static_cast<size_t>(selected) < listed.size() ? &listed[static_cast<size_t>(selected)]
                                                                          : nullptr;
}

void enable_choice(bool enabled)
{
    set_region_flags_by_name(LOAD_BUTTON, REGION_DISABLED, !enabled);
    set_region_flags_by_name(DELETE_BUTTON, REGION_DISABLED, !enabled);
}

void list_saves()
{
    const Handle list = find_region_handle(SAVES);
    handle_send(list, MSG_LIST_CLEAR);
    listed = netcamp_save_names();
    for (const std::string& name : listed)
        screens_add_item(list, name);
    handle_send(list, MSG_WIDGET_INIT);
}

// A save that cannot be read changes nothing, and the host hears why.
void load()
{
    const std::string* name = selected_save();
    if (!name)
        return;
    const std::optional<sNetCampProgress> progress = netcamp_save_read(*name);
    if (!progress) {
        message_log("The network campaign " + *name + " could not be read");
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(UNREADABLE));
    }
    netcamp_set_progress(*progress);
    screen_show_by_name(CAMPAIGN_SCREEN);
}

void save()
{
    const std::string name(typed_name());
    if (name.empty())
        return;
    if (!netcamp_save_name_ok(name))
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(BAD_NAME));
    if (!netcamp_save_write(name, netcamp_get_progress())) {
        message_log("The network campaign " + name + " could not be saved");
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(SAVE_FAILED));
    }
    screen_show_by_name(CAMPAIGN_SCREEN);
}

void delete_selected()
{
    const std::string* name = selected_save();
    if (!name)
        return;
    if (!netcamp_save_delete(*name))
        message_log("The network campaign " + *name + " could not be deleted");
    list_saves();
    enable_choice(false);
}

bool save_load_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    list_saves();
    enable_choice(false);
    set_region_flags_by_name(SAVE_BUTTON, REGION_DISABLED, true);
    return entered;
}

// Save opens with the first letter of the name, not once the name is ended: the click on it that ends the name then
// saves at once.
void save_load_update(sScreen& screen)
{
    set_region_flags_by_name(SAVE_BUTTON, REGION_DISABLED, typed_name().empty());
    form_send(screen, form_Screen, MSG_UPDATE);
}

void save_load_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice == GuiNotice::SelectionChanged && screens_region_is(region, SAVES) && selected_save())
        enable_choice(true);
    else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, LOAD_BUTTON))
        load();
    else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, SAVE_BUTTON))
        save();
    else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, DELETE_BUTTON))
        delete_selected();
}

bool save_load_leave(sScreen& screen)
{
    netlobby_close_popup();
    if (sEditbox* box = editbox_get(find_region_handle(NAME)))
        editbox_set_text(*box, "");
    handle_send(find_region_handle(SAVES), MSG_LIST_CLEAR);
    listed.clear();
    return form_send(screen, form_Screen, MSG_SCREEN_LEAVE);
}

}  // namespace

bool netcamp_save_load_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_Net_Campaign_Save_Load, "Screen_Net_Campaign_Save_Load", form_Screen,
                                   {method<save_load_enter>(MSG_SCREEN_ENTER), method<save_load_update>(MSG_UPDATE),
                                    method<save_load_leave>(MSG_SCREEN_LEAVE), method<screen_destroy_own>(MSG_DESTROY),
                                    method<save_load_inform>(CB_INFORM_SCREEN)});
}
