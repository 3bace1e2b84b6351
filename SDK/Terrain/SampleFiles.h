// The files that hold a tile's samples. Each has one row and one column fewer than its buffer: the last are repeated.
#pragma once

#include "SDK/Terrain/Tile.h"

// Each reads a file name, and gives the tile the buffer of that name. A new one is left for `sample_buffers_fill`;
// only colours are read at once.
bool sample_buffer_read_flags(sTerrainTile& tile, sTokenFile& file);
bool sample_buffer_read_heights(sTerrainTile& tile, sTokenFile& file);
bool sample_buffer_read_errors(sTerrainTile& tile, sTokenFile& file);
bool sample_buffer_read_normals(sTerrainTile& tile, sTokenFile& file);
bool sample_buffer_read_colours(sTerrainTile& tile, sTokenFile& file);
bool sample_buffer_read_dark(sTerrainTile& tile, sTokenFile& file);

// Reads those of the tile's buffers that have a name and no content yet. For any thread.
bool sample_buffers_fill(sTerrainTile& tile);

// From the buffer's file, or white when it has none.
bool colour_buffer_fill(sSampleBuffer<Colour>& buffer);

// A name, which is joined to the buffer folder.
bool read_buffer_path(sTokenFile& file, std::string& path);
// Fails when the file is shorter.
bool read_buffer_file(std::string_view path, std::span<std::byte> bytes);
