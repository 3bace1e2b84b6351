// The files that hold a tile's samples.
#include "SDK/Terrain/SampleFiles.h"

#include "Platform/Files.h"
#include "Platform/Text.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Textures/ImageFile.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainFiles.h"

namespace {

template <class T>
sSampleBuffer<T>* find_named(const SamplePool<T>& pool, const sTerrainTile& tile, std::string_view path)
{
    sSampleBuffer<T>* unlit = nullptr;
    for (const auto& buffer : pool) {
        if (buffer->side != tile.buffer_side() || !equal_nocase(buffer->name, path))
            continue;
        if (buffer->lit_for == Vec2{tile.x, tile.z})
            return buffer.get();
        if (!buffer->lit_for)
            unlit = buffer.get();
    }
    return unlit;
}

template <class T>
bool claim_named(sTerrainTile& tile, SamplePool<T>& pool, sSamples<T>& samples, sTokenFile& file, ErrorCode error)
{
    std::string path;
    if (tile.nsamples == 0)
        return false;
    if (!read_buffer_path(file, path))
        return fail(error);

    samples_release(tile.terrain.pools, pool, samples);
    sSampleBuffer<T>* known = find_named(pool, tile, path);
    samples = known ? samples_share(*known) : samples_create(pool, tile.buffer_side());
    if (samples && !known)
        samples.buffer->name = path;
    return static_cast<bool>(samples);
}

// `value(index)` is an entry of the file.
template <class T, class Value>
void fill_expanded(sSampleBuffer<T>& buffer, Value value)
{
    const size_t file_side = buffer.side - 1;
    T* entry = buffer.data.data();
    for (size_t row = 0; row <= file_side; ++row) {
        for (size_t column = 0; column <= file_side; ++column)
            *entry++ = value(std::min(row, file_side - 1) * file_side + std::min(column, file_side - 1));
    }
    buffer.filled = true;
}

template <class Stored, class T>
bool fill_from_file(const sSamples<T>& samples, ErrorCode error)
{
    if (!samples || samples.buffer->filled || samples.buffer->name.empty())
        return true;
    const size_t file_side = samples.buffer->side - 1;
    std::vector<std::byte> bytes(file_side * file_side * sizeof(Stored));
    if (!read_buffer_file(samples.buffer->name, bytes))
        return fail(error);
    fill_expanded(*samples.buffer, [&](size_t index) { return load_number<Stored>(&bytes[index * sizeof(Stored)]); });
    return true;
}

enum ColourPlane : u32 { RED_PLANE, GREEN_PLANE, BLUE_PLANE, MASK_PLANE, ALPHA_PLANE, COLOUR_PLANES };

bool read_colour_row(sStream& stream, const sImageFile& image, u32 row, std::span<Colour> colours)
{
    std::array<std::array<u8, MAX_TILE_CELLS>, COLOUR_PLANES> planes;
    planes[ALPHA_PLANE].fill(UINT8_MAX);
    ImageStatus status = image_read_row(stream, image, 0, row, planes[RED_PLANE]);
    for (u32 plane = GREEN_PLANE; status == ImageStatus::Ok && plane < image.header.plane_count; ++plane)
        status = image_read_plane_row(stream, image, 0, plane, planes[plane]);
    if (status != ImageStatus::Ok)
        return false;
    for (size_t x = 0; x < colours.size(); ++x)
        colours[x] =
            colour_pack(planes[RED_PLANE][x], planes[GREEN_PLANE][x], planes[BLUE_PLANE][x], planes[ALPHA_PLANE][x]);
    return true;
}

bool colour_file_read(std::string_view path, size_t side, std::span<Colour> colours)
{
    const Ref<sStream> stream = stream_open(path, STREAM_READ_DATA);
    sImageFile image;
    if (!stream || image_read_description(*stream, image) != ImageStatus::Ok)
        return false;
    const sImageHeader& header = image.header;
    if ((header.code != ImageCode::Rgb && header.code != ImageCode::Rgba) || !image_planes_match(image, header.code)
        || (header.flags & IMAGE_RAW_LEVELS) != 0 || header.width != side || header.height != side)
        return false;
    for (u32 row = 0; row < side; ++row) {
        if (!read_colour_row(*stream, image, row, colours.subspan(row * side, side)))
            return false;
    }
    return true;
}

}  // namespace

bool read_buffer_path(sTokenFile& file, std::string& path)
{
    std::string name;
    if (!read_value(file, name) || name.empty())
        return false;
    path = data_paths.terrain_buffers + name;
    return true;
}

bool read_buffer_file(std::string_view path, std::span<std::byte> bytes)
{
    const std::unique_ptr<File> file = files_open(path, FileMode::Read);
    return (file && file->read(bytes) == bytes.size()) || fail_file(ERR_NO_RESULT, path);
}

bool sample_buffer_read_flags(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading flag buffer...");
    return claim_named(tile, tile.terrain.pools.flags, tile.flags, file, ERR_TERRAIN_FLAG_BUFFER);
}

bool sample_buffer_read_heights(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading height-field...");
    return claim_named(tile, tile.terrain.pools.heights, tile.heights, file, ERR_TERRAIN_HEIGHT_BUFFER);
}

bool sample_buffer_read_errors(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading error buffer...");
    return claim_named(tile, tile.terrain.pools.errors, tile.errors, file, ERR_TERRAIN_ERROR_BUFFER);
}

bool sample_buffer_read_normals(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading vertex normals...");
    return claim_named(tile, tile.terrain.pools.normals, tile.normals, file, ERR_TERRAIN_NORMAL_BUFFER);
}

bool sample_buffer_read_colours(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading vertex colours...");
    if (!claim_named(tile, tile.terrain.pools.colours, tile.colours, file, ERR_TERRAIN_COLOUR_BUFFER))
        return false;
    tile.current_colours = tile.colours.data;
    return tile.colours.buffer->filled || colour_buffer_fill(*tile.colours.buffer);
}

bool sample_buffer_read_dark(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading dark buffer...");
    return claim_named(tile, tile.terrain.pools.dark, tile.dark, file, ERR_TERRAIN_COLOUR_BUFFER);
}

bool sample_buffers_fill(sTerrainTile& tile)
{
    return fill_from_file<u8>(tile.flags, ERR_TERRAIN_FLAG_BUFFER)
           && fill_from_file<u8>(tile.heights, ERR_TERRAIN_HEIGHT_BUFFER)
           && fill_from_file<float>(tile.errors, ERR_TERRAIN_ERROR_BUFFER)
           && fill_from_file<u8>(tile.normals, ERR_TERRAIN_NORMAL_BUFFER)
           && fill_from_file<u8>(tile.dark, ERR_TERRAIN_COLOUR_BUFFER);
}

bool colour_buffer_fill(sSampleBuffer<Colour>& buffer)
{
    const size_t file_side = buffer.side - 1;
    std::vector<Colour> colours(file_side * file_side, COLOUR_WHITE);
    if (!buffer.name.empty() && !colour_file_read(buffer.name, file_side, colours))
        return fail_file(ERR_TERRAIN_COLOUR_BUFFER, buffer.name);
    fill_expanded(buffer, [&](size_t index) { return colours[index]; });
    return true;
}
