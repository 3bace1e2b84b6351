// Lights of four kinds.
#include "SDK/Render/Lights/Light.h"

#include <vector>

#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Lights/LightKinds.h"
#include "SDK/Render/Lights/Texgen.h"
#include "SDK/Render/Lights/VertexLighting.h"

namespace {

// The bits that the renderer keeps for itself.
constexpr u32 LIGHT_STATE_MASK = LIGHT_GLOBAL - 1;

struct {
    std::vector<sLight*> switched_on;
    sLight* primary = nullptr;
} lights;

Ref<sLight> make_light(LightKind kind)
{
    switch (kind) {
    case LightKind::Directional: return make_directional_light();
    case LightKind::Point: return make_point_light();
    case LightKind::Spot: return make_spot_light();
    case LightKind::Fog: return make_fog_light();
    }
    return fail(ERR_BAD_ARGUMENT);
}

}  // namespace

sLight::~sLight()
{
    if (lights.primary == this)
        lights.primary = nullptr;
    light_switch_off(*this);
    light_active_forget(*this);
}

bool light_init()
{
    lighting_reset();
    hook_defaults_restored = light_reset_texgen;
    return true;
}

void light_tidyup()
{
    hook_defaults_restored = nullptr;
    light_active_reset();
    light_set_primary(nullptr);
    while (!lights.switched_on.empty())
        light_switch_off(*lights.switched_on.back());
}

Ref<sLight> light_create(LightKind kind, u32 flags, const sLightParams& params)
{
    Ref<sLight> light = make_light(kind);
    if (!light)
        return nullptr;
    light->kind = kind;
    light_set_flags(*light, flags);
    light_set_params(*light, params);
    if (flags & LIGHT_ON)
        light_switch_on(*light);
    return light;
}

void light_set_params(sLight& light, const sLightParams& params)
{
    light.params = params;
    light.params_changed();
}

void light_set_flags(sLight& light, u32 flags)
{
    light.flags = (light.flags & LIGHT_STATE_MASK) | (flags & ~LIGHT_STATE_MASK);
}

void light_switch_on(sLight& light)
{
    if (light_is_on(light))
        return;
    lights.switched_on.insert(lights.switched_on.begin(), &light);
    light.flags |= LIGHT_ON;
}

void light_switch_off(sLight& light)
{
    std::erase(lights.switched_on, &light);
    light.flags &= ~(LIGHT_ON | LIGHT_VISIBLE);
}

std::span<sLight* const> lights_switched_on()
{
    return lights.switched_on;
}

void light_set_primary(sLight* light)
{
    if (lights.primary)
        lights.primary->flags &= ~LIGHT_PRIMARY;
    lights.primary = light;
    if (light)
        light->flags |= LIGHT_PRIMARY;
}

sLight* light_primary()
{
    return lights.primary;
}
