// The plug-in's shell: the copy of the game's start-up record, the started modules, and the services that every dialog
// uses: message boxes, the settings file and the game's state.
#include "editor/Shell/Editor.h"

#include <array>
#include <cstdio>
#include <cstring>

#include <fmt/core.h>

#include "editor/Dialogs/CreateObjects.h"
#include "editor/Dialogs/MessageBox.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Gui.h"
#include "editor/Shell/Windows.h"

namespace {

sEditor the_editor{};
std::array<bool, EDITOR_MODULES> started{};

// The families that only keep a flag: they read no settings.
constexpr EditorModule PLAIN_MODULES[] = {
    EditorModule::GroupComposition, EditorModule::OrderTypes, EditorModule::GroupOrderEditor,
    EditorModule::ObjectList,       EditorModule::GroupList,  EditorModule::GroupOrders,
    EditorModule::BombingRun,       EditorModule::RallyPoint, EditorModule::HeliGroup};

void before_swap(void*)
{
    dialog_background_frame();
}

// The game's window goes where it stood when the editor was last left.
void place_main_window()
{
    const sEditorHost& host = *the_editor.init.host;
    if (const auto position = editor_setting_position("Main"); position && host.move_window)
        host.move_window(position->first, position->second);
}

void remember_main_window()
{
    const sEditorHost& host = *the_editor.init.host;
    i32 x = 0, y = 0;
    if (host.window_position && host.window_position(&x, &y))
        editor_set_setting("Main", "Position", fmt::format("{},{}", x, y));
}

bool start_modules()
{
    if (!toolbar_create() || !status_create() || !dlg_create_objects_start())
        return false;
    for (const EditorModule module : PLAIN_MODULES) {
        if (module_started(module))
            return false;
        module_set_started(module, true);
    }
    return cursor_start();
}

void stop_modules()
{
    status_close();
    toolbar_close();
    dlg_create_objects_stop();
    for (const EditorModule module : PLAIN_MODULES)
        module_set_started(module, false);
    cursor_stop();
}

}  // namespace

sEditor& editor()
{
    return the_editor;
}

bool module_started(EditorModule module)
{
    return started[static_cast<size_t>(module)];
}

void module_set_started(EditorModule module, bool value)
{
    started[static_cast<size_t>(module)] = value;
}

bool editor_start(const sEditorInit& init)
{
    if (the_editor.initialised || !init.host)
        return false;
    the_editor = {init, true};
    place_main_window();
    // Without the game's drawing there is no window to make: the toolbar is the first that fails.
    if (!gui_start(*init.host) || !start_modules()) {
        if (!module_started(EditorModule::Toolbar))
            editor_message_box("Failed to initialise floating toolbar window!", EditorMessageKind::Error);
        else if (!module_started(EditorModule::Status))
            editor_message_box("Failed to initialise the status window!", EditorMessageKind::Error);
        stop_modules();
        gui_stop();
        the_editor = {};
        return false;
    }
    dialog_set_background(windows_draw);
    if (init.host->set_before_swap)
        init.host->set_before_swap(before_swap, nullptr);
    toolbar_show_mode(init.state.tool);
    cursor_set(init.state.tool, init.state.target);
    return true;
}

void editor_stop()
{
    if (!the_editor.initialised)
        return;
    if (the_editor.init.host->set_before_swap)
        the_editor.init.host->set_before_swap(nullptr, nullptr);
    remember_main_window();
    stop_modules();
    dialog_set_background(nullptr);
    gui_stop();
    the_editor = {};
}

int editor_take_state(const sEditorState& state)
{
    sEditorState& stored = the_editor.init.state;
    if (std::memcmp(&stored, &state, sizeof state) == 0)
        return 0;
    const bool tool_changed = stored.tool != state.tool || stored.target != state.target;
    stored = state;
    if (tool_changed) {
        toolbar_show_mode(state.tool);
        cursor_set(state.tool, state.target);
    }
    return status_refresh();
}

int editor_message_box(std::string_view text, EditorMessageKind kind)
{
    if (!gui_started()) {  // no window to show it in: the log alone has it
        if (the_editor.init.host && the_editor.init.host->log)
            the_editor.init.host->log((std::string(dlg_message_box_caption(kind)) + ": " + std::string(text)).c_str());
        return 0;
    }
    return dlg_message_box(text, kind);
}

i32 editor_set_state(i32 index, std::intptr_t value)
{
    const auto set = the_editor.init.callbacks.set_state;
    return the_editor.initialised && set ? set(index, value) : 0;
}

std::optional<std::string> editor_setting(const char* section, const char* key)
{
    const sEditorHost* host = the_editor.init.host;
    char value[256] = {};
    if (!the_editor.init.settings_file || !host || !host->ini_read
        || !host->ini_read(section, key, value, sizeof value))
        return std::nullopt;
    return std::string(value);
}

bool editor_set_setting(const char* section, const char* key, const std::string& value)
{
    const sEditorHost* host = the_editor.init.host;
    return the_editor.init.settings_file && host && host->ini_write && host->ini_write(section, key, value.c_str());
}

std::optional<std::pair<int, int>> editor_setting_position(const char* section)
{
    const std::optional<std::string> value = editor_setting(section, "Position");
    int x = 0, y = 0;
    if (!value || std::sscanf(value->c_str(), "%d,%d", &x, &y) != 2)
        return std::nullopt;
    return std::pair{x, y};
}
