// The scene's ambient and main light.
#include "Source/View/SceneLights.h"

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/Render/Lights/Light.h"
#include "SDK/Render/Lights/Lighting.h"
#include "Source/Core/Settings.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr sLightColour MAIN_LIGHT_COLOUR = {0.0f, 0.5f, 0.5f, 0.5f};
constexpr Vec3 MAIN_LIGHT_DIRECTION = {0.2238850f, -0.7411040f, 0.6329620f};

Ref<sLight> main_light;

void turn_main_light(const Vec3& axis, float turns)
{
    if (!main_light)
        return;
    sLightParams params = main_light->params;
    params.direction = params.direction * mat3_axis_angle(axis, turns * TWO_PI);
    light_set_params(*main_light, params);
    scene_ambient_apply();
}

}  // namespace

bool scene_lights_init()
{
    scene_ambient_apply();
    if (light_primary())
        return true;  // the sky's
    sLightParams params{};
    params.colour = MAIN_LIGHT_COLOUR;
    params.direction = MAIN_LIGHT_DIRECTION;
    main_light = light_create(LightKind::Directional, LIGHT_ON | LIGHT_GLOBAL, params);
    light_set_primary(main_light.get());
    return main_light != nullptr;
}

void scene_light_release_all()
{
    main_light = nullptr;
}

void scene_ambient_apply()
{
    const float level = game_settings.ambient_light;
    const float red_and_blue = infrared_view ? 0.0f : level;
    light_set_ambient({0.0f, red_and_blue, level, red_and_blue});
}

void main_light_turn_x(float delta)
{
    turn_main_light(AXIS_Y, delta / display_bounds().width);
}

void main_light_turn_y(float delta)
{
    turn_main_light(AXIS_X, delta / display_bounds().height);
}
