#include "Source/Object/Heli/Death.h"

#include "Source/Mission/GroupMethods.h"
#include "Source/Object/Heli/Avoidance.h"
#include "Source/World/SideLists.h"

namespace {

// The player's engines run down in the water; in every other case they stop dead.
void stop_engines(sHelis& heli, DeathKind kind)
{
    heli.engines.start_delay = 0.0f;
    if (kind == DeathKind::Ditched && heli.is_player()) {
        obj_send(heli, Set_Engines, EngineState::Running);
        obj_send(heli, Set_Engines, EngineState::Stopping);
    } else {
        obj_send(heli, Set_Engines, EngineState::Off);
    }
}

}  // namespace

void heli_killed(sHelis& heli, DeathKind kind)
{
    if (!heli.is_alive())
        return;
    if (kind <= DeathKind::Abandoned)
        stop_engines(heli, kind);

    heli.state_of_life = StateOfLife::Dead;
    handle_send(heli.group, MSG_GROUP_REMOVE_HELI, heli.handle);
    remove_obj_from_avoidance(heli);
    if (!(heli.world_flags & WORLD_OUT_OF_SIDE_LISTS))
        side_list_remove(heli.handle);
}
