// The plug-in's shell: the copy of the game's start-up record, the started modules, and the services that every
// dialog uses: message boxes, the settings file and the game's state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Shared/Editor/Plugin.h"
#include "editor/Gui/Dialog.h"

struct sEditor {
    sEditorInit init;  // its state is the last one seen
    bool initialised;
};
sEditor& editor();
inline const sEditorCallbacks& editor_callbacks()
{
    return editor().init.callbacks;
}

// The dialog families and windows, in the order they are started; each keeps a started flag.
enum class EditorModule : u32 {
    Toolbar,
    Status,
    CreateObjects,
    GroupComposition,
    OrderTypes,
    GroupOrderEditor,
    ObjectList,
    GroupList,
    GroupOrders,
    BombingRun,
    RallyPoint,
    HeliGroup,
    Cursor,
};
constexpr u32 EDITOR_MODULES = 13;
bool module_started(EditorModule module);
void module_set_started(EditorModule module, bool started);

// A module's dialog, made of the records that it edits: 0 while the module is not started, else its answer.
template <class Dialog, class... Records>
int module_dialog_run(EditorModule module, Records&&... records)
{
    if (!module_started(module))
        return 0;
    Dialog dialog(std::forward<Records>(records)...);
    return dialog_run(dialog);
}

// Starts every module in order; false at the first failure, with what started before it stopped again.
bool editor_start(const sEditorInit& init);
void editor_stop();
// The status window's refresh when the state changed: its result, or 0 when nothing changed.
int editor_take_state(const sEditorState& state);
int editor_command(u32 command, std::intptr_t arg, std::intptr_t arg2);

// 1 when the answer is OK or Yes. Also a line of the game's log.
int editor_message_box(std::string_view text, EditorMessageKind kind);
i32 editor_set_state(i32 index, std::intptr_t value);

// "Editor.ini": a value counts only when it is not empty.
std::optional<std::string> editor_setting(const char* section, const char* key);
bool editor_set_setting(const char* section, const char* key, const std::string& value);
// A window's remembered position, "x,y"; nothing when it does not scan as two numbers.
std::optional<std::pair<int, int>> editor_setting_position(const char* section);
