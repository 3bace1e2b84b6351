// Decals on the ground: a textured rectangle that follows the drawn triangles.
#include "SDK/Terrain/Deformation.h"

#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainFiles.h"

namespace {

std::array<Vec3, 4> world_corners(const sTerrainTransfer& transfer)
{
    const sGroundRect& own = transfer.rectangle;
    const auto placed = [&](float x, float z) { return Vec3{x, 0.0f, z} * transfer.placement; };
    return {placed(own.x0, own.z0), placed(own.x1, own.z0), placed(own.x1, own.z1), placed(own.x0, own.z1)};
}

void set_outline(sTerrainTransfer& transfer, const sGroundRect& given, const Mat34& placement)
{
    transfer.rectangle = {std::min(given.x0, given.x1), std::min(given.z0, given.z1), std::max(given.x0, given.x1),
                          std::max(given.z0, given.z1)};
    transfer.placement = placement;

    const std::array<Vec3, 4> corners = world_corners(transfer);
    sGroundRect& extent = transfer.extent = {corners[0].x, corners[0].z, corners[0].x, corners[0].z};
    for (const Vec3& corner : corners) {
        extent = {std::min(extent.x0, corner.x), std::min(extent.z0, corner.z), std::max(extent.x1, corner.x),
                  std::max(extent.z1, corner.z)};
    }
}

void transfer_attach(sTerrainTransfer& transfer, sTerrainTile& tile)
{
    if (std::find(transfer.tiles.begin(), transfer.tiles.end(), &tile) != transfer.tiles.end())
        return;
    transfer.terrain = &tile.terrain;
    transfer.tiles.push_back(&tile);
    tile.transfers.insert(tile.transfers.begin(), &transfer);
}

// The caller must hold a reference.
void transfer_lift(sTerrainTransfer& transfer)
{
    for (sTerrainTile* tile : transfer.tiles)
        std::erase(tile->transfers, Ref<sTerrainTransfer>(&transfer));
    transfer.tiles.clear();
    if (sTerrain* terrain = std::exchange(transfer.terrain, nullptr))
        std::erase_if(terrain->parked_transfers,
                      [&](const auto& parked) { return parked.transfer.get() == &transfer; });
}

}  // namespace

sTerrainTransfer* deformation_create(sTexture& texture, std::string_view shader_name)
{
    const ShaderHandle shader = shader_find(shader_name);
    if (shader == NO_SHADER)
        return fail(ERR_TERRAIN_SHADER);
    Ref<sTerrainTransfer> deformation = make_ref<sTerrainTransfer>();
    if (!deformation)
        return nullptr;

    deformation->shader.shader = shader;
    deformation->shader.name = shader_name;
    deformation->shader.texslots = {{{}, TextureAddress::Clamp, &texture}};
    shader_ref_build(deformation->shader);
    return deformation.detach();
}

void deformation_place(sTerrainTransfer& deformation, sTerrain& terrain, const sGroundRect& rectangle,
                       const Mat34& placement)
{
    transfer_lift(deformation);
    set_outline(deformation, rectangle, placement);
    for (const Vec3& corner : world_corners(deformation)) {
        if (sTerrainTile* tile = terrain_tile_at(terrain, corner.x, corner.z))
            transfer_attach(deformation, *tile);
    }
}

void deformation_release(sTerrainTransfer* deformation)
{
    if (deformation)
        transfer_lift(*deformation);
    vtbl_release(deformation);
}

bool transfer_read(sTerrainTile& tile, sTokenFile& file)
{
    const Ref<sTerrainTransfer> transfer = make_ref<sTerrainTransfer>();
    const auto read_shader = [&] { return shader_ref_read(transfer->shader, file, data_paths.terrain_textures); };
    sGroundRect rectangle;
    if (!transfer || !read_block(file, TK_terrain_shader, read_shader)
        || !read_values(file, rectangle.x0, rectangle.z0, rectangle.x1, rectangle.z1))
        return false;

    transfer->from_file = true;
    set_outline(*transfer, rectangle, MAT34_IDENTITY);
    transfer_attach(*transfer, tile);
    return true;
}

void terrain_tile_park_transfers(sTerrainTile& tile)
{
    // The oldest first, so that they return in their order.
    for (; !tile.transfers.empty(); tile.transfers.pop_back()) {
        const Ref<sTerrainTransfer>& transfer = tile.transfers.back();
        std::erase(transfer->tiles, &tile);
        if (!transfer->from_file)
            tile.terrain.parked_transfers.push_back({transfer, {tile.x, tile.z}});
    }
}

void terrain_tile_restore_transfers(sTerrainTile& tile)
{
    const auto belongs = [&](const sParkedTransfer& parked) { return parked.tile_corner == Vec2{tile.x, tile.z}; };
    for (const sParkedTransfer& parked : tile.terrain.parked_transfers) {
        if (belongs(parked))
            transfer_attach(*parked.transfer, tile);
    }
    std::erase_if(tile.terrain.parked_transfers, belongs);
}
