// Lights of four kinds. Each frame those that are on, lit and in view form the active set (ActiveLights.h).
#pragma once

#include <array>

#include "SDK/GEN/Memman/RefCounted.h"
#include "SDK/Render/Lights/LightColour.h"
#include "SDK/Render/Lights/MeshVertex.h"

struct sLightSample;

enum class LightKind : u32 { Directional, Point, Spot, Fog };

constexpr u32 LIGHT_ON = 0x01;
constexpr u32 LIGHT_VISIBLE = 0x02;  // in the current view
constexpr u32 LIGHT_ACTIVE = 0x04;
constexpr u32 LIGHT_PRIMARY = 0x10;
constexpr u32 LIGHT_GLOBAL = 0x20;       // lights everything; without it, only what it is attached to
constexpr u32 LIGHT_NO_SPECULAR = 0x40;  // a spot light keeps its highlight while another light has one

enum class FogMode : u32 {
    Exponential = 2,  // by view depth
    ExponentialSquared = 3,
    Linear = 4,
    RangeExponential = 10,  // by distance from the eye
    RangeExponentialSquared = 11,
    RangeLinear = 12,
};

// How much fog there is, 0 to 255, from the start distance to the end distance.
using FogTable = std::array<u8, 256>;

struct sFogParams {
    FogMode mode;
    float start, end;
    float density;
    const FogTable* table;  // the caller's own, or null for one made from the mode and the density
};

// In world space. Each kind reads the fields that it needs.
struct sLightParams {
    sLightColour colour;
    Vec3 position;     // point, spot
    float range;       // point, spot
    Vec3 direction;    // directional, spot: the unit vector along which the light travels
    float cone_angle;  // spot: the half-angle in radians, a right angle at most
    sFogParams fog;
};

// The virtual functions are the renderer's; everybody else uses the free functions below.
struct sLight : sRefCounted {
    ~sLight() override;

    virtual void params_changed() {}
    // Takes the light into view space, and answers whether it can reach anything that the current camera sees.
    virtual bool view_test(const Mat34& world_to_view) = 0;
    virtual void to_object_space(const sPrim3dNode& node) = 0;
    virtual bool reaches_sphere(const Vec3& view_centre, float radius) const = 0;
    virtual void accumulate(sLightSample& sample) const = 0;

    LightKind kind;
    u32 flags;
    sLightParams params;    // set through `light_set_params`
    Vec3 object_direction;  // `params.direction` in the space of the last `to_object_space`
};

bool light_init();
void light_tidyup();

// Flags: LIGHT_ON, LIGHT_GLOBAL, LIGHT_NO_SPECULAR.
Ref<sLight> light_create(LightKind kind, u32 flags, const sLightParams& params);
void light_set_params(sLight& light, const sLightParams& params);
// Takes LIGHT_GLOBAL and the bits above it.
void light_set_flags(sLight& light, u32 flags);

// Both show at the next `light_update_all`.
void light_switch_on(sLight& light);
void light_switch_off(sLight& light);

inline bool light_is_on(const sLight& light)
{
    return (light.flags & LIGHT_ON) != 0;
}

// The sun or the moon, or null. No reference is held: a light that goes stops being the primary one.
void light_set_primary(sLight* light);
sLight* light_primary();

// What the light adds to a surface, both given in the space of its last `to_object_space`.
sLightColour light_diffuse_at(const sLight& light, const Vec3& position, const Vec3& normal);

// 0 for clear air, 255 for nothing but fog. A light of another kind gives 0.
u8 light_fog_at(const sLight& light, float distance);
