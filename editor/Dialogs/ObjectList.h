// The list of world objects that the game hands over, by number, name and type, renamed one at a time; and the
// name entry that renames one object, refusing a name that another object bears.
#pragma once

#include <string>

#include "Shared/Editor/Plugin.h"

int dlg_object_list(EditorObjectList& list);
// 1 when the typed name was accepted into `name`; on a refusal `name` keeps what it held.
int dlg_name_entry(std::string& name);
