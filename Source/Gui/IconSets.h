// The sets of navigation icons ("icon_sets.dat"): each screen says which set the navigation bar shows.
#pragma once

#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Objects/ObjectTable.h"

constexpr i32 ICON_SET_COUNT = 11;

bool load_icon_sets();
void free_icon_sets();
// Null for a number outside the sets, or before they are loaded.
const sList<Handle>* icon_set(i32 number);
