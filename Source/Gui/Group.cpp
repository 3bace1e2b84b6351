// `Group` ties buttons together so that at most so many are on at once, or exactly one in a radio group, and tells the
// current screen when the selection changes.
#include "Source/Gui/Group.h"

#include "Source/Gui/Controller.h"
#include "Source/Gui/Toggle.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldSymbols.h"

namespace {

bool read_keyword(sGroup& group, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Region_Name: return read_gui_object_name(file, group.handle, group.name);
    case KR_OnOff_Radio: return group.radio = true;
    case KR_Group_Max_On: return read_value(file, group.max_on);
    default: return true;
    }
}

bool group_load(sGroup& group, sTokenFile& file)
{
    bool failed = false;
    read_form_blocks(group, file, "Group", [&](TokenId id) { return !(failed = !read_keyword(group, file, id)); });
    if (failed)
        app_error_box("Error reading data for group: {}", group.name.view());
    return !failed;
}

void group_add_member(sGroup& group, Handle member)
{
    if (group.members || (group.members = list_create<Handle>()))
        list_append(*group.members, member);
}

void inform_screen(const sGroup& group)
{
    handle_send(gui_controller, CB_INFORM_SCREEN, group.handle, GuiNotice::GroupSelected);
}

// In a radio group the one chosen is the only one on, even when it was on already.
void group_select(sGroup& group, Handle member)
{
    if (!group.selected && !(group.selected = list_create<Handle>()))
        return;
    if (group.radio) {
        while (!group.selected->empty()) {
            const Handle other = list_pop_first(*group.selected);
            if (sOnOff* toggle = onoff_get(other); toggle && other != member)
                onoff_quiet_off(*toggle, HighlightMode::Idle);
        }
    } else if (list_count(*group.selected) >= static_cast<size_t>(std::max(group.max_on, 0))) {
        return;
    }
    list_append(*group.selected, member);
    inform_screen(group);
}

void group_deselect(sGroup& group, Handle member)
{
    if (!group.radio && group.selected)
        list_remove(*group.selected, member);
}

void group_destroy(sGroup& group)
{
    list_destroy(std::exchange(group.members, nullptr));
    list_destroy(std::exchange(group.selected, nullptr));
    if (!group.name.empty() && world_find_object(group.name) == group.handle)
        world_symbol_remove(group.name);
    form_send(group, form_Base, MSG_DESTROY);
}

}  // namespace

i32 group_selected_index(Handle handle)
{
    const sGroup* group = obj_as<sGroup>(handle, form_Group);
    if (!group || !group->radio || !group->selected || group->selected->empty() || !group->members)
        return -1;
    const Handle chosen = *group->selected->begin();
    i32 index = 0;
    for (const Handle member : *group->members) {
        if (member == chosen)
            return index;
        ++index;
    }
    return -1;
}

void group_clear_selection(Handle handle)
{
    sGroup* group = obj_as<sGroup>(handle, form_Group);
    if (!group || !group->selected)
        return;
    while (!group->selected->empty()) {
        if (sOnOff* toggle = onoff_get(list_pop_first(*group->selected)))
            onoff_quiet_off(*toggle, HighlightMode::Idle);
    }
}

bool group_register()
{
    return base_register()
           && form_define<sGroup>(form_Group, "Group", form_Base,
                                  {method<group_load>(MSG_LOAD), method<group_select>(MSG_GROUP_SELECT),
                                   method<group_deselect>(MSG_GROUP_DESELECT), method<group_add_member>(MSG_ADD_CHILD),
                                   method<group_destroy>(MSG_DESTROY)});
}
