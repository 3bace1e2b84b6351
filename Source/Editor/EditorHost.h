// The game's services that the editor plug-in is lent in its start-up record: its settings file, the files of the
// game's and the user's folders, the clock and the message log.
#pragma once

#include "Shared/Editor/Plugin.h"

// The table, filled for this game. The cursors are not lent yet: that entry is null, and the plug-in must look before
// it calls it.
const sEditorHost& editor_host();
