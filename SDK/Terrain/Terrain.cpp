// The ground: a square height field centred on the world's origin, in tiles that come and go with the camera.
#include "SDK/Terrain/Terrain.h"

#include "SDK/Render/Display/Display.h"
#include "SDK/Terrain/Deformation.h"
#include "SDK/Terrain/PatchCache.h"
#include "SDK/Terrain/TileLoad.h"

sTerrain::sTerrain(float side)
    : size(side), wide_vertices(display_get_info().simultaneous_textures > 1), caches(std::make_unique<sPatchCaches>())
{
}

sTerrain::~sTerrain()
{
    loader.reset();
    for (sTerrainArea* area : areas)
        terrain_area_destroy(area);
    for (const sParkedTransfer& parked : parked_transfers)
        parked.transfer->terrain = nullptr;
}

sTerrain* terrain_create(float size)
{
    return mem_new<sTerrain>(size);
}

void terrain_destroy(sTerrain* terrain)
{
    mem_delete(terrain);
}

void terrain_attach_object(sTerrain& terrain, sLight& light)
{
    const std::vector<Ref<sLight>>& attached = terrain.objects.add;
    if (std::find(attached.begin(), attached.end(), Ref<sLight>(&light)) == attached.end())
        light_lists_attach(terrain.objects, light);
}

void terrain_detach_object(sTerrain& terrain, sLight& light)
{
    light_lists_detach(terrain.objects, light);
}

void terrain_set_interface(sTerrain& terrain, sLight* light)
{
    terrain.interface = light;
}
