// The game's side of the plug-in's 31 callbacks: the editor's state, lists of the world's objects for the dialogs,
// the records of orders, waypoints and groups, and the reference files that new objects are copied from.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Shared/Editor/Plugin.h"

// Started by the editor's enter, stopped by its leave; false when already in that state. The lists answer 0 while
// they are stopped.
bool editor_callbacks_start();
bool editor_callbacks_stop();
bool editor_callbacks_started();

sEditorCallbacks editor_callbacks();

// 0 the updates word, 1 the tool, 2 the target, 3 with 0 a close, 4 and 5 the camera's position and angles (a pointer
// to three floats). 1 when the tool or the target changed.
i32 editor_cb_set_state(i32 index, std::intptr_t value);

// The reference file of an object type, 0 to 8, in the data folder; empty for another type.
std::string editor_refobj_path(u32 object_type);

struct sEditorCreateRequest {
    u32 object_type;
    std::string reference_name;
    std::vector<Mat34> matrices;
};

// Copies of the reference object, one for each matrix, in the world database; none when one cannot be made. The
// reference file's own objects are gone again afterwards. `created` gets the new handles, the last first.
bool editor_create_objects(const sEditorCreateRequest& request, std::vector<Handle>* created);

// Removes it from the world database and destroys it.
void editor_delete_object(Handle object);

// An entry of a list: the object's name, its type's name, its handle.
sObjRefInfo editor_object_entry(Handle object);
