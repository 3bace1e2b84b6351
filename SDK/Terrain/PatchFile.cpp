// The patch sets of a tile file.
#include "SDK/Render/Display/Camera.h"
#include "SDK/Terrain/SampleFiles.h"
#include "SDK/Terrain/TerrainFiles.h"

namespace {

constexpr char VERSION_WITHOUT_BOXES = '5';

void patch_init(sPatch& patch, const sPatchSet& set, int index)
{
    patch.corner = {index % set.patches_per_side * set.patch_cells, index / set.patches_per_side * set.patch_cells};
    patch.clip_flags = VIEW_OUTSIDE;
    patch.error_factor = 1.0f;
}

bool read_bounds(sPatch& patch, sTokenFile& file)
{
    if (!read_values(file, patch.centre, patch.radius))
        return false;
    patch.half_height = patch.half_width = patch.radius;
    return stoken_get_header(file).file_type_ver == VERSION_WITHOUT_BOXES
           || read_values(file, patch.half_height, patch.half_width);
}

bool read_mapping(sPatchMapping& mapping, sTokenFile& file)
{
    return read_values(file, mapping.origin, mapping.per_column.x, mapping.per_row.x, mapping.per_column.y,
                       mapping.per_row.y);
}

bool patch_read(sPatch& patch, const sTerrainTile& tile, sTokenFile& file, bool has_flag_buffer)
{
    u32 flags;
    if (!read_value(file, flags))
        return false;
    if (!has_flag_buffer)
        patch.flags = flags & ~PATCH_RUN_TIME_FLAGS;
    return read_bounds(patch, file) && read_value(file, patch.shader) && patch.shader < tile.shaders.size()
           && read_mapping(patch.mapping, file) && read_optional(file, patch.error_factor);
}

bool read_npatches(sPatchSet& set, sTokenFile& file)
{
    u32 per_side;
    if (!set.patches.empty() || !read_value(file, per_side) || !std::has_single_bit(per_side))
        return false;
    const u32 cells = static_cast<u32>(set.tile->nsamples) / per_side;
    if (cells < MIN_PATCH_CELLS || cells > MAX_PATCH_CELLS || !set.patches.resize(per_side * per_side))
        return false;

    set.patches_per_side = static_cast<int>(per_side);
    set.patch_cells = static_cast<int>(cells);
    set.patch_cells_log2 = std::countr_zero(cells);
    int index = 0;
    for (sPatch& patch : set.patches)
        patch_init(patch, set, index++);
    return true;
}

bool read_flag_buffer(sPatchSet& set, sTokenFile& file)
{
    terrain_report("Terrain loading patch-set flag buffer...");
    std::string path;
    std::vector<std::byte> flags(set.patches.size());
    if (flags.empty() || !read_buffer_path(file, path) || !read_buffer_file(path, flags))
        return false;
    for (size_t index = 0; index < flags.size(); ++index)
        set.patches[index].flags = std::to_integer<u32>(flags[index]) & ~PATCH_RUN_TIME_FLAGS;
    return true;
}

bool read_patch_list(sPatchSet& set, sTokenFile& file, bool has_flag_buffer)
{
    size_t count = 0;
    const auto read_patch = [&] { return patch_read(set.patches[count++], *set.tile, file, has_flag_buffer); };
    return !set.patches.empty() && read_at_most(file, TK_terrain_patchset_patch, set.patches.size(), read_patch)
           && count == set.patches.size();
}

}  // namespace

bool patchset_read(sPatchSet& set, sTokenFile& file)
{
    bool has_flag_buffer = false;
    bool complete = false;
    const bool read = read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_terrain_patchset_distance: return read_value(file, set.distance);
        case TK_terrain_patchset_npatches: return read_npatches(set, file);
        case TK_terrain_patchset_fbuffer: return has_flag_buffer = read_flag_buffer(set, file);
        case TK_terrain_patchset_patches: return complete = read_patch_list(set, file, has_flag_buffer);
        default: return true;
        }
    });
    return read && complete;
}
