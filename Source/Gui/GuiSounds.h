// The GUI's sounds by number and name ("gui_snds.dat"), and the ambient groups that screens play while they are shown.
#pragma once

#include <string_view>

#include "Platform/Types.h"

constexpr i32 GUI_SOUND_COUNT = 26;  // 0 is no sound
constexpr i32 AMBIENT_GROUP_COUNT = 9;
constexpr size_t GUI_SOUND_FILE_LENGTH = 16;

bool load_gui_sounds();
// -1 for a name that is not one of the sounds.
i32 gui_sound_find(std::string_view name);
void gui_sound_play(i32 number);

// -1, or an empty group, stops the ambient sound.
void gui_ambient_start(i32 group);
// Once a GUI frame: the next sound of a group when the last has ended.
void gui_ambient_update();
void gui_ambient_stop();

// The samples go, the names stay: they load again when next played.
void gui_sounds_release();
void gui_free_sounds();
