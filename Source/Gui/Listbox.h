// `Listbox`: the scrolling list of the front end. Its items are its children, each an `LBoxItem` made as a copy of
// the list's template; arrow regions elsewhere on the screen scroll it, and it greys them when there is no more.
#pragma once

#include "Source/Gui/Region.h"

constexpr float LIST_SCROLL_INTERVAL = 0.25f;  // seconds between the steps of a held arrow, unless the file says

enum class ListArrows : u32 { Up = 1, Down = 2, Both = 3 };
enum class ListScrollTo : i32 { Last, First };  // where the item is to stand among those shown

struct sListbox : sRegion {
    i32 slots;        // items shown at once
    i32 slot_height;  // in layout units
    Handle item_template;
    i32 selected;           // the index of the item, or -1
    i32 offset;             // the index of the first item shown
    float scroll_interval;  // seconds
    float scroll_timer;
    bool loop;
    i32 on_limit;  // of items that are no radio items; 0 for none
    i32 on_count;  // always the items that are on
    i32 name_counter;
    char* up_button;  // owned region names
    char* down_button;
};

// An item at the end, whatever the position; the caller then sets its text and lays the list out.
constexpr Method<Handle(i32 position)> MSG_LIST_ADD_ITEM{163};
constexpr Method<void(i32 index)> MSG_LIST_REMOVE_ITEM{164};
constexpr Method<void()> MSG_LIST_LAYOUT{195};
constexpr Method<void()> MSG_LIST_CLEAR{200};
constexpr Method<bool()> MSG_LIST_MAY_TURN_ON{202};
// A list takes an item and a ListScrollTo; a text area takes a line and a TextScrollTo.
constexpr Method<void(u32 target, i32 mode)> MSG_LIST_SCROLL_TO{203};

inline Handle form_Listbox = 0;
bool listbox_register();

sListbox* listbox_get(Handle list);

// The item selected, or that of the index (the first for one below 1). 0 when there is none.
Handle listbox_get_selected_data(Handle list);
Handle listbox_get_item_data(Handle list, i32 index);

bool listbox_may_turn_on(sListbox& list);
// Counts the items that are on again.
void listbox_count_on(sListbox& list);

// The items, first to last.
std::vector<Handle> listbox_items(const sListbox& list);
i32 listbox_item_count(const sListbox& list);

// What scrolling does: ListScroll.cpp.
void listbox_update_arrows(sListbox& list, ListArrows which);
void listbox_layout(sListbox& list);
void listbox_up(sListbox& list, i32 clear_selection);
void listbox_down(sListbox& list, i32 clear_selection);
void listbox_hold_up(sListbox& list, i32 clear_selection);
void listbox_hold_down(sListbox& list, i32 clear_selection);
void listbox_scroll_to(sListbox& list, u32 item, i32 mode);
void listbox_set_arrow(const char* arrow, bool enabled);
