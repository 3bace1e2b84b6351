// The editor's bitmaps: rows from the bottom up, magenta as clear, soft edges, and bad files.
#include <cmath>

#include <gtest/gtest.h>

#include "Shared/Editor/Bitmap.h"

namespace {

// A picture of 2 by 2 pixels, 24 bits, rows padded to four bytes and stored from the bottom up.
std::vector<u8> two_by_two()
{
    std::vector<u8> file(14 + 40 + 2 * 8, 0);
    const auto put = [&](size_t at, u32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at + static_cast<size_t>(i)] = static_cast<u8>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 2, 4);
    put(22, 2, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    const u8 bottom[8] = {0xFF, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0, 0};  // magenta, then red (stored blue, green, red)
    const u8 top[8] = {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0, 0};     // blue, green
    std::copy(std::begin(bottom), std::end(bottom), file.begin() + 54);
    std::copy(std::begin(top), std::end(top), file.begin() + 62);
    return file;
}

TEST(EditorBitmap, RowsComeFromTheBottomUpAndMagentaIsClear)
{
    const std::optional<sBitmap> picture = bitmap_decode(two_by_two());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->rgba, (std::vector<u32>{0xFFFF0000u, 0xFF00FF00u, 0x00000000u, 0xFF0000FFu}));
}

// A colour drawn with soft edges over the magenta comes back, nearly, with its share of the pixel as its alpha: no
// magenta is left at the edge.
TEST(EditorBitmap, ASoftEdgeKeepsItsColourAndTakesItsShareAsAlpha)
{
    const auto over_magenta = [](u32 colour, float share) {
        const auto channel = [&](int shift, int key) {
            return static_cast<u8>(std::lround(static_cast<float>(colour >> shift & 0xFF) * share + key * (1 - share)));
        };
        return bitmap_key_out(channel(0, 255), channel(8, 0), channel(16, 255));
    };
    const struct {
        const char* what;
        u32 colour;  // 0xBBGGRR
        float share;
    } cases[] = {{"white, half", 0xFFFFFF, 0.5f},
                 {"night, half", 0x382820, 0.5f},
                 {"ink, a fifth", 0xE8F0F0, 0.2f},
                 {"amber, whole", 0x1080F0, 1.0f}};
    for (const auto& c : cases) {
        const u32 pixel = over_magenta(c.colour, c.share);
        EXPECT_NEAR(static_cast<float>(pixel >> 24), 255 * c.share, 8.0f) << c.what;
        for (const int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>(pixel >> shift & 0xFF), static_cast<int>(c.colour >> shift & 0xFF), 12)
                << c.what << " " << shift;
    }
    EXPECT_EQ(bitmap_key_out(0xFF, 0, 0xFF), 0u);
}

TEST(EditorBitmap, AFileShorterOrOtherThanItsHeaderSaysIsRefused)
{
    const std::vector<u8> whole = two_by_two();
    const struct {
        const char* what;
        size_t at;
        u8 value;
        size_t length;
    } cases[] = {
        {"cut short", 0, 'B', whole.size() - 1},  {"not a bitmap", 0, 'X', whole.size()},
        {"8 bits a pixel", 28, 8, whole.size()},  {"compressed", 30, 1, whole.size()},
        {"far too wide", 19, 0x7F, whole.size()}, {"pixels past the end", 11, 0x10, whole.size()},
    };
    for (const auto& c : cases) {
        std::vector<u8> file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.length));
        file[c.at] = c.value;
        EXPECT_FALSE(bitmap_decode(file)) << c.what;
    }
}

}  // namespace
