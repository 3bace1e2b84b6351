// Shadows of moving objects on the ground. For each object and each light, a small texture holds the outline that the
// light sees, and a deformation lays it where the ray through the object's centre meets the ground.
#pragma once

#include <vector>

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Memman/Records.h"
#include "SDK/Render/Lights/Light.h"

struct sShapeInstance;
struct sTerrain;
struct sTransferOwner;

struct sShadowLight {
    Ref<sLight> light;
    Vec3 last_direction = {1.0f, 1.0f, 1.0f};  // in which the outlines were drawn
};

// The part of a world that shadows need. Owners that are left go with it.
struct sTransferScene {
    sTransferScene() = default;
    sTransferScene(const sTransferScene&) = delete;
    sTransferScene& operator=(const sTransferScene&) = delete;
    ~sTransferScene();

    sTerrain* terrain = nullptr;
    std::vector<sShadowLight> lights;
    std::vector<sTransferOwner*> owners;  // the newest first
};

// The outline is drawn `level_bias` levels of detail coarser than the shape is seen from close by.
sTransferOwner* terrain_transfer_add(sTransferScene& scene, sShapeInstance& instance, i32 texture_size, u32 level_bias);
// Does nothing for an owner that the scene does not hold.
void terrain_transfer_remove(sTransferScene& scene, sTransferOwner* owner);
// The object has moved: its shadows are made again in the next pass.
void terrain_transfer_mark(sTransferOwner& owner);

// Only a directional light casts shadows; any other is refused.
bool transfer_light_add(sTransferScene& scene, sLight& light);
void transfer_light_remove(sTransferScene& scene, const sLight& light);

// Once for each view, after the terrain. What it changes shows when the terrain is next drawn.
void terrain_transfers_draw(sTransferScene& scene);
