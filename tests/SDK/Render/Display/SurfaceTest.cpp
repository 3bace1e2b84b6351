// Surfaces: the pixels of textures, pictures and render targets.
#include <gmock/gmock.h>

#include "tests/SDK/Render/Display/Drawing.h"

using testing::ElementsAre;

namespace {

using Surfaces = SmallDisplayTest;

TEST(PixelFormats, PackAndUnpack)
{
    const struct {
        PixelId id;
        Colour colour;
        u32 pixel;
        Colour unpacked;
    } cases[] = {
        {PixelId::A1R5G5B5, 0x80FFFFFF, 0xFFFF, 0xFFFFFFFF}, {PixelId::A1R5G5B5, 0x7FFFFFFF, 0x7FFF, 0x00FFFFFF},
        {PixelId::X1R5G5B5, 0x0000000F, 0x0001, 0xFF000009}, {PixelId::R5G6B5, 0x00FF0400, 0xF820, 0xFFFF0500},
        {PixelId::A4B4G4R4, 0x1F2F3F4F, 0x1432, 0x11223344}, {PixelId::R3G3B2, 0x00A02040, 0xA5, 0xFFB52555},
        {PixelId::B8G8R8, 0x11223344, 0x443322, 0xFF223344}};
    for (const auto& [id, colour, pixel, unpacked] : cases) {
        const sPixelFormat& format = pixfmt_get(id);
        EXPECT_EQ(format.pack(colour), pixel);
        EXPECT_EQ(format.unpack(pixel), unpacked);
        EXPECT_EQ(pixfmt_lookup(format.bits, format.red_mask, format.green_mask, format.blue_mask, format.alpha_mask),
                  &format);
    }
    EXPECT_EQ(pixfmt_lookup(16, 1, 2, 4, 0), nullptr);
}

TEST_F(Surfaces, FillsBlitsLocksAndPrimitivesKeepTheirOrder)
{
    sSurface& screen = *display_back_buffer();
    const Ref<sSurface> picture = make_surface(PixelId::R8G8B8, 5, std::vector(5, GREEN));
    surface_fill_rect(screen, {0, 0, 7, 1}, RED);
    draw_quad({1, 0, 6, 1}, {BLUE});
    surface_copy(screen, 0, 2, 0, *picture, 0);
    surface_fill(*picture, BLUE);
    surface_copy(screen, 0, 3, 0, *picture, 0);
    surface_fill_rect(screen, {4, 0, 1, 1}, RED);
    surface_fill_rect(screen, {5, 0, 1, 1}, RED);

    sSurfaceLock lock = *surface_lock(screen, 0, LockMode::ReadWrite, sRect{5, 0, 2, 1});
    EXPECT_EQ(lock.row<u32>(0)[0], RED & COLOUR_RGB_MASK);
    lock.row<u32>(0)[0] = lock.row<u32>(0)[1] = GREEN;
    surface_unlock(screen, lock);
    draw_quad({6, 0, 1, 1});
    render_present();

    EXPECT_THAT(pixels_of({0, 0, 7, 1}), ElementsAre(RED, BLUE, GREEN, BLUE, RED, GREEN, COLOUR_WHITE));
}

TEST_F(Surfaces, BlitsComeOutAlikeOnTheDeviceAndInMemory)
{
    constexpr Colour K = COLOUR_BLACK, W = COLOUR_WHITE;
    const struct {
        sRect to;
        std::optional<sRect> from;
        u32 flags;
        std::vector<Colour> expected;
    } cases[] = {
        {{1, 0, 9, 9}, {}, 0, {K, RED, GREEN, K, K, BLUE, W, K}},
        {{-1, 1, 0, 0}, {}, 0, {K, K, K, K, GREEN, K, K, K}},
        {{0, 0, 0, 0}, {}, BLIT_COLOUR_KEY, {K, GREEN, K, K, BLUE, W, K, K}},
        {{0, 0, 4, 9}, {}, BLIT_STRETCH_X | BLIT_MIRROR_X, {GREEN, GREEN, RED, RED, W, W, BLUE, BLUE}},
        {{0, 0, 0, 0}, {}, BLIT_MIRROR_Y, {BLUE, W, K, K, RED, GREEN, K, K}},
        {{2, 0, 2, 2}, sRect{0, 1, 1, 1}, BLIT_STRETCH, {K, K, BLUE, BLUE, K, K, BLUE, BLUE}},
    };
    const Ref<sSurface> source = make_surface(PixelId::R5G6B5, 2, {0xF800, 0x07E0, 0x001F, 0xFFFF});
    surface_set_colour_key(*source, 0xF800);
    const Ref<sSurface> plain = display_create({0, SIZE, SIZE});
    for (sSurface* destination : {display_back_buffer(), plain.get()}) {
        for (const auto& [to, from, flags, expected] : cases) {
            surface_fill(*destination, 0);
            EXPECT_TRUE(surface_blit(*destination, 0, to, *source, 0, from, flags));
            EXPECT_EQ(pixels_of({0, 0, 4, 2}, surface_copy_to_bitmap(*destination)), expected) << flags;
        }
        EXPECT_FALSE(surface_blit(*destination, 0, SCREEN, *source, 0, sRect{1, 1, 2, 1}));
    }
}

TEST_F(Surfaces, ATargetMayBeCopiedOntoItself)
{
    sSurface& screen = *display_back_buffer();
    draw_quad({0, 0, 1, 1}, {RED});
    draw_quad({1, 0, 1, 1}, {GREEN});
    surface_copy(screen, 0, 1, 0, screen, 0);
    EXPECT_THAT(pixels_of({0, 0, 4, 1}), ElementsAre(RED, RED, GREEN, COLOUR_BLACK));
}

TEST_F(Surfaces, ABoundTextureFollowsItsPalette)
{
    const Ref<sTexture> texture = make_texture(3, {1, 2, 1}, PixelId::Palette2);
    const Ref<sPalette> palette = palette_create(std::array{COLOUR_BLACK, RED, GREEN, COLOUR_BLACK});
    surface_set_palette(*texture->surface, palette.get());
    show_texture(texture);
    rstate_set_stage(0, StageState::Filter, TextureFilter::Point);
    draw_quad({0, 0, 3, 1});
    EXPECT_TRUE(palette_set_entries(*palette, 1, std::array{BLUE}));
    EXPECT_FALSE(palette_set_entries(*palette, 3, std::array{BLUE, BLUE}));
    draw_quad({0, 1, 3, 1});
    EXPECT_THAT(pixels_of({0, 0, 3, 2}), ElementsAre(RED, GREEN, RED, BLUE, GREEN, BLUE));
}

TEST_F(Surfaces, WhatIsDrawnIntoATextureShowsTheRightWayUp)
{
    const Ref<sSurface> page = display_create({SURFACE_TEXTURE | SURFACE_RENDER_TARGET, 2, 2});
    const Ref<sSurface> too_small = display_create({SURFACE_DEPTH_BUFFER, 1, 1});
    EXPECT_FALSE(render_set_target(page.get(), too_small.get()));
    EXPECT_EQ(render_target(), display_back_buffer());

    ASSERT_TRUE(render_set_target(page.get(), display_depth_buffer()));
    render_clear_rect({}, BLUE);
    draw_quad({0, 0, 1, 1}, {RED});
    render_set_target(display_back_buffer(), display_depth_buffer());
    const Ref<sTexture> texture = texture_create(*page);
    show_texture(texture);
    draw_quad({8, 8, 2, 2});
    EXPECT_THAT(pixels_of({8, 8, 2, 2}), ElementsAre(RED, BLUE, BLUE, BLUE));
}

// For a card that cannot draw into textures: the picture is drawn on the screen and copied into one, which draws it
// while the screen goes on to something else, and whose lock reads what was copied.
TEST_F(Surfaces, WhatIsDrawnOnTheScreenMayBeCopiedIntoATexture)
{
    sSurface& screen = *display_back_buffer();
    draw_quad({0, 0, 1, 1}, {RED});
    draw_quad({1, 0, 1, 1}, {GREEN});
    const Ref<sSurface> picture = display_create({SURFACE_TEXTURE, 2, 1});
    ASSERT_TRUE(surface_blit(*picture, 0, {0, 0, 2, 1}, screen, 0, sRect{0, 0, 2, 1}));
    render_clear_rect(sRect{0, 0, 2, 1}, BLUE);
    const Ref<sTexture> texture = texture_create(*picture);
    show_texture(texture);
    rstate_set_stage(0, StageState::Filter, TextureFilter::Point);
    draw_quad({4, 4, 2, 1});
    EXPECT_THAT(pixels_of({0, 0, 2, 1}), ElementsAre(BLUE, BLUE));
    EXPECT_THAT(pixels_of({4, 4, 2, 1}), ElementsAre(RED, GREEN));

    sSurfaceLock lock = *surface_lock(*picture, 0, LockMode::ReadOnly);
    EXPECT_EQ(pixel_read(lock.pixels, 1, picture->desc.format->bits), surface_pack_colour(*picture, GREEN));
    surface_unlock(*picture, lock);
}

TEST_F(Surfaces, TheirFunctionsRunWhenTheyAreMadeAndWhenTheyGo)
{
    std::string log;
    sSurfaceDesc desc = {.width = 4, .height = 4, .user = &log};
    desc.restore = [](sSurface& surface, void* user) {
        *static_cast<std::string*>(user) += std::to_string(surface.desc.width);
        return surface.desc.width < 8;
    };
    desc.release = [](sSurface&, void* user) { *static_cast<std::string*>(user) += "-"; };
    const size_t before = bytes_in_use();

    Ref<sSurface> surface = display_create(desc);
    EXPECT_FALSE(surface_lock(*surface, 1));
    EXPECT_FALSE(surface_lock(*surface, 0, LockMode::ReadOnly, sRect{2, 2, 3, 1}));
    desc.width = 8;
    EXPECT_FALSE(display_create(desc));
    EXPECT_EQ(engine_last_error, ERR_SURFACE_REFUSED);
    EXPECT_TRUE(surface_set_description(*surface, desc));
    surface = nullptr;

    EXPECT_EQ(log, "488-");
    EXPECT_EQ(bytes_in_use(), before);
}

}  // namespace
