// A list box's scrolling: its arrows, held or clicked, its layout and a scroll to a chosen line.
#include <algorithm>
#include <span>

#include "Source/Gui/FrameTime.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Toggle.h"

namespace {

// The selection is dropped without telling the screen.
void drop_selection(sListbox& list)
{
    if (sOnOff* item = onoff_get(listbox_get_item_data(list.handle, list.selected)))
        onoff_quiet_off(*item, HighlightMode::FadeOut);
    list.selected = -1;
    listbox_count_on(list);
}

void place(Handle item, const sListbox& list, i32 slot)
{
    set_region_flags(item, REGION_SHOWN, true);
    handle_send(item, MSG_SET_REGION_POS, list.area.x, list.area.y + list.slot_height * slot);
}

// From the first shown round to the last, wrapping when the list loops; answers the items placed. An item placed
// twice stands where it was placed last.
std::vector<bool> place_shown(const sListbox& list, std::span<const Handle> items, size_t start)
{
    std::vector<bool> placed(items.size());
    size_t at = start;
    for (i32 slot = 0; slot < list.slots; ++slot, ++at) {
        if (at == items.size() && !list.loop)
            break;
        if (at == items.size())
            at = 0;
        place(items[at], list, slot);
        placed[at] = true;
    }
    return placed;
}

// With a held arrow each GUI frame adds its time, so the steps keep their pace at any frame rate.
template <class Step>
void hold_step(sListbox& list, i32 clear_selection, Step step)
{
    list.scroll_timer += gui_frame_elapsed;
    for (i32 steps = 0; list.scroll_timer > list.scroll_interval; ++steps) {
        list.scroll_timer -= list.scroll_interval;
        if (steps <= listbox_item_count(list))
            step(list, clear_selection);
    }
}

}  // namespace

void listbox_set_arrow(const char* arrow, bool enabled)
{
    if (arrow)
        set_region_flags_by_name(arrow, REGION_DISABLED, !enabled);
}

void listbox_update_arrows(sListbox& list, ListArrows which)
{
    const i32 count = listbox_item_count(list);
    if (list.loop) {
        listbox_set_arrow(list.up_button, count > 1);
        listbox_set_arrow(list.down_button, count > 1);
    }
    if (static_cast<u32>(which) & static_cast<u32>(ListArrows::Up))
        listbox_set_arrow(list.up_button, count > 0 && list.offset > 0);
    if (static_cast<u32>(which) & static_cast<u32>(ListArrows::Down))
        listbox_set_arrow(list.down_button, count > list.offset + list.slots);
}

void listbox_layout(sListbox& list)
{
    const std::vector<Handle> items = listbox_items(list);
    if (items.empty())
        return;
    const size_t start = std::min(static_cast<size_t>(std::max(list.offset, 0)), items.size());
    const std::vector<bool> placed = place_shown(list, items, start);
    for (size_t index = 0; index < items.size(); ++index) {
        if (!placed[index])
            set_region_flags(items[index], REGION_SHOWN, false);
    }
}

void listbox_up(sListbox& list, i32 clear_selection)
{
    const i32 count = listbox_item_count(list);
    if (clear_selection && list.selected >= 0)
        drop_selection(list);
    if (list.offset > 0) {
        if (list.offset + list.slots == count)
            listbox_set_arrow(list.down_button, true);
        --list.offset;
        listbox_layout(list);
    } else if (list.loop && count > 0) {
        list.offset = count - 1;
        listbox_layout(list);
    }
    if (!list.loop && list.offset == 0)
        listbox_set_arrow(list.up_button, false);
}

void listbox_down(sListbox& list, i32 clear_selection)
{
    const i32 count = listbox_item_count(list);
    if (count == 0)
        return;
    if (clear_selection && list.selected >= 0)
        drop_selection(list);
    if (list.offset < count - list.slots) {
        if (list.offset == 0)
            listbox_set_arrow(list.up_button, true);
        ++list.offset;
        listbox_layout(list);
    } else if (list.loop) {
        list.offset = list.offset == count - 1 ? 0 : list.offset + 1;
        listbox_layout(list);
    }
    if (!list.loop && list.offset + list.slots == count)
        listbox_set_arrow(list.down_button, false);
}

void listbox_hold_up(sListbox& list, i32 clear_selection)
{
    hold_step(list, clear_selection, listbox_up);
}

void listbox_hold_down(sListbox& list, i32 clear_selection)
{
    hold_step(list, clear_selection, listbox_down);
}

void listbox_scroll_to(sListbox& list, u32 item, i32 mode)
{
    const std::vector<Handle> items = listbox_items(list);
    const auto found = std::find(items.begin(), items.end(), item);
    const i32 index = static_cast<i32>(found - items.begin());
    if (mode == static_cast<i32>(ListScrollTo::Last))
        list.offset = std::max(0, index - list.slots + 1);
    else if (mode == static_cast<i32>(ListScrollTo::First))
        list.offset = index;
    listbox_update_arrows(list, ListArrows::Both);
    listbox_layout(list);
}
