// The game's drawing of the editor plug-in's lists: each command draws its own triangles, counted from its first
// vertex, inside its clip and whichever way they wind.
#include <gtest/gtest.h>

#include "Source/Editor/EditorGui.h"
#include "tests/Support/Display.h"

namespace {

using EditorGuiDraw = DisplayTest;

// A square's corners in window pixels, clockwise on the screen, in the plug-in's colour (0xAABBGGRR).
void add_square(std::vector<sEditorVertex>& vertices, float left, float top, float size, u32 colour)
{
    for (const auto& [x, y] : {std::pair{left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}})
        vertices.push_back({x, y, 0.0f, 0.0f, colour});
}

TEST_F(EditorGuiDraw, EachCommandDrawsItsOwnTrianglesFromItsFirstVertexInsideItsClip)
{
    sEditorHost host{};
    editor_gui_lend(host);
    std::vector<sEditorVertex> vertices;
    add_square(vertices, 10, 10, 20, 0xFF0000FF);                           // red
    add_square(vertices, 50, 10, 20, 0xFF00FF00);                           // green
    add_square(vertices, 90, 10, 20, 0xFFFF0000);                           // blue
    const std::vector<u16> indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};  // the second square's turn anticlockwise
    const sEditorClip whole{0, 0, 640, 480};
    const std::vector<sEditorDrawCommand> commands = {
        {0, 0, 0, 6, whole},
        {0, 4, 6, 6, {0, 0, 60, 480}},  // the second square, cut at x = 60
        {0, 8, 6, 12, whole},           // runs past the indices: left out
    };
    host.draw_list({vertices, indices, commands});

    const sBitmap picture = grab();
    EXPECT_TRUE(colour_near(picture.at(20, 20), 0xFFFF0000));
    EXPECT_TRUE(colour_near(picture.at(55, 20), 0xFF00FF00));
    EXPECT_TRUE(colour_near(picture.at(65, 20), 0xFF000000)) << "outside its clip";
    EXPECT_TRUE(colour_near(picture.at(100, 20), 0xFF000000)) << "a command that runs past the list";
    editor_gui_release();
}

}  // namespace
