// The six functions and the version record that the game looks up by name. Nothing that the plug-in does may
// unwind into the game: each catches at its edge and answers 0.
#include <exception>

#include "editor/Gui/Gui.h"
#include "editor/Shell/Editor.h"
#include "editor/Shell/Windows.h"

#define EDITOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

template <typename Call>
int guarded(Call call)
{
    try {
        return call();
    } catch (const std::exception& fault) {
        const sEditorHost* host = editor().init.host;
        if (host && host->log)
            host->log((std::string("The editor failed: ") + fault.what()).c_str());
    } catch (...) {
    }
    return 0;
}

}  // namespace

EDITOR_EXPORT const sEditorVersion editor_version = editor_version_here();

EDITOR_EXPORT int editor_init(sEditorInit init)
{
    return guarded([&] { return editor_start(init) ? 1 : 0; });
}

EDITOR_EXPORT int editor_tidyup()
{
    return guarded([] {
        if (!editor().initialised)
            return 0;
        editor_stop();
        return 1;
    });
}

EDITOR_EXPORT int editor_update(sEditorState state)
{
    return guarded([&] { return editor().initialised ? editor_take_state(state) : 0; });
}

EDITOR_EXPORT int editor_window(u32 command, std::intptr_t arg, std::intptr_t arg2)
{
    return guarded([&] { return editor().initialised ? editor_command(command, arg, arg2) : 0; });
}

EDITOR_EXPORT int editor_win_messages(const sEditorEvent* event)
{
    return guarded([&] {
        if (editor().initialised && event) {
            gui_take_event(*event);
            if (event->kind == EditorEventKind::MouseMove)
                cursor_apply();
        }
        return 0;
    });
}

EDITOR_EXPORT int is_editor_window(u32 wants)
{
    return guarded([&] {
        return editor().initialised && wants <= static_cast<u32>(EditorWants::Keyboard)
               && gui_wants(static_cast<EditorWants>(wants));
    });
}
