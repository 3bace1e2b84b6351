// The dents and scorch marks that explosions leave in the ground until the mission ends.
#include "Source/View/Craters.h"

#include "SDK/Render/Textures/TextureLoad.h"
#include "SDK/Terrain/Deformation.h"
#include "SDK/Terrain/Dig.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/World/Ground.h"

namespace {

constexpr float CRATER_SPACING = 100.0f;  // metres
constexpr float CRATER_DEPTH = 6.0f;
constexpr float SCORCH_REACH = 90.0f;

struct sCrater {
    Vec3 centre;
    sTerrainTransfer* decal;
};

std::vector<sCrater> craters;
Ref<sTexture> crater_texture;

sTerrainTransfer* lay_scorch_mark(const Vec3& centre)
{
    if (!crater_texture)
        crater_texture = texture_load(game_folders.shapes + "Texture\\", "crator.ace", TextureType::Argb);
    if (!crater_texture) {
        app_error_box("Failed to load crator.ace");
        return nullptr;
    }
    sTerrainTransfer* decal = world_terrain ? deformation_create(*crater_texture, "BlendATexDiff") : nullptr;
    if (decal) {
        deformation_place(
            *decal, *world_terrain,
            {centre.x - SCORCH_REACH, centre.z - SCORCH_REACH, centre.x + SCORCH_REACH, centre.z + SCORCH_REACH});
    }
    return decal;
}

}  // namespace

void crater_create(const Vec3& position)
{
    const Vec3 centre = {position.x, ground_height_at_2(position.x, position.z), position.z};
    const auto is_near = [&](const sCrater& crater) {
        return vec3_length_squared(crater.centre - centre) < CRATER_SPACING * CRATER_SPACING;
    };
    if (std::ranges::any_of(craters, is_near))
        return;
    if (!world_terrain || !terrain_dig_at(*world_terrain, {centre, CRATER_DEPTH}))
        app_error_box("Failed to create terrain deformation");
    craters.push_back({centre, lay_scorch_mark(centre)});
}

void crater_tidy()
{
    for (const sCrater& crater : craters)
        deformation_release(crater.decal);
    craters.clear();
    crater_texture = nullptr;
}

size_t crater_count()
{
    return craters.size();
}
