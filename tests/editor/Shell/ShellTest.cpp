// The editor's shell: its toolbar and status window, states, tidy-up, the game's window and message boxes.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/editor/EditorHost.h"

extern "C" {
int editor_init(sEditorInit init);
int editor_tidyup();
int editor_update(sEditorState state);
int editor_window(u32 command, std::intptr_t arg, std::intptr_t arg2);
int editor_win_messages(const sEditorEvent* event);
int is_editor_window(u32 wants);
}

namespace {

struct EditorShell : testing::Test {
    sTestGame game;
    sTestWorld world;
    sEditorHost host = game.host();
    sEditorInit init{};

    void SetUp() override
    {
        // The toolbar's pictures, as the game ships them beside the plug-in.
        const std::filesystem::path shipped =
            std::filesystem::path(QUELM_EDITOR_PLUGIN).parent_path() / "data/eng/Editor";
        for (const char* name : {"select.bmp", "move.bmp", "rotate.bmp", "create.bmp", "idle.bmp"}) {
            std::ifstream file(shipped / name, std::ios::binary);
            game.files[std::string("data\\eng\\Editor\\") + name] = {std::istreambuf_iterator<char>(file), {}};
        }
        init.data_folder = "data\\eng\\";
        game.ini["ToolBar/Position"] = "8,8";
        game.ini["Status/Position"] = "620,560";
        init.host = &host;
        init.settings_file = "Editor\\Editor.ini";
        init.callbacks = world.callbacks();
        init.state.tool = static_cast<i32>(EditorTool::Move);
        init.state.target = EDITOR_TARGET_GROUND;
        ASSERT_EQ(editor_init(init), 1);
    }
    void TearDown() override { editor_tidyup(); }

    // The game's frames, with the window's events of each step handed to the plug-in first.
    void run_frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            while (!game.waiting.empty()) {
                editor_win_messages(&game.waiting.front());
                game.waiting.pop_front();
            }
            game.game_frame();
        }
    }
};

TEST_F(EditorShell, TheToolbarAndStatusWindowStandInTheGamesPictureAndChooseTheTool)
{
    EXPECT_EQ(world.states_set, std::vector<i32>{static_cast<i32>(EditorTool::Move)});  // shown on the toolbar
    EXPECT_EQ(game.cursor, EditorCursor::MoveGround);
    run_frames(3);
    game.keep_picture("toolbar-and-status");
    const std::vector<u32> pixels = game.paint();
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * sTestGame::WIDTH + x]; };
    EXPECT_NE(at(20, 60), 0xFF506070u);    // the toolbar
    EXPECT_NE(at(700, 600), 0xFF506070u);  // the status window
    EXPECT_EQ(at(500, 300), 0xFF506070u);  // the game's picture elsewhere
    EXPECT_FALSE(game.bad_index);
    EXPECT_EQ(game.textures.size(), 6u);  // the font and the five tools' pictures

    // The third button is the Rotate tool's.
    game.click(27, 116);
    run_frames(6);
    EXPECT_EQ(world.states_set.back(), static_cast<i32>(EditorTool::Rotate));
    EXPECT_EQ(is_editor_window(static_cast<u32>(EditorWants::Pointer)), 1);  // the pointer is over the toolbar
}

TEST_F(EditorShell, AStateIsShownOnlyWhenItChanges)
{
    sEditorState state = init.state;
    EXPECT_EQ(editor_update(state), 0);
    state.camera_position[0] = 12.5f;
    EXPECT_EQ(editor_update(state), 1);
    EXPECT_EQ(world.states_set.size(), 1u);  // the tool is as it was
    state.tool = static_cast<i32>(EditorTool::Rotate);
    state.target = EDITOR_TARGET_OBJECT_ALT;
    EXPECT_EQ(editor_update(state), 1);
    EXPECT_EQ(game.cursor, EditorCursor::RotateObjectAlt);
    state.tool = 7;
    editor_update(state);
    EXPECT_EQ(game.cursor, EditorCursor::Arrow);
    EXPECT_EQ(editor_window(EDITOR_COMMANDS, 0, 0), 0);
}

TEST_F(EditorShell, TidyingUpKeepsThePositionsAndTheLastAnswers)
{
    run_frames(2);
    EXPECT_EQ(editor_tidyup(), 1);
    EXPECT_EQ(editor_tidyup(), 0);
    EXPECT_EQ(game.ini["ToolBar/Position"], "8,8");
    EXPECT_EQ(game.ini["Status/Position"], "620,560");
    EXPECT_EQ(game.ini["Query/Number"], "1");
    EXPECT_EQ(game.ini["Query/OCamrel"], "1");
    EXPECT_TRUE(game.textures.empty());
    EXPECT_EQ(game.cursor, EditorCursor::Arrow);
    EXPECT_EQ(editor_update(init.state), 0);
    EXPECT_EQ(editor_window(static_cast<u32>(EditorCommand::ConfirmQuit), 0, 0), 0);
}

TEST_F(EditorShell, TheGamesWindowGoesBackWhereItStoodWhenTheEditorWasLastLeft)
{
    game.window_at = std::pair{300, 200};  // moved while the editor ran
    ASSERT_EQ(editor_tidyup(), 1);
    EXPECT_EQ(game.ini["Main/Position"], "300,200");
    game.window_at = std::pair{0, 0};
    ASSERT_EQ(editor_init(init), 1);
    EXPECT_EQ(game.window_at, (std::pair{300, 200}));

    // A place that does not read as two numbers moves nothing, and a window in full screen keeps the last place.
    ASSERT_EQ(editor_tidyup(), 1);
    game.ini["Main/Position"] = "300;200";
    game.window_at = std::pair{5, 5};
    ASSERT_EQ(editor_init(init), 1);
    EXPECT_EQ(game.window_at, (std::pair{5, 5}));
    game.window_at.reset();
    ASSERT_EQ(editor_tidyup(), 1);
    EXPECT_EQ(game.ini["Main/Position"], "300;200");
    ASSERT_EQ(editor_init(init), 1);
}

TEST_F(EditorShell, MessageBoxesAnswerByEnterEscapeAndTheWindowClosing)
{
    const auto ask = [&](auto script) {
        script();
        return editor_window(static_cast<u32>(EditorCommand::MessageBox), reinterpret_cast<std::intptr_t>("Go on?"),
                             static_cast<std::intptr_t>(EditorMessageKind::Question));
    };
    EXPECT_EQ(ask([&] {
                  game.wait(3);
                  game.press(Key::Enter);
              }),
              1);
    EXPECT_EQ(ask([&] {
                  game.wait(3);
                  game.press(Key::Escape);
              }),
              0);
    EXPECT_EQ(ask([&] {
                  game.wait(3);
                  game.close_window();
              }),
              0);
    EXPECT_EQ(ask([&] {
                  game.wait(3);
                  game.alt(Key::N);
              }),
              0);
    EXPECT_FALSE(game.ran_out);
    EXPECT_TRUE(game.logged("Editor Question: Go on?"));
    game.wait(3);
    game.press(Key::Enter);
    EXPECT_EQ(editor_window(static_cast<u32>(EditorCommand::NothingSelected), 0, 0), 1);
    EXPECT_TRUE(game.logged("Editor Error: Nothing selected!"));
    game.wait(3);
    game.press(Key::Enter);
    EXPECT_EQ(editor_window(static_cast<u32>(EditorCommand::InvalidSelection),
                            reinterpret_cast<std::intptr_t>("Select nothing."), 0),
              1);
    EXPECT_TRUE(game.logged("Editor Error: Invalid selection!\n\nSelect nothing.")) << "what to select instead follows";
    run_frames(2);  // after a dialog the editor's keys reach the game again
    EXPECT_EQ(is_editor_window(static_cast<u32>(EditorWants::Keyboard)), 0);
}

}  // namespace
