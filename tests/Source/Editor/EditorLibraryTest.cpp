// The editor plug-in as the game holds it: loaded by its full path, its version and interface stamp checked, its six
// functions bound, started with the game's start-up record; and tidied and really unloaded again.
#include <string>

#include <gtest/gtest.h>

#include "Platform/Library.h"
#include "Source/Editor/EditorLibrary.h"

namespace {

std::string plugin(std::string_view variant)
{
    return std::string(TEST_EDITOR_PLUGINS) + "/test_editor_" + std::string(variant) + ".so";
}

i32 tool_set = -1;
std::string logged;

i32 set_state(i32 index, std::intptr_t value)
{
    if (index == EDITOR_STATE_TOOL)
        tool_set = static_cast<i32>(value);
    return 1;
}

void log_line(const char* text)
{
    logged = text;
}

sEditorHost host()
{
    sEditorHost services{};
    services.revision = EDITOR_HOST_REVISION;
    services.size = sizeof services;
    services.log = log_line;
    return services;
}

}  // namespace

TEST(EditorLibrary, LoadsStartsAndReallyUnloads)
{
    const sEditorHost services = host();
    sEditorInit init{};
    init.host = &services;
    init.callbacks.set_state = set_state;
    const std::string path = plugin("good");
    for (int round = 0; round < 20; ++round) {
        std::string why;
        tool_set = -1;
        ASSERT_TRUE(editor_load_library(path, init, why)) << why;
        EXPECT_TRUE(library_is_loaded(path));
        EXPECT_EQ(tool_set, static_cast<i32>(EditorTool::Select));
        EXPECT_EQ(logged, "test editor started");
        // The plug-in counts its starts in a static: a real unload resets it to one.
        EXPECT_EQ(editor_library().window(static_cast<u32>(EditorCommand::ConfirmQuit), 0, 0), 1);
        EXPECT_EQ(editor_library().window(EDITOR_COMMANDS, 0, 0), 0);

        EXPECT_FALSE(editor_load_library(path, init, why));
        EXPECT_EQ(engine_last_error, ERR_EDITOR_LOADED);
        EXPECT_TRUE(editor_library().module) << "a second load leaves the first alone";

        ASSERT_TRUE(editor_unload_library(why)) << why;
        EXPECT_FALSE(editor_library().module);
        EXPECT_FALSE(library_is_loaded(path));
    }
    std::string why;
    EXPECT_FALSE(editor_unload_library(why));
    EXPECT_EQ(engine_last_error, ERR_NOT_STARTED);
}

TEST(EditorLibrary, RefusesWhatItCannotTrust)
{
    struct Case {
        const char* variant;
        ErrorCode error;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", ERR_NO_RESULT, "test_editor_missing.so"},  // the loader's own text names the file
        {"OTHER_STAMP", ERR_NO_RESULT, "another interface"},  {"OLD_VERSION", ERR_NO_RESULT, "older than the game's"},
        {"LACKS_EXPORT", ERR_NO_RESULT, "is_editor_window"},  {"FAILS_TO_START", ERR_FAILED, "could not start"},
    };
    const sEditorHost services = host();
    sEditorInit init{};
    init.host = &services;
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(editor_load_library(plugin(c.variant), init, why)) << c.variant;
        EXPECT_EQ(engine_last_error, c.error) << c.variant;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.variant << ": " << why;
        EXPECT_FALSE(editor_library().module) << c.variant;
        EXPECT_FALSE(library_is_loaded(plugin(c.variant))) << c.variant;
    }
}
