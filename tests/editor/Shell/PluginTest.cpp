// The plug-in as a library: only its exports show, it really unloads, and it needs the game's drawing.
#include <gtest/gtest.h>

#include "Platform/Library.h"
#include "tests/editor/EditorHost.h"

namespace {

struct sLoaded {
    sLibrary* library;
    template <typename Function>
    Function get(const char* name)
    {
        return reinterpret_cast<Function>(library_symbol(library, name));
    }
};

TEST(EditorPlugin, ShowsOnlyItsExportsAndReallyUnloads)
{
    sTestGame game;
    sTestWorld world;
    const sEditorHost host = game.host();
    for (int round = 0; round < 20; ++round) {  // entering and leaving the editor twenty times
        std::string error;
        sLoaded plugin{library_open(QUELM_EDITOR_PLUGIN, error)};
        ASSERT_NE(plugin.library, nullptr) << error;
        const auto* version = static_cast<const sEditorVersion*>(library_symbol(plugin.library, EDITOR_VERSION_SYMBOL));
        ASSERT_NE(version, nullptr);
        EXPECT_TRUE(version->stamp == editor_stamp());
        for (const char* name : EDITOR_EXPORTS)
            EXPECT_NE(library_symbol(plugin.library, name), nullptr) << name;
        // The toolkit and the formatter stay inside.
        for (const char* hidden : {"_ZN5ImGui8NewFrameEv", "_ZN5ImGui13CreateContextEP11ImFontAtlas", "stbtt_InitFont",
                                   "gui_start", "_Z9gui_startRK11sEditorHost"})
            EXPECT_EQ(library_symbol(plugin.library, hidden), nullptr) << hidden;

        sEditorInit init{};
        init.host = &host;
        init.settings_file = "Editor\\Editor.ini";
        init.callbacks = world.callbacks();
        EXPECT_EQ(plugin.get<EditorTidyupFn>("editor_tidyup")(), 0);  // not started yet
        ASSERT_EQ(plugin.get<EditorInitFn>("editor_init")(init), 1);
        EXPECT_EQ(plugin.get<EditorInitFn>("editor_init")(init), 0);  // once only
        game.game_frame();
        game.game_frame();  // a window is drawn from its second frame, once its size is known
        EXPECT_FALSE(game.last_frame.empty());
        EXPECT_FALSE(game.bad_index);
        EXPECT_EQ(plugin.get<EditorWindowFn>("editor_window")(EDITOR_COMMANDS, 0, 0), 0);
        EXPECT_EQ(plugin.get<EditorTidyupFn>("editor_tidyup")(), 1);
        EXPECT_TRUE(game.textures.empty());  // the font's is given back
        EXPECT_EQ(game.before_swap, nullptr);
        ASSERT_TRUE(library_close(plugin.library, error)) << error;
        EXPECT_FALSE(library_is_loaded(QUELM_EDITOR_PLUGIN));
    }
}

TEST(EditorPlugin, WithoutTheGamesDrawingItDoesNotStartAndLeavesNothingMade)
{
    sTestGame game;
    sTestWorld world;
    sEditorHost host = game.host();
    host.draw_list = nullptr;
    std::string error;
    sLoaded plugin{library_open(QUELM_EDITOR_PLUGIN, error)};
    ASSERT_NE(plugin.library, nullptr) << error;
    sEditorInit init{};
    init.host = &host;
    init.callbacks = world.callbacks();
    EXPECT_EQ(plugin.get<EditorInitFn>("editor_init")(init), 0);
    EXPECT_TRUE(game.logged("Failed to initialise floating toolbar window!"));
    EXPECT_TRUE(game.textures.empty());
    EXPECT_EQ(game.before_swap, nullptr);
    EXPECT_EQ(plugin.get<EditorTidyupFn>("editor_tidyup")(), 0);
    EXPECT_EQ(plugin.get<EditorUpdateFn>("editor_update")(sEditorState{}), 0);
    ASSERT_TRUE(library_close(plugin.library, error)) << error;
}

}  // namespace
