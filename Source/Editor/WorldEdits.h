// The objects of the world file that the editor moved, turned or made since that file was last saved: a save of the
// mission file leaves them out, and says so first.
#pragma once

#include <cstddef>

#include "SDK/GEN/Objects/ObjectTable.h"

// An object that the editor is about to change; those of the mission file are passed over.
void editor_note_world_edit(Handle object);
// How many of them are still objects of the world file.
size_t editor_unsaved_world_edits();
// The world file was saved: it holds them all.
void editor_world_saved();
