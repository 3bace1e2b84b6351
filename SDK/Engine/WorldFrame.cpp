// The fixed order in which one view of the world is drawn.
#include "SDK/Engine/WorldFrame.h"

#include "SDK/Environment/Precipitation.h"
#include "SDK/Environment/Sky.h"
#include "SDK/Environment/Water.h"
#include "SDK/Environment/Wind.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Terrain/Render.h"

namespace {

bool draw_ground(sWorldEnv& env, float error_tolerance)
{
    world_env_apply_fog(env);
    if (env.water)
        water_update(*env.water);
    if (!terrain_render(*env.terrain, error_tolerance))
        return false;
    terrain_transfers_draw(env);
    return true;
}

void draw_flares(sSky& sky)
{
    if (sky.draw_hook)
        sky.draw_hook(sky, sky.draw_hook_word);
    lensflare_draw_all(sky);
}

}  // namespace

bool frame_render_world(sWorldEnv& env, const std::function<void()>& draw_objects, float time_of_day,
                        float error_tolerance)
{
    if (env.wind)
        wind_update(*env.wind);
    if (env.sky)
        environment_draw(env, time_of_day);
    render_send();  // the sky and the ground fill most of the screen
    if (env.terrain && !draw_ground(env, error_tolerance))
        return false;
    render_send();
    if (draw_objects)
        draw_objects();
    if (env.sky && !env.sky->satellites.empty())
        draw_flares(*env.sky);
    if (env.precipitation_current)
        precip_draw_pass(env, *env.precipitation_current);
    anim_shaders_advance();
    return true;
}
