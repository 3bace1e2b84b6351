// `Listbox`: the scrolling list of the front end.
#include "Source/Gui/Listbox.h"

#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiText.h"
#include "Source/Gui/Mouse.h"
#include "Source/Gui/Toggle.h"
#include "Source/Gui/WidgetRead.h"
#include "Source/World/Loading.h"
#include "Source/World/Mobile.h"
#include "Source/World/WorldSymbols.h"

namespace {

bool read_template(sListbox& list, sTokenFile& file)
{
    list.item_template = widget_read_object(file, "Listbox").value_or(0);
    return list.item_template != 0;
}

bool read_list_item(sListbox& list, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Listbox_Node: return read_template(list, file);
    case KR_Listbox_Slots: return read_value(file, list.slots);
    case KR_Listbox_SlotHt: return read_value(file, list.slot_height);
    case KR_Listbox_Scroll: return read_value(file, list.scroll_interval);
    case KR_Listbox_Loop: list.loop = true; return true;
    case KR_Listbox_Max: list.on_count = 0; return read_value(file, list.on_limit);
    case KR_Up_Button: return widget_read_name(file, list.up_button);
    case KR_Dn_Button: return widget_read_name(file, list.down_button);
    default: return true;
    }
}

// The lists report a wrong form block as buttons do.
bool listbox_load(sListbox& list, sTokenFile& file)
{
    const bool read =
        read_form_blocks(list, file, "Button", [&](TokenId id) { return read_list_item(list, file, id); });
    if (!read || !list.item_template)
        return report_failure("Error loading listbox {}", list.name.view());
    list.offset = 0;
    list.selected = -1;
    if (list.scroll_interval <= 0.0f)
        list.scroll_interval = LIST_SCROLL_INTERVAL;
    listbox_set_arrow(list.up_button, false);
    listbox_set_arrow(list.down_button, false);
    return true;
}

bool listbox_init(sListbox& list)
{
    const bool done = form_send(list, form_Region, MSG_WIDGET_INIT);
    listbox_update_arrows(list, ListArrows::Both);
    listbox_layout(list);
    return done;
}

void show_items(sListbox& list)
{
    for (const Handle item : listbox_items(list))
        set_region_flags(item, REGION_SHOWN, true);
}

void name_item(sRegion& item, const sListbox& list)
{
    const sRegion* model = obj_get<sRegion>(list.item_template);
    const std::string name = fmt::format("{}{}", model ? model->name.view() : "", list.name_counter);
    if (world_find_object(name))
        app_error_box("Object name {} already exists", name);
    else if (world_symbol_add(name, item.handle) == SymbolStatus::Done)
        item.name = name;
}

// It keeps the template's pointer, and shows no tooltip.
Handle listbox_add_item(sListbox& list, i32)
{
    if (!list.children && !(list.children = list_create<Handle>()))
        return 0;
    sLBoxItem* item = obj_create<sLBoxItem>(form_LBoxItem);
    if (!item)
        return 0;
    handle_send(list.item_template, MSG_REGION_COPY_TO, item->handle);
    if (gui_db)
        obj_send(*item, MSG_DB_ADD, *gui_db);
    item->tooltip = -1;
    name_item(*item, list);
    ++list.name_counter;
    item->parent = list.handle;
    list_append(*list.children, item->handle);
    listbox_count_on(list);
    listbox_update_arrows(list, ListArrows::Down);
    return item->handle;
}

void delete_item(Handle item)
{
    if (sBase* object = obj_get<sBase>(item); object && gui_db)
        obj_send(*object, MSG_DB_REMOVE, *gui_db);
    obj_delete(item);
}

// A later selection moves with its item.
void listbox_remove_item(sListbox& list, i32 index)
{
    const std::vector<Handle> items = listbox_items(list);
    if (index < 0 || index >= static_cast<i32>(items.size()))
        return;
    list_remove(*list.children, items[index]);
    delete_item(items[index]);
    if (index == list.selected)
        list.selected = -1;
    else if (index < list.selected)
        --list.selected;
    listbox_count_on(list);
    listbox_update_arrows(list, ListArrows::Both);
}

void listbox_clear(sListbox& list)
{
    const std::vector<Handle> items = listbox_items(list);
    list_destroy(std::exchange(list.children, nullptr));
    for (const Handle item : items)
        delete_item(item);
    list.offset = 0;
    list.selected = -1;
    list.name_counter = 0;
    list.on_count = 0;
    listbox_set_arrow(list.up_button, false);
    listbox_set_arrow(list.down_button, false);
}

i32 index_of(const sListbox& list, Handle item)
{
    const std::vector<Handle> items = listbox_items(list);
    return static_cast<i32>(std::find(items.begin(), items.end(), item) - items.begin());
}

void turn_others_off(const sListbox& list, Handle chosen)
{
    for (const Handle other : listbox_items(list)) {
        if (sOnOff* item = onoff_get(other); item && other != chosen)
            onoff_quiet_off(*item, HighlightMode::Idle);
    }
}

void listbox_item_changed(sListbox& list, Handle item)
{
    if (listbox_item_count(list) == 0)
        return;
    if (handle_send(item, MSG_ONOFF_IS_RADIO))
        turn_others_off(list, item);
    list.selected = index_of(list, item);
    listbox_count_on(list);
    handle_send(gui_controller, CB_INFORM_SCREEN, list.handle, GuiNotice::SelectionChanged);
}

Word listbox_hit_test(sListbox& list, const sGuiMouse& mouse)
{
    if (!list.is_shown() || list.is_disabled())
        return 0;
    const bool inside = obj_send(list, MSG_REGION_CONTAINS, mouse.x, mouse.y);
    if (inside)
        list.flags |= REGION_MOUSE_OVER;
    for (const Handle item : listbox_items(list)) {
        if (const Word hit = handle_send(item, MSG_HIT_TEST, mouse))
            return hit;
    }
    return inside ? list.handle : 0;
}

void listbox_destroy(sListbox& list)
{
    gui_text_free(list.up_button);
    gui_text_free(list.down_button);
    form_send(list, form_Region, MSG_DESTROY);
}

bool listbox_may_turn_on_method(sListbox& list)
{
    return listbox_may_turn_on(list);
}

Handle item_at(Handle list, i32 index, std::string_view lost)
{
    const sListbox* box = listbox_get(list);
    if (!box || !box->children || box->children->empty())
        return 0;
    const std::vector<Handle> items = listbox_items(*box);
    if (static_cast<size_t>(index) < items.size())
        return items[index];
    app_error_box("reached end of list while looking for {}", lost);
    return 0;
}

}  // namespace

sListbox* listbox_get(Handle list)
{
    return obj_as<sListbox>(list, form_Listbox);
}

std::vector<Handle> listbox_items(const sListbox& list)
{
    std::vector<Handle> items;
    if (list.children) {
        for (const Handle item : *list.children)
            items.push_back(item);
    }
    return items;
}

i32 listbox_item_count(const sListbox& list)
{
    return list.children ? static_cast<i32>(list_count(*list.children)) : 0;
}

void listbox_count_on(sListbox& list)
{
    list.on_count = 0;
    for (const Handle item : listbox_items(list)) {
        const sOnOff* toggle = onoff_get(item);
        list.on_count += toggle && !toggle->radio && toggle->state;
    }
}

bool listbox_may_turn_on(sListbox& list)
{
    listbox_count_on(list);
    return list.on_limit == 0 || list.on_count < list.on_limit;
}

Handle listbox_get_selected_data(Handle list)
{
    const sListbox* box = listbox_get(list);
    return box && box->selected >= 0 ? item_at(list, box->selected, "selected item") : 0;
}

Handle listbox_get_item_data(Handle list, i32 index)
{
    return item_at(list, std::max(index, 0), "item");
}

bool listbox_register()
{
    return region_register()
           && form_define<sListbox>(
               form_Listbox, "Listbox", form_Region,
               {method<listbox_load>(MSG_LOAD), method<region_update>(MSG_UPDATE),
                method<listbox_layout>(MSG_LIST_LAYOUT), method<show_items>(MSG_AI_STEP),
                method<listbox_scroll_to>(MSG_LIST_SCROLL_TO), method<listbox_up>(CB_LIST_UP),
                method<listbox_down>(CB_LIST_DN), method<listbox_hold_down>(CB_LIST_SCROLL_DN),
                method<listbox_hold_up>(CB_LIST_SCROLL_UP), method<listbox_init>(MSG_WIDGET_INIT),
                method<listbox_add_item>(MSG_LIST_ADD_ITEM), method<listbox_remove_item>(MSG_LIST_REMOVE_ITEM),
                method<listbox_item_changed>(MSG_GROUP_SELECT), method<listbox_destroy>(MSG_DESTROY),
                method<listbox_clear>(MSG_LIST_CLEAR), method<listbox_may_turn_on_method>(MSG_LIST_MAY_TURN_ON),
                method<listbox_hit_test>(MSG_HIT_TEST)});
}
