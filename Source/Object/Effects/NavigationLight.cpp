// `Navigation Light`: a lamp on an aircraft, which is dark until MSG_NAVIGATION_LIGHT_266 switches it on.
#include "Source/Object/Effects/NavigationLight.h"

#include "SDK/Render/Display/Frame.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Sprites.h"
#include "Source/View/Camera.h"

namespace {

constexpr float HALO_RADIUS = 0.55f, BULB_RADIUS = 0.22f;
constexpr float LEAST_HALO_PIXELS = 3.0f;
constexpr float LIT_SHARE = 0.35f;  // of a flashing light's period
constexpr float BULB_WHITENESS = 0.45f;

struct sNavigationLight : sWorld {
    Handle owner;
    Vec3 offset;
    Colour colour;
    float period;  // 0 for a steady one
    bool on;
};

EffectList<sNavigationLight> lights;

void nav_light_construct(sNavigationLight& light)
{
    effect_construct(light);
    lights.add(light);
}

void nav_light_destroy(sNavigationLight& light)
{
    lights.remove(light);
    form_send(light, form_World, MSG_DESTROY);
}

void nav_light_switch(sNavigationLight& light, bool on)
{
    light.on = on;
}

// Each aircraft has its own phase.
bool shines(const sNavigationLight& light)
{
    constexpr float PHASE_STEP = 0.37f;
    const float phase = static_cast<float>(light.owner) * PHASE_STEP;
    return light.on
           && (light.period <= 0.0f || std::fmod(game_state.sim_time / light.period + phase, 1.0f) < LIT_SHARE);
}

// The player's helicopter is only drawn in the main camera's outside views.
bool is_drawn(Handle owner)
{
    const sMobileCamera* camera = main_camera_object();
    const bool seen_from_outside = camera && camera->camera == render_camera() && !camera->is_inside();
    return (owner != player_heli || seen_from_outside) && handle_send(owner, MSG_SHAPE_VISIBLE);
}

void draw_light(const sNavigationLight& light)
{
    const sWorld* owner = world_object(light.owner);
    if (!owner || !owner->is_alive() || !shines(light) || !is_drawn(light.owner))
        return;
    const Vec3 position = effect_point_on(*owner, light.offset);
    const float radius = std::max(HALO_RADIUS, sprite_radius_of_pixels(position, LEAST_HALO_PIXELS));
    sprite_add({Sprite::Glow, position, radius, light.colour});
    sprite_add({Sprite::Glow, position, BULB_RADIUS, colour_between(light.colour, COLOUR_WHITE, BULB_WHITENESS)});
}

}  // namespace

Handle nav_light_create(Handle owner, const Vec3& position, Colour colour, bool flashes, float period)
{
    sNavigationLight* light = obj_create<sNavigationLight>(form_Navigation_Light);
    if (!light)
        return 0;
    light->owner = owner;
    light->offset = position;
    light->colour = colour;
    light->period = flashes ? period : 0.0f;
    return light->handle;
}

bool nav_light_register()
{
    return world_register()
           && form_define<sNavigationLight>(
               form_Navigation_Light, "Navigation Light", form_World,
               {method<nav_light_construct>(MSG_CONSTRUCT), method<nav_light_destroy>(MSG_DESTROY),
                method<nav_light_switch>(MSG_NAVIGATION_LIGHT_266)});
}

void nav_lights_draw()
{
    lights.for_each(draw_light);
}
