// What the load and save screens share: two lists side by side, of the slots' names and of their clocks, in slot order,
// that scroll and select together; and a load that keeps the running campaign when the slot is refused.
#include "Source/Screens/Campaign/SlotLists.h"

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/Campaign/CampaignHub.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

bool following = false;  // a choice made in one list is being copied to the other

i32 selected_of(std::string_view name)
{
    const sListbox* list = listbox_get(find_region_handle(name));
    return list ? list->selected : -1;
}

void choose_row(std::string_view name, i32 row)
{
    const sListbox* list = listbox_get(find_region_handle(name));
    if (!list || list->selected == row || row < 0)
        return;
    const std::vector<Handle> items = listbox_items(*list);
    if (static_cast<size_t>(row) < items.size())
        handle_send(items[static_cast<size_t>(row)], MSG_ONOFF_SET_STATE, 1);
}

// What a load leaves of the hub's own state: the loaded campaign is offered its mission afresh.
void hub_after_load()
{
    campaign_gui_fresh_hub();
    campaign_set_area(static_cast<u32>(campaign.area));
    flight_roster_free();
}

}  // namespace

std::vector<sSlotSummary> campaign_slot_summaries()
{
    std::vector<sSlotSummary> slots(camp_slot_count());
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (const auto summary = camp_read_summary(campaign_save_dir(slot)))
            slots[slot] = {summary->first, summary->second};
    }
    return slots;
}

size_t slot_lists_fill(const sSlotLists& lists)
{
    slot_lists_clear(lists);
    const std::vector<sSlotSummary> slots = campaign_slot_summaries();
    for (const sSlotSummary& slot : slots) {
        screens_add_fitted_row(lists.names, slot.name);
        screens_add_fitted_row(lists.times, slot.time);
    }
    handle_send(find_region_handle(lists.names), MSG_WIDGET_INIT);
    handle_send(find_region_handle(lists.times), MSG_WIDGET_INIT);
    return slots.size();
}

void slot_lists_clear(const sSlotLists& lists)
{
    handle_send(find_region_handle(lists.names), MSG_LIST_CLEAR);
    handle_send(find_region_handle(lists.times), MSG_LIST_CLEAR);
}

i32 slot_lists_follow(const sSlotLists& lists, Handle chosen)
{
    const sListbox* list = listbox_get(chosen);
    if (!list || following)
        return slot_lists_selected(lists);
    following = true;
    choose_row(list->name.view() == lists.names ? lists.times : lists.names, list->selected);
    following = false;
    return list->selected;
}

i32 slot_lists_selected(const sSlotLists& lists)
{
    return selected_of(lists.names);
}

void slot_lists_forward(const sSlotLists& lists, Method<void(i32)> message, i32 argument)
{
    handle_send(find_region_handle(lists.names), message, argument);
    handle_send(find_region_handle(lists.times), message, argument);
}

bool slot_load_and_show_hub(size_t slot)
{
    if (!camp_load(slot)) {
        screens_popup(CAMPAIGN_NOTICE, screens_string(CAMPAIGN_UNREADABLE_SAVE_STRING));
        return false;
    }
    if (!campaign_is_active())
        set_campaign_active(true);
    hub_after_load();
    screen_show_by_name(HUB_SCREEN);
    return true;
}
