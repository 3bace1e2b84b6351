// The game's window events as the editor plug-in's GUI takes them: the pointer in pixels of the game's picture, keys by
// the game's key codes, with the modifiers held.
#pragma once

#include "Platform/Events.h"
#include "Shared/Editor/Plugin.h"

// False for an event that the GUI has no use for.
bool editor_event_from(const sWindowEvent& event, sEditorEvent& out);
