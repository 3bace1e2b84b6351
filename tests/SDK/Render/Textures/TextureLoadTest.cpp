// Loading image files (".ace") as textures and surfaces.
#include <functional>

#include "SDK/Render/Textures/TextureLoad.h"
#include "tests/Support/Display.h"
#include "tests/Support/ImageFiles.h"
#include "tests/Support/Sandbox.h"

namespace {

constexpr u32 PLAIN = TEXLOAD_TEXTURE | TEXLOAD_UNSHARED;

class TextureLoad : public DisplayTest {
protected:
    TextureLoad() : DisplayTest(640, 480, 16, DEVICE_NUL)
    {
        fileio_init();
        texture_set_allow_32bit(false);
    }
    ~TextureLoad() override { fileio_tidyup(); }

    static Ref<sSurface> load(const sTestImage& image, u32 flags = PLAIN, i32 first = 0, i32 count = ALL_LEVELS,
                              const sRect* part = nullptr, const sPixelFormat* format = nullptr)
    {
        EXPECT_TRUE(image.write("t.ace"));
        return texture_load_surface({}, "t.ace", flags, first, count, part, format);
    }

    static u32 pixel(const sSurface& surface, i32 x, i32 y = 0, i32 level = 0)
    {
        const sSurfaceLevel& pixels = surface.levels.at(level);
        return pixel_read(&pixels.pixels[y * pixels.pitch], x, surface.desc.format->bits);
    }
};

}  // namespace

TEST_F(TextureLoad, EachCodeTakesItsFormatAndPixels)
{
    using enum ImageCode;
    const struct {
        ImageCode code;
        u32 flags;
        bool wide;
        PixelId format;
        u32 first, second;
    } cases[] = {
        {Indexed8, 0, false, PixelId::Palette8, 1, 2},
        {Indexed8, TEXLOAD_NO_PALETTE, false, PixelId::R5G6B5, 0xF800, 0x07E0},
        {MaskedIndexed8, 0, false, PixelId::Palette8, 1, 0},
        {MaskedIndexed8, TEXLOAD_NO_PALETTE, false, PixelId::A1R5G5B5, 0xFC00, 0},
        {MaskedIndexed8, TEXLOAD_NO_PALETTE | TEXLOAD_IGNORE_MASK, false, PixelId::A1R5G5B5, 0xFC00, 0x83E0},
        {Height, TEXLOAD_ALLOW_BUMP, false, PixelId::Bump, 5, 0},
        {Rgb, 0, false, PixelId::R5G6B5, 0xF800, 0x07E0},
        {Rgb, 0, true, PixelId::X8R8G8B8, 0xFF0000, 0x00FF00},
        {Rgb, TEXLOAD_16_BITS, true, PixelId::R5G6B5, 0xF800, 0x07E0},
        {MaskedRgb, 0, false, PixelId::A1R5G5B5, 0xFC00, 0x03E0},
        {MaskedRgb, TEXLOAD_KEYED_FORMAT, false, PixelId::R5G6B5, 0xF800, 0},
        {Rgba, 0, false, PixelId::A4R4G4B4, 0xFF00, 0x40F0},
        {Rgba, 0, true, PixelId::A8R8G8B8, 0xFFFF0000, 0x4400FF00},
        {Rgba, TEXLOAD_IGNORE_ALPHA, true, PixelId::X8R8G8B8, 0xFF0000, 0x00FF00},
        {Rgba, TEXLOAD_DISPLAY_FORMAT, true, PixelId::R5G6B5, 0xF800, 0},
        // After an image with alpha, whose plane must not show through.
        {MaskedRgb, 0, true, PixelId::A8R8G8B8, 0xFFFF0000, 0x0000FF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        texture_set_allow_32bit(c.wide);
        const Ref<sSurface> surface = load(two_pixel_image(c.code), PLAIN | c.flags);
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->desc.format->id, c.format);
        EXPECT_EQ(pixel(*surface, 0), c.first);
        EXPECT_EQ(pixel(*surface, 1), c.second);
    }
    const auto opaque = load(two_pixel_image(Rgb), PLAIN, 0, 1, nullptr, &pixfmt_get(PixelId::A4R4G4B4));
    EXPECT_EQ(pixel(*opaque, 1), 0xF0F0u);
}

TEST_F(TextureLoad, HoldsAFullPaletteWithAlpha)
{
    sTestImage image = {ImageCode::Indexed8, 1, 1, {8}, {{255}}, 0, Bytes(1024, 0x20), ImagePaletteKind::Rgba};
    image.palette.back() = 0x80;
    EXPECT_EQ(load(image)->palette->entries[255], 0x80202020u);
}

TEST_F(TextureLoad, TakesTheLevelsAndThePartAskedFor)
{
    texture_set_allow_32bit(true);
    const sTestImage image = mip_image(8, 8);
    EXPECT_EQ(load(image)->levels.size(), 4u);
    EXPECT_EQ(load(image, TEXLOAD_UNSHARED)->levels.size(), 1u);
    EXPECT_EQ(pixel(*load(image, PLAIN, 99), 0), 0xC00000u);

    const sRect part = {4, 2, 4, 4}, outside = {5, 0, 4, 4};
    const Ref<sSurface> cut = load(image, PLAIN, 1, 2, &part);
    EXPECT_EQ(cut->bounds(), (sRect{0, 0, 2, 2}));
    EXPECT_EQ(pixel(*cut, 1, 1), 0x403020u);
    EXPECT_EQ(pixel(*cut, 0, 0, 1), 0x801000u);
    EXPECT_EQ(load(image, PLAIN, 0, 1, &outside)->desc.width, 8);

    // The file has no rows for the last two levels.
    EXPECT_EQ(pixel(*load(mip_image(8, 2)), 1, 0, 2), 0x402000u);
}

TEST_F(TextureLoad, SharesByNameAndFlagsAndLeavesNothingBehind)
{
    mip_image(4, 4).write("pictures/t.ace");
    const auto share_and_let_go = [] {
        const TextureDirScope folder("Pictures");
        const Ref<sTexture> texture = texture_load_simple("T.ACE", TextureType::Rgb);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture_load("pictures\\", "t.ace", TextureType::Rgb), texture);
        EXPECT_NE(texture_load_simple("t.ace", TextureType::ColourKeyed), texture);
        EXPECT_NE(texture_load_simple("t.ace", TextureType::Rgb, TEXLOAD_DEFAULT | TEXLOAD_UNSHARED), texture);
        EXPECT_FALSE(texture_load_simple("t.ace", TextureType::Invalid));

        const Ref<sSurface> surface = texture_load_by_name("t.ace", TEXLOAD_DEFAULT);
        const sRect corner = {0, 0, 2, 2};
        EXPECT_EQ(texture_load_by_name("t.ace", TEXLOAD_DEFAULT), surface);
        EXPECT_NE(texture_load_surface({}, "t.ace", TEXLOAD_DEFAULT, 0, 1, &corner), surface);
    };
    share_and_let_go();  // the texture list's nodes are pooled, to be handed out again
    const size_t before = bytes_in_use();
    share_and_let_go();
    EXPECT_EQ(bytes_in_use(), before);
    EXPECT_FALSE(texture_load_simple("t.ace", TextureType::Rgb));
    EXPECT_EQ(engine_last_error, ERR_TEXTURE_NO_FILE);
}

TEST_F(TextureLoad, DetailChangesTexturesInPlaceAndBack)
{
    mip_image(8, 8).write("t.ace");
    const auto plain = texture_load_simple("t.ace", TextureType::Rgb);
    const auto keyed = texture_load_simple("t.ace", TextureType::ColourKeyed);
    ASSERT_TRUE(texture_set_detail(DETAIL_UNCHANGED, 2));
    EXPECT_EQ(plain->surface->desc.width, 2);
    EXPECT_EQ(pixel(*plain->surface, 0), 0x8000u);
    EXPECT_EQ(keyed->surface->desc.width, 8);

    ASSERT_TRUE(texture_set_detail(9, 0));
    EXPECT_EQ(plain->surface->levels.size(), 4u);
    EXPECT_EQ(keyed->surface->desc.width, 1);
    EXPECT_TRUE(keyed->surface->desc.flags & SURFACE_COLOUR_KEY);
}

TEST_F(TextureLoad, BlockCompressedChainsEndInRows)
{
    const Ref<sSurface> surface = load(dxt_chain_image());
    ASSERT_TRUE(surface);
    EXPECT_EQ(pixel(*surface, 3, 3), 0xF800u);
    EXPECT_EQ(pixel(*surface, 1, 1, 1), 0x07E0u);
    EXPECT_EQ(pixel(*surface, 0, 0, 2), 0x001Fu);
    EXPECT_EQ(pixel(*load(dxt_chain_image(), PLAIN, 2), 0), 0x001Fu);
}

TEST_F(TextureLoad, DecodesBlocksAsImageMagickDoes)
{
    constexpr size_t DDS_HEADER_SIZE = 128, FOURCC_AT = 84;
    texture_set_allow_32bit(true);
    // DXT2 and DXT4 are the blocks of DXT3 and DXT5, and their premultiplied colours are shown as they are stored.
    const std::pair<ImageCode, const char*> cases[] = {{ImageCode::Dxt1, "DXT1"},
                                                       {ImageCode::Dxt2, "DXT3"},
                                                       {ImageCode::Dxt3, "DXT3"},
                                                       {ImageCode::Dxt4, "DXT5"},
                                                       {ImageCode::Dxt5, "DXT5"}};
    for (const auto& [code, fourcc] : cases) {
        SCOPED_TRACE(static_cast<u32>(code));
        // It writes no DXT3, but any DXT5 block is one too.
        const bool with_alpha = code != ImageCode::Dxt1;
        run_command(fmt::format(
            "convert -seed 1 -size 16x8 plasma: {} -define dds:mipmaps=0 -define dds:compression={} t.dds",
            with_alpha ? "-alpha set -channel A -fx 'i*j/105' +channel" : "", with_alpha ? "dxt5" : "dxt1"));
        const std::string dds = read_user_file("t.dds").replace(FOURCC_AT, 4, fourcc);
        write_user_file("t.dds", dds);
        ASSERT_EQ(run_command("convert t.dds -depth 8 rgba:t.raw").exit_code, 0);
        const std::string expected = read_user_file("t.raw");

        const auto surface =
            load({code, 16, 8, {}, {raw_level({dds.begin() + DDS_HEADER_SIZE, dds.end()})}, IMAGE_RAW_LEVELS});
        ASSERT_TRUE(surface);
        for (i32 i = 0; i < 16 * 8; ++i) {
            const auto byte = [&](int channel) { return static_cast<u8>(expected.at(4 * i + channel)); };
            const Colour seen = pixel(*surface, i % 16, i / 16);
            ASSERT_TRUE(colour_near(seen, colour_pack(byte(0), byte(1), byte(2))));
            ASSERT_NEAR(colour_alpha(seen), byte(3), 1);
        }
    }
}

TEST_F(TextureLoad, RefusesDamagedFilesWithTheirCodes)
{
    using Damage = std::function<void(sTestImage&)>;
    const std::pair<Damage, ErrorCode> cases[] = {
        {[](sTestImage& i) { i.width = 0; }, ERR_TEXTURE_BAD_FILE},
        {[](sTestImage& i) { i.width = 8193; }, ERR_TEXTURE_BAD_FILE},
        {[](sTestImage& i) { i.planes.resize(6, 8); }, ERR_TEXTURE_BAD_FILE},
        {[](sTestImage& i) { i.planes[0] = 16; }, ERR_TEXTURE_BAD_FILE},
        {[](sTestImage& i) { i.chunks[0].pop_back(); }, ERR_TEXTURE_BAD_FILE},
        {[](sTestImage& i) { i.palette.resize(3 * 400); }, ERR_TEXTURE_BAD_FILE},
        {[](sTestImage& i) { i.palette.resize(3 * 5); }, ERR_TEXTURE_BAD_FORMAT},
        {[](sTestImage& i) { i.palette.clear(); }, ERR_TEXTURE_BAD_FORMAT},
        {[](sTestImage& i) { i.code = ImageCode::Indexed4; }, ERR_TEXTURE_BAD_FORMAT},
        {[](sTestImage& i) { i = two_pixel_image(ImageCode::Height); }, ERR_TEXTURE_BAD_FORMAT},
        {[](sTestImage& i) { (i = dxt_chain_image()).chunks[0] = raw_level(Bytes(9)); }, ERR_TEXTURE_BAD_FILE},
        {[](sTestImage& i) { (i = dxt_chain_image()).planes = {8}; }, ERR_TEXTURE_BAD_FILE},
    };
    const size_t before = bytes_in_use();
    for (const auto& c : cases) {
        sTestImage image = two_pixel_image(ImageCode::Indexed8);
        c.first(image);
        EXPECT_FALSE(load(image, TEXLOAD_TEXTURE)) << &c - cases;
        EXPECT_EQ(engine_last_error, c.second) << &c - cases;
    }
    ASSERT_TRUE(stream_write_file("t.ace", bytes_of(mip_image(2, 2).encode().replace(0, 1, "\2"))));
    EXPECT_FALSE(texture_load_by_name("t.ace", 0));
    EXPECT_EQ(engine_last_error, ERR_TEXTURE_BAD_FILE);
    EXPECT_EQ(bytes_in_use(), before);
}

TEST_F(TextureLoad, BlankTexturesFollowTheirTypeAndNeedADisplay)
{
    const auto blank = [](TextureType type, u32 flags = TEXLOAD_DEFAULT) {
        return texture_create_blank(type, flags, 0, {0, 0, 8, 8});
    };
    EXPECT_EQ(blank(TextureType::Argb)->surface->desc.format->id, PixelId::A4R4G4B4);
    EXPECT_TRUE(blank(TextureType::ColourKeyed)->surface->desc.flags & SURFACE_COLOUR_KEY);
    EXPECT_FALSE(blank(TextureType::BumpMap, TEXLOAD_NO_BUMP_DEFAULT));
    EXPECT_EQ(engine_last_error, ERR_TEXTURE_BAD_FORMAT);
    display_close();
    EXPECT_FALSE(blank(TextureType::Rgb));
    EXPECT_EQ(engine_last_error, ERR_TEXTURE_NO_DISPLAY);
}
