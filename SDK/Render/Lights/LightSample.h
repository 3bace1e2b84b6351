// One vertex on its way through the active lights, each of which adds its share.
#pragma once

#include "SDK/Render/Lights/LightColour.h"
#include "SDK/Render/Lights/MeshVertex.h"

// Vectors are in the object's space.
struct sLightSample {
    // The same for a whole range of vertices.
    PrimitiveClass primitives = PrimitiveClass::Triangles;
    bool specular_on = false;
    bool primary_specular = true;  // false while a texture stands in for the primary light's highlight
    float specular_power = 0.0f;
    Vec3 eye = {};

    Vec3 position = {};
    Vec3 normal = {};
    Vec3 reflection = {};  // only while specular or a texture generator needs it
    float depth = 0.0f;    // in view space

    sLightColour diffuse = {};
    sLightColour specular = {};
    u8 fog_factor = 255;
    bool in_shadow = false;  // facing away from the primary light
};
