// "Save Editor File...": a name for the world or mission file to save, in the folder that the caller's buffer names
// or in another that the user goes to from there.
#pragma once

#include <cstddef>

// Non-zero when a name was chosen; the buffer then holds the folder and the name, with the extension added.
int editor_save_file_dialog(char* path, size_t size, bool mission);
