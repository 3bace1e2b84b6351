// The textures as the game ships them, drawn from their recipes.
#include <filesystem>

#include <gtest/gtest.h>

#include "UTILS/Forge/Textures/TextureMaker.h"
#include "tests/Support/Sandbox.h"

namespace {

Image shipped_texture(const std::string& recipe, std::string_view name)
{
    std::filesystem::copy(QUELM_CONTENT_DIR, user_path("content"), std::filesystem::copy_options::recursive);
    for (const sStatement& statement : recipe_read("content/" + recipe, "content").statements) {
        if (statement.keyword == "texture" && statement.argument<std::string>(0) == name)
            return draw_texture(statement);
    }
    ADD_FAILURE() << name << " is not in " << recipe;
    return Image(1, 1);
}

}  // namespace

// The lamps stand two to a row and nine rows down, each a lit face with its legend dark on it. Near the face's left and
// right sides, where a legend too wide for its lamp would be cut off, no dark ink lies.
TEST(ShippedTextures, EachCockpitLampsLegendFitsItsLamp)
{
    constexpr int COLUMNS = 2, ROWS = 9;
    constexpr float FACE_SIDE = 1, MARGIN = 1.5f, TEXT_HALF_HEIGHT = 3;  // in the recipe's units: lamps of 32 by 16
    const Image lamps = shipped_texture("shapes/Texture/cockpit.texture", "cabin_lamps.ace");
    const float across = lamps.width() / (32.0f * COLUMNS), down = lamps.height() / (16.0f * ROWS);
    for (int lamp = 0; lamp < COLUMNS * ROWS; ++lamp) {
        const float left = static_cast<float>(lamp % COLUMNS) * 32,
                    middle = static_cast<float>(lamp / COLUMNS) * 16 + 8;
        int ink = 0;
        for (const float side : {left + FACE_SIDE, left + 32 - FACE_SIDE - MARGIN}) {
            for (float x = side; x < side + MARGIN; x += 1 / across) {
                for (float y = middle - TEXT_HALF_HEIGHT; y < middle + TEXT_HALF_HEIGHT; y += 1 / down)
                    ink += lamps.at(static_cast<int>(x * across), static_cast<int>(y * down)).r < 0.6f;
            }
        }
        EXPECT_EQ(ink, 0) << "lamp " << lamp;
    }
}
