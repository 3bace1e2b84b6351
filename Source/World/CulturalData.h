// What the game knows of scenery by the name of its shape (docs/formats/world.md). Letter case does not count.
#pragma once

#include <optional>
#include <string_view>

#include "SDK/GEN/Maths/Vector.h"
#include "Shared/Token/Blocks.h"

struct sShape;

enum class Placement : u8 { Fixed, TerrainHeight, TerrainNormal };

struct sSceneryStyle {
    Placement placement;
    bool no_shadow;
};

// KR_Terrain_Placement and KR_NoShadow; any other block is left alone.
void read_scenery_style(sTokenFile& file, TokenId id, sSceneryStyle& style);
bool write_scenery_style(sTokenFile& file, const sSceneryStyle& style);

struct sShapeExtremes {
    Vec3 min, max;

    // How far it goes from its origin along each axis, on the farther side.
    Vec3 reach() const;
};

// Reads the tables at a mission's start; with false, frees them and the shadow and decal pictures, after its objects.
void cultural_data_init(bool start);

const sShapeExtremes* cultural_find_extremes(std::string_view shape);
// The shape's reach; 1 on each axis when it is unknown.
bool shadow_lookup(std::string_view shape, Vec3& scale);

bool cultural_has_no_shadow(std::string_view shape);
// Null when it cannot be loaded.
sShape* cultural_shadow_shape();

// As the editor's list of scenery wants that shape to be saved.
void cultural_apply_editor_style(std::string_view shape, sSceneryStyle& style);
