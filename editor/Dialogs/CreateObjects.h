// "Create New Objects": what to place, how many, and how they stand. Its last answers are remembered from one call
// to the next, and in the "Query" section of "Editor.ini" from one run to the next.
#pragma once

#include "Shared/Editor/Plugin.h"

bool dlg_create_objects_start();  // reads the remembered answers
bool dlg_create_objects_stop();   // writes them
// 1 when confirmed, with the request's editable fields updated.
int dlg_create_objects(sEditorCreateDialog& request);
