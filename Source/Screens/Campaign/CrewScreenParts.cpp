// What the stable's and the crew's screens share: rows of lists, greying and showing regions by name, and the
// campaign's per-frame refresh that each of them runs.
#include "Source/Screens/Campaign/CrewScreenParts.h"

#include <string>

#include "Source/Gui/Listbox.h"

void crew_list_clear(Handle list)
{
    handle_send(list, MSG_LIST_CLEAR);
}

void crew_list_add(Handle list, std::string_view text)
{
    const std::string copy(text);
    handle_send(handle_send(list, MSG_LIST_ADD_ITEM, -1), MSG_SET_TEXT, copy.c_str());
}

void crew_list_init(Handle list)
{
    handle_send(list, MSG_WIDGET_INIT);
}

i32 crew_list_selected(Handle list)
{
    const sListbox* box = listbox_get(list);
    return box ? box->selected : -1;
}

void crew_set_disabled(std::string_view region, bool disabled)
{
    set_region_flags_by_name(region, REGION_DISABLED, disabled);
}

void crew_set_shown(std::string_view region, bool shown)
{
    set_region_flags_by_name(region, REGION_SHOWN, shown);
}
