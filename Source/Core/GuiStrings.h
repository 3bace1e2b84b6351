// The game's texts by number, from "gui_strs.dat": the screens show them, and the campaign and the missions name
// things by them. Descriptions count them from 1.
#pragma once

#include "Platform/Types.h"

constexpr i32 GUI_STRING_COUNT = 438;
constexpr size_t GUI_STRING_LENGTH = 512;

// The table fills once: a later load is a quiet success.
bool load_gui_strings();
// Null for a number outside the table.
const char* get_gui_string(i32 number);
void free_gui_strings();
