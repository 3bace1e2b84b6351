// An index file describes an area's quadtree, one byte for each node that is split.
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Terrain/TerrainFiles.h"

namespace {

constexpr char INDEX_FILE_TYPE = 'd';
constexpr char INDEX_FILE_VERSION = '1';

// For the north-west child; each further child has the next lower bit.
constexpr u8 CHILD_IS_SPLIT = 0x80;
constexpr u8 CHILD_HAS_TILE = 0x08;

bool parse_children(sTerrainNode& node, int side, ByteReader& bytes)
{
    const u8 children = bytes.read<u8>();
    if (!bytes.ok() || side / 2 < 1)
        return fail(ERR_TERRAIN_SAMPLES);

    for (const Quadrant quadrant : QUADRANTS) {
        terrain_node_destroy(std::exchange(node.child[quadrant], nullptr));
        const bool split = (children & CHILD_IS_SPLIT >> quadrant) != 0;
        if (!split && (children & CHILD_HAS_TILE >> quadrant) == 0)
            continue;
        sTerrainNode* child = node.child[quadrant] = terrain_node_create(&node, node.depth + 1);
        if (!child || (split && !parse_children(*child, side / 2, bytes)))
            return false;
        child->has_tile = !split;
    }
    return true;
}

bool read_quadtree(sTerrainArea& area, sTokenFile& file)
{
    u32 length;
    HeapArray<std::byte> description;
    if (!read_count(file, length) || !description.resize(length) || !file.read_bindata(description))
        return false;
    ByteReader bytes(description);
    return parse_children(*area.root, round_to_int(area.square.side), bytes);
}

}  // namespace

bool terrain_read_index(sTerrainArea& area, std::string_view name)
{
    area.name = name;
    const std::string path = data_paths.terrain_index + area.name;
    const TokenFilePtr file = stoken_open(path, SFT_READ, INDEX_FILE_TYPE, INDEX_FILE_VERSION);
    if (!file)
        return false;
    const auto read_description = [&](TokenId id) { return id != TK_terrain_desc_tiles || read_quadtree(area, *file); };
    return read_blocks(*file, [&](TokenId id) { return id != TK_terrain_desc || read_blocks(*file, read_description); })
           || fail_file(engine_last_error, path);
}
