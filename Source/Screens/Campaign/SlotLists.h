// What the load and save screens share: two lists side by side, of the slots' names and of their clocks, in slot
// order, that scroll and select together; and a load that keeps the running campaign when the slot is refused.
#pragma once

#include <string_view>

#include "Source/Gui/Screen.h"

struct sSlotLists {
    std::string_view names, times;
};

// Both lists anew from the slot folders; the number of slots.
size_t slot_lists_fill(const sSlotLists& lists);
void slot_lists_clear(const sSlotLists& lists);
// The row chosen in either list is chosen in both; -1 for none.
i32 slot_lists_follow(const sSlotLists& lists, Handle chosen);
i32 slot_lists_selected(const sSlotLists& lists);
// Sends a list message to both, names first.
void slot_lists_forward(const sSlotLists& lists, Method<void(i32)> message, i32 argument);

// Loads the slot and shows the hub; false (reported) keeps whatever ran before.
bool slot_load_and_show_hub(size_t slot);

// The four list messages of a screen whose lists are these.
template <const sSlotLists& LISTS, Method<void(i32)> WHICH>
void slot_lists_scroll(sScreen&, i32 argument)
{
    slot_lists_forward(LISTS, WHICH, argument);
}
