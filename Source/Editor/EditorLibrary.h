// The editor plug-in as the game holds it: loaded by its full path, its version and interface stamp checked, its six
// functions bound, started with the game's start-up record; and tidied and really unloaded again.
#pragma once

#include <string>
#include <string_view>

#include "SDK/GEN/Base/Errors.h"
#include "Shared/Editor/Plugin.h"

struct sLibrary;

constexpr ErrorCode ERR_EDITOR_LOADED = 0x20005009;  // a plug-in is loaded already

struct sEditorLibrary {
    sLibrary* module;
    std::string path;
    EditorInitFn init;
    EditorTidyupFn tidyup;
    EditorUpdateFn update;
    EditorWindowFn window;
    EditorWinMessagesFn win_messages;
    IsEditorWindowFn is_editor_window;
};

// The one that is loaded; its module is null while none is.
const sEditorLibrary& editor_library();

// The file name of the plug-in, beside the game's program.
constexpr std::string_view EDITOR_LIBRARY_NAME = "editor.so";

// Loads the plug-in at the full path and starts it. False with `engine_last_error` set, and the reason in `why`
// (the loader's own text, the refused version or the missing function); nothing stays loaded.
bool editor_load_library(std::string_view path, const sEditorInit& init, std::string& why);
// Tidies and unloads it. False when none is loaded, when its tidy-up fails (it then stays loaded) or when it could
// not be closed.
bool editor_unload_library(std::string& why);

// The game's product version in four parts, from the project's version.
void editor_game_version(u16 (&product)[4]);
