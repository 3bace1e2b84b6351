// The readers of the terrain's token files (docs/formats/terrain.md).
#pragma once

#include "SDK/Terrain/Errors.h"
#include "SDK/Terrain/Tile.h"
#include "Shared/Token/Blocks.h"

// Builds the area's quadtree.
bool terrain_read_index(sTerrainArea& area, std::string_view name);

// Everything that the tile's own file says. Of its sample buffers only the colours are filled.
bool terrain_load_tile(sTerrainTile& tile, std::string_view name);

// The inside of a "terrain_patchset" block.
bool patchset_read(sPatchSet& set, sTokenFile& file);

// Tells `terrain_progress_hook`, except on a thread that has set `terrain_reports_muted`.
void terrain_report(std::string_view text);
inline thread_local bool terrain_reports_muted = false;

// Calls read() inside each of the first `most` blocks of that keyword, and skips all others.
template <class Read>
bool read_at_most(sTokenFile& file, TokenId item, size_t most, Read&& read)
{
    size_t count = 0;
    return read_blocks(file, [&](TokenId id) { return id != item || count++ >= most || read(); });
}

// The same, after a count that says how many.
template <class Read>
bool read_up_to_count(sTokenFile& file, TokenId item, Read&& read)
{
    u32 count;
    return read_value(file, count) && read_at_most(file, item, count, read);
}
