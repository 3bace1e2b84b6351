// All the effects together, as the application starts, runs and draws them.
#include "Source/Object/Effects/Effects.h"

#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Effects/Cable.h"
#include "Source/Object/Effects/Contrails.h"
#include "Source/Object/Effects/Debris.h"
#include "Source/Object/Effects/Eject.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Effects/Gunfire.h"
#include "Source/Object/Effects/NavigationLight.h"
#include "Source/Object/Effects/Puffs.h"
#include "Source/Object/Effects/Ribbons.h"
#include "Source/Object/Effects/Trails.h"
#include "Source/Object/Effects/Triggers.h"
#include "Source/Object/Effects/Windscreen.h"

bool effects_read_data()
{
    if (explosions_read() && shatter_sets_read())
        return true;
    effects_free_data();
    return false;
}

void effects_free_data()
{
    explosions_free();
    shatter_sets_free();
}

bool effects_start()
{
    return sprites_init();
}

void effects_clear()
{
    triggers_tidy();
    shards_tidy();
    smokes_tidy();
    smoke_trails_tidy();
    contrails_tidy();
    precipitation_tidy();
    muzzle_flashes_tidy();
    ribbons_tidy();
    puffs_tidy();
}

void effects_stop()
{
    sprites_tidyup();
}

void effects_update()
{
    puffs_update();
    ribbons_update();
    smoke_trails_update();
    smokes_update();
    contrails_update();
    precipitation_update();
    shards_update();
    muzzle_flashes_update();
    triggers_execute(game_state.sim_time);
}

void effects_draw()
{
    rstate_restore_defaults();
    prim3d_set_view_matrix();
    shards_draw();
    ejected_parts_draw();

    sprites_begin();
    nav_lights_draw();
    contrails_draw();
    muzzle_flashes_draw();
    cables_draw();
    ribbons_draw();
    smoke_trails_draw();
    puffs_draw();
    sprites_draw();
}
