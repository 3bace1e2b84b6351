// A tile file: samples, shaders, patches, then decals and shapes. Each needs the one before it.
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Terrain/Deformation.h"
#include "SDK/Terrain/SampleFiles.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainFiles.h"
#include "SDK/Terrain/TerrainShape.h"

namespace {

constexpr char TILE_FILE_TYPE = 't';
constexpr std::string_view TILE_FILE_VERSIONS = "56";
constexpr int QUARTER_TURN = 90;  // degrees

bool read_finite(sTokenFile& file, float& value)
{
    return read_value(file, value) && std::isfinite(value);
}

bool read_nsamples(sTerrainTile& tile, sTokenFile& file)
{
    u32 cells;
    if (tile.nsamples != 0 || !read_value(file, cells) || !std::has_single_bit(cells) || cells > MAX_TILE_CELLS)
        return false;
    tile.nsamples = static_cast<int>(cells);
    tile.nsamples_log2 = std::countr_zero(cells);
    return tile.sample_bits.resize((tile.buffer_side() * tile.buffer_side() + 7) / 8);
}

bool read_rotation(sTerrainTile& tile, sTokenFile& file)
{
    float angle;
    if (!read_value(file, angle))
        return false;
    const int whole = round_to_int(angle);
    const bool square = whole > 0 && whole < 4 * QUARTER_TURN && whole % QUARTER_TURN == 0;
    tile.rotation = square ? whole / QUARTER_TURN : 0;
    return true;
}

bool read_sample_size(sTerrainTile& tile, sTokenFile& file)
{
    if (tile.nsamples == 0 || !read_finite(file, tile.sample_size) || tile.sample_size <= 0.0f)
        return false;
    tile.side = static_cast<float>(tile.nsamples) * tile.sample_size;
    if (tile.terrain.size == 0.0f) {
        tile.terrain.size = tile.side;
        tile.x = tile.terrain.square().x;
        tile.z = tile.terrain.square().z;
    }
    return true;
}

bool read_samples(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading samples...");
    const bool read = read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_terrain_nsamples: return read_nsamples(tile, file);
        case TK_terrain_sample_rotation: return read_rotation(tile, file);
        case TK_terrain_sample_floor: return read_finite(file, tile.sample_floor);
        case TK_terrain_sample_scale: return read_finite(file, tile.sample_scale);
        case TK_terrain_sample_size: return read_sample_size(tile, file);
        case TK_terrain_sample_fbuffer: return sample_buffer_read_flags(tile, file);
        case TK_terrain_sample_ybuffer: return sample_buffer_read_heights(tile, file);
        case TK_terrain_sample_ebuffer: return sample_buffer_read_errors(tile, file);
        case TK_terrain_sample_nbuffer: return sample_buffer_read_normals(tile, file);
        case TK_terrain_sample_cbuffer: return sample_buffer_read_colours(tile, file);
        case TK_terrain_sample_dbuffer: return sample_buffer_read_dark(tile, file);
        default: return true;
        }
    });
    return read && tile.heights && tile.sample_size > 0.0f;
}

bool read_shaders(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading shaders...");
    const auto read_shader = [&] {
        return shader_ref_read(tile.shaders.emplace_back(), file, data_paths.terrain_textures);
    };
    return tile.heights && (read_up_to_count(file, TK_terrain_shader, read_shader) || terrain_fail(ERR_TERRAIN_SHADER));
}

bool read_patchset(sTerrainTile& tile, sTokenFile& file)
{
    sPatchSet set;
    set.tile = &tile;
    if (!patchset_read(set, file) || (!tile.patchsets.empty() && set.patch_cells < tile.patchsets.back().patch_cells))
        return false;
    tile.patchsets.push_back(std::move(set));
    return true;
}

bool read_patches(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading patches...");
    if (tile.shaders.empty())
        return false;
    const bool read = read_blocks(file, [&](TokenId id) {
        return id != TK_terrain_patchsets
               || read_up_to_count(file, TK_terrain_patchset, [&] { return read_patchset(tile, file); });
    });
    return (read && !tile.patchsets.empty()) || terrain_fail(ERR_TERRAIN_PATCH_SET);
}

bool read_transfers(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading transfers...");
    return !tile.patchsets.empty()
           && (read_up_to_count(file, TK_terrain_transfer, [&] { return transfer_read(tile, file); })
               || terrain_fail(ERR_TERRAIN_TRANSFER));
}

bool read_shapes(sTerrainTile& tile, sTokenFile& file)
{
    terrain_report("Terrain loading shapes...");
    return !tile.patchsets.empty() && read_up_to_count(file, TK_terrain_shape, [&] {
        return terrain_shape_read(tile.shapes.emplace_back(), tile, file);
    });
}

bool read_terrain(sTerrainTile& tile, sTokenFile& file)
{
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_terrain_errthreshold_scale: return read_value(file, tile.error_scale);
        case TK_terrain_alwaysselect_maxdist: return read_value(file, tile.always_select_distance);
        case TK_terrain_samples: return read_samples(tile, file);
        case TK_terrain_shaders: return read_shaders(tile, file);
        case TK_terrain_patches: return read_patches(tile, file);
        case TK_terrain_transfers: return read_transfers(tile, file);
        case TK_terrain_shapes: return read_shapes(tile, file);
        default: return true;
        }
    });
}

}  // namespace

void terrain_report(std::string_view text)
{
    if (!terrain_reports_muted && terrain_progress_hook)
        terrain_progress_hook(text);
}

bool terrain_load_tile(sTerrainTile& tile, std::string_view name)
{
    terrain_report("Terrain loading tile...");
    const std::string path = data_paths.terrain_tiles + std::string(name);
    const TokenFilePtr file = stoken_open(path, SFT_READ, TILE_FILE_TYPE);
    if (!file)
        return fail_file(engine_last_error, path);
    if (TILE_FILE_VERSIONS.find(stoken_get_header(*file).file_type_ver) == std::string_view::npos)
        return fail_file(TOKEN_ERR_HEADER, path);

    engine_last_error = 0;  // so that an earlier failure is not taken for this file's
    const bool read = read_blocks(*file, [&](TokenId id) { return id != TK_terrain || read_terrain(tile, *file); });
    if (read && !tile.patchsets.empty())
        return true;
    note_failed_file(path);  // unless a buffer that it names failed first
    return terrain_fail(ERR_TERRAIN_SAMPLES);
}
