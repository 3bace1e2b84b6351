// The objects of the world file that the editor changed since that file was last saved: moved, turned, made, named,
// put on a side or in a detail class, deleted or moved into the mission file. A save of the mission file leaves those
// changes out, and says so first.
#pragma once

#include <cstddef>

#include "SDK/GEN/Objects/ObjectTable.h"

// An object that the editor is about to change, or has just moved into the world file; those of the mission file are
// passed over.
void editor_note_world_edit(Handle object);
// An object that the editor is about to delete, or to move into the mission file; likewise.
void editor_note_world_removal(Handle object);
// How many changes the world file lacks: of the objects changed, those that are still its own, and the ones taken away.
size_t editor_unsaved_world_edits();
// The world file was saved: it holds them all.
void editor_world_saved();
