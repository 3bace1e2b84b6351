// `Group` ties buttons together so that at most so many are on at once, or exactly one in a radio group, and tells
// the current screen when the selection changes.
#pragma once

#include "Source/Gui/Region.h"

struct sGroup : sBase {
    FixedText<GUI_NAME_LENGTH> name;
    sList<Handle>* members;   // in the order in which they were added
    sList<Handle>* selected;  // made on first use
    i32 max_on;
    bool radio;
};

inline Handle form_Group = 0;
bool group_register();

// Of a radio group: the place in its member list of the member selected, from 0; -1 when it is no radio group,
// nothing is selected or that member is not one of its members.
i32 group_selected_index(Handle group);
// Turns every selected member off, quietly, and leaves nothing selected.
void group_clear_selection(Handle group);
