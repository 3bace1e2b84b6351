// A small editor plug-in for the tests of the game's side: it answers the six functions, counts what it was asked in
// statics that a real unload resets, and calls back into the game's services.
#include <cstring>

#include "Shared/Editor/Plugin.h"

namespace {

struct sCalls {
    int inits, tidyups, updates, windows;
    bool started;
    sEditorInit init;
    sEditorState last;
};
sCalls calls;

// A test of the game's side answers the dialogs itself.
using Answerer = int (*)(u32 command, std::intptr_t arg, std::intptr_t arg2);
Answerer answerer = nullptr;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) extern const sEditorVersion editor_version = [] {
    sEditorVersion version = editor_version_here();
#ifdef TEST_PLUGIN_OTHER_STAMP
    version.stamp.record_sizes[0] += 4;
#endif
#ifdef TEST_PLUGIN_OLD_VERSION
    version.product[0] = 0;
#endif
    return version;
}();

__attribute__((visibility("default"))) int editor_init(sEditorInit init)
{
    if (calls.started)
        return 0;
    ++calls.inits;
    calls.init = init;
    calls.last = init.state;
#ifdef TEST_PLUGIN_FAILS_TO_START
    return 0;
#else
    calls.started = true;
    if (init.host && init.host->log)
        init.host->log("test editor started");
    if (init.callbacks.set_state)
        init.callbacks.set_state(EDITOR_STATE_TOOL, static_cast<i32>(EditorTool::Select));
    return 1;
#endif
}

__attribute__((visibility("default"))) int editor_tidyup()
{
    if (!calls.started)
        return 0;
    ++calls.tidyups;
#ifdef TEST_PLUGIN_TIDYUP_FAILS
    if (calls.tidyups == 1)
        return 0;  // the first time only, so that the test can unload it afterwards
#endif
    calls.started = false;
    return 1;
}

__attribute__((visibility("default"))) int editor_update(sEditorState state)
{
    if (!calls.started || std::memcmp(&state, &calls.last, sizeof state) == 0)
        return 0;
    ++calls.updates;
    calls.last = state;
    return 1;
}

// Command 0 answers its kind's "yes"; the others count the calls that came before, so a reload shows as 1 again.
__attribute__((visibility("default"))) void test_editor_set_answerer(Answerer given)
{
    answerer = given;
}

__attribute__((visibility("default"))) int editor_window(u32 command, std::intptr_t arg, std::intptr_t arg2)
{
    if (!calls.started || command >= EDITOR_COMMANDS)
        return 0;
    ++calls.windows;
    if (answerer)
        return answerer(command, arg, arg2);
    if (command == static_cast<u32>(EditorCommand::MessageBox))
        return arg2 == static_cast<std::intptr_t>(EditorMessageKind::Question) ? 0 : 1;
    return calls.inits;
}

__attribute__((visibility("default"))) int editor_win_messages(const sEditorEvent*)
{
    return 0;
}

#ifndef TEST_PLUGIN_LACKS_EXPORT
__attribute__((visibility("default"))) int is_editor_window(u32)
{
    return 0;
}
#endif
}
