// An open image file, checked, and the filling of a surface from it.
#include "SDK/Render/Textures/ImageSource.h"

#include "SDK/GEN/Base/ScopeGuard.h"
#include "SDK/Render/Textures/Dxt.h"
#include "SDK/Render/Textures/RowConverter.h"
#include "SDK/Render/Textures/TextureLoad.h"

namespace {

constexpr u32 ALTERNATIVE_LEVELS = 2;  // those smaller than a block
constexpr u8 HALF_ALPHA = 0x80;

Planes planes;

bool is_raw(const sImageSource& source)
{
    return source.file.header.flags & IMAGE_RAW_LEVELS;
}

// A block-compressed file need not say what it decodes to unless it has rows of that code.
ImageCode code_of_rows(const sImageHeader& header, u32 load_flags)
{
    if (load_flags & TEXLOAD_ALTERNATIVE_CODE)
        return header.alternative_code;
    if (!image_code_is_dxt(header.code))
        return header.code;
    if (image_code_is_rgb(header.alternative_code))
        return header.alternative_code;
    return header.code == ImageCode::Dxt1 ? ImageCode::MaskedRgb : ImageCode::Rgba;
}

// The level of a raw file from which on it holds rows, one after another with no further offsets.
u32 first_planar_level(const sImageSource& source, u32 first_level)
{
    const sImageHeader& header = source.file.header;
    const u32 count = header.level_count();
    if (source.load_flags & TEXLOAD_ALTERNATIVE_CODE)
        return first_level;
    if (image_code_is_dxt(header.code) && header.has_alternative_levels && (header.flags & IMAGE_HAS_MIPS))
        return count - std::min(count, ALTERNATIVE_LEVELS);
    return count;
}

bool check(const sImageSource& source)
{
    const sImageHeader& header = source.file.header;
    if (!image_code_is_rgb(source.code) && !image_code_is_indexed(source.code) && source.code != ImageCode::Height)
        return fail(ERR_TEXTURE_BAD_FORMAT);
    const bool has_blocks = image_code_is_dxt(header.code) && !(source.load_flags & TEXLOAD_ALTERNATIVE_CODE);
    const bool has_rows = !has_blocks || first_planar_level(source, 0) < header.level_count();
    if ((has_blocks && !is_raw(source)) || (has_rows && !image_planes_match(source.file, source.code)))
        return fail(ERR_TEXTURE_BAD_FILE);
    // Before a surface is made for it: no kind of level is smaller than this.
    if (is_raw(source) && u64{header.width} * header.height / 2 > source.stream->length())
        return fail(ERR_TEXTURE_BAD_FILE);
    return true;
}

bool read_palette(const sImageSource& source, sSurface& surface, sRowConverter& converter)
{
    if (source.file.palettes.empty())
        return fail(ERR_TEXTURE_BAD_FORMAT);
    const sImagePalette& palette = source.file.palettes.front();
    const u32 count = palette.entry_count;
    const bool has_alpha = palette.kind == ImagePaletteKind::Rgba;
    if ((count != 2 && count != 4 && count != 16 && count != PALETTE_MAX_ENTRIES)
        || (!has_alpha && palette.kind != ImagePaletteKind::Rgb) || palette.entry_size != (has_alpha ? 4 : 3))
        return fail(ERR_TEXTURE_BAD_FORMAT);

    for (u32 index = 0; index < count; ++index) {
        const u8* entry = &palette.data[index * palette.entry_size];
        converter.palette[index] = colour_pack(entry[0], entry[1], entry[2], has_alpha ? entry[3] : 0xFF);
    }
    if (!has_alpha && (surface.desc.flags & SURFACE_COLOUR_KEY))
        converter.palette[0] &= COLOUR_RGB_MASK;
    if (converter.format->kind != PixelKind::Paletted)
        return true;
    const Ref<sPalette> colours = palette_create(std::span(converter.palette).first(count));
    surface_set_palette(surface, colours.get());
    return static_cast<bool>(colours);
}

// One level on its way from the file to the surface.
struct sLevelFill {
    sImageSource& source;
    const sRowConverter& converter;
    u32 level;  // of the file
    i32 x, y;   // where the surface's corner lies in it
    sSurfaceLock lock;

    u32 file_width() const { return source.file.header.width >> level; }
    i32 file_rows() const { return static_cast<i32>(source.file.header.height >> level); }

    void convert(i32 row) const { pixconv_row(converter, planes, lock.row(row), x, x + lock.width); }
};

bool read_planes(sImageSource& source, u32 level, u32 first_plane)
{
    for (u32 plane = first_plane; plane < source.file.plane_bits.size(); ++plane) {
        // A mask's row may end before its last pixels.
        if (source.file.plane_bits[plane] == 1)
            planes[plane][(source.file.header.width >> level) / 8] = 0xFF;
        if (image_read_plane_row(*source.stream, source.file, level, plane, planes[plane]) != ImageStatus::Ok)
            return false;
    }
    return true;
}

bool fill_from_rows(const sLevelFill& fill)
{
    for (i32 row = 0; row < fill.lock.height; ++row) {
        if (image_read_row(*fill.source.stream, fill.source.file, fill.level, fill.y + row, planes[0])
                != ImageStatus::Ok
            || !read_planes(fill.source, fill.level, 1))
            return false;
        fill.convert(row);
    }
    return true;
}

bool fill_from_unindexed_rows(const sLevelFill& fill, u32 first_planar)
{
    const sImageFile& file = fill.source.file;
    if (image_seek(*fill.source.stream, file.offsets[first_planar].front()) != ImageStatus::Ok)
        return false;
    for (u32 level = first_planar; level <= fill.level; ++level) {
        for (i32 row = 0; row < static_cast<i32>(file.header.height >> level); ++row) {
            if (!read_planes(fill.source, level, 0))
                return false;
            if (level == fill.level && row >= fill.y && row < fill.y + fill.lock.height)
                fill.convert(row - fill.y);
        }
    }
    return true;
}

void put_in_planes(size_t x, Colour colour)
{
    planes[PLANE_RED][x] = colour_red(colour);
    planes[PLANE_GREEN][x] = colour_green(colour);
    planes[PLANE_BLUE][x] = colour_blue(colour);
    planes[PLANE_ALPHA][x] = colour_alpha(colour);
    const u8 bit = static_cast<u8>(0x80 >> x % 8);
    u8& mask = planes[PLANE_MASK][x / 8];
    mask = colour_alpha(colour) >= HALF_ALPHA ? mask | bit : mask & ~bit;
}

bool fill_from_blocks(const sLevelFill& fill)
{
    const ImageCode code = fill.source.file.header.code;
    std::vector<u8> blocks(dxt_level_size(code, fill.file_width(), fill.file_rows()));
    if (image_read_level_block(*fill.source.stream, fill.source.file, fill.level, blocks) != ImageStatus::Ok)
        return false;
    const size_t across = dxt_blocks_across(fill.file_width());
    for (i32 row = 0; row < fill.lock.height; ++row) {
        const u32 y = fill.y + row;
        for (size_t block = 0; block < across; ++block) {
            size_t x = block * DXT_BLOCK_SIDE;
            const u8* bytes = &blocks[(y / DXT_BLOCK_SIDE * across + block) * dxt_block_size(code)];
            for (const Colour colour : dxt_decode_row(code, bytes, y % DXT_BLOCK_SIDE))
                put_in_planes(x++, colour);
        }
        fill.convert(row);
    }
    return true;
}

bool fill_as_stored(const sLevelFill& fill)
{
    const std::span pixels(fill.lock.pixels, static_cast<size_t>(fill.lock.pitch) * fill.lock.height);
    return image_read_level_block(*fill.source.stream, fill.source.file, fill.level, pixels) == ImageStatus::Ok;
}

// The last levels of a wide image have no rows in the file.
void fill_from_level_above(const sLevelFill& fill, const sSurfaceLevel& above)
{
    const u32 bits = fill.converter.format->bits;
    for (i32 x = 0; x < fill.lock.width; ++x)
        pixel_write(fill.lock.pixels, x, bits, pixel_read(above.pixels.data(), std::min(2 * x, above.width - 1), bits));
}

bool fill_level(const sLevelFill& fill, u32 first_planar)
{
    if (is_raw(fill.source) && fill.level < first_planar)
        return image_code_is_dxt(fill.source.file.header.code) ? fill_from_blocks(fill) : fill_as_stored(fill);
    if (!(is_raw(fill.source) ? fill_from_unindexed_rows(fill, first_planar) : fill_from_rows(fill)))
        return false;
    for (i32 row = 0; row < fill.lock.height && fill.converter.format->kind == PixelKind::Bump; ++row) {
        const u8* next = row + 1 < fill.lock.height ? fill.lock.row(row + 1) : nullptr;
        pixconv_finish_bump_row(fill.lock.row(row), next, fill.lock.width);
    }
    return true;
}

// Where a stretch that lies inside the image at level 0 begins at another level, so that it still does.
i32 corner_at_level(i32 corner, i32 length, u32 image_length, u32 level)
{
    return std::max(0, std::min(corner >> level, static_cast<i32>(image_length >> level) - length));
}

}  // namespace

std::optional<sImageSource> image_source_open(std::string_view path, u32 load_flags)
{
    sImageSource source = {stream_open(path, STREAM_READ_DATA), {}, load_flags};
    if (!source.stream)
        return fail(ERR_TEXTURE_NO_FILE);
    if (image_read_description(*source.stream, source.file) != ImageStatus::Ok)
        return fail_file(ERR_TEXTURE_BAD_FILE, path);
    source.code = code_of_rows(source.file.header, load_flags);
    if (!check(source))
        return fail_file(engine_last_error, path);
    return source;
}

bool image_source_holds(const sImageSource& source, const sRect& part)
{
    return !part.empty() && rect_intersect(part, source.bounds()) == part;
}

bool image_source_fill(sImageSource& source, sSurface& surface, const sRect& part, i32 first_level)
{
    const sImageHeader& header = source.file.header;
    const auto level_count = static_cast<i32>(surface.levels.size());
    if (!image_source_holds(source, part) || first_level + level_count > static_cast<i32>(header.level_count()))
        return fail(ERR_BAD_ARGUMENT);
    auto converter = pixconv_choose(source.code, *surface.desc.format, source.load_flags);
    if (!converter || (image_code_is_indexed(source.code) && !read_palette(source, surface, *converter)))
        return false;

    const u32 first_planar = first_planar_level(source, first_level);
    for (i32 index = 0; index < level_count; ++index) {
        std::optional<sSurfaceLock> lock = surface_lock(surface, index);
        if (!lock)
            return fail(ERR_TEXTURE_NO_LOCK);
        const ScopeGuard unlock([&] { surface_unlock(surface, *lock); });
        const u32 level = first_level + index;
        const sLevelFill fill = {source,
                                 *converter,
                                 level,
                                 corner_at_level(part.x, lock->width, header.width, level),
                                 corner_at_level(part.y, lock->height, header.height, level),
                                 *lock};
        if (fill.file_rows() == 0 && index > 0 && (!is_raw(source) || level >= first_planar))
            fill_from_level_above(fill, surface.levels[index - 1]);
        else if (!fill_level(fill, first_planar))
            return fail(ERR_TEXTURE_BAD_FILE);
    }
    return true;
}
