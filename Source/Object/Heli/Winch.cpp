// The cargo on a helicopter's hook, and the cables that it hangs by.
#include "Source/Object/Heli/Winch.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Effects/Cable.h"
#include "Source/Object/Ground/TransportMethods.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/World/Geometry.h"
#include "Source/World/WorldDb.h"

namespace {

void carry_cargo(sHelis& heli)
{
    sHeliLoad& load = heli.load;
    if (load.object && load.on_cable && !handle_send(load.object, MSG_CARGO_64, load.cable_length)) {
        load.object = 0;
        load.lifted = false;
    }
    if (!load.lifted)
        heli.height_bias = 0.0f;
}

void let_cables_fall(sHelis& heli)
{
    sHeliLoad& load = heli.load;
    const float seconds = frame_clock.frame_time;
    load.reel_rate = std::max(load.reel_rate - seconds, 0.0f);
    load.drop_speed -= GRAVITY * seconds;
    load.cable_end.y += load.drop_speed * seconds;
    if (load.cable_end.y < 0.0f)
        return heli_remove_cables(heli);
    for (const Handle cable : load.cables)
        handle_send(cable, MSG_CABLE_66, nullptr, load.cable_end, load.reel_rate);
}

}  // namespace

void heli_winch_update(sHelis& heli)
{
    carry_cargo(heli);
    if (!heli.load.cables.front())
        return;
    const Handle load = heli.load.object || heli.task.number != TASK_PICKUP ? heli.load.object : heli.task.load;
    if (world_object(load))
        heli.load.cable_end = heli.type->hook_offset * heli.matrix;
    else
        let_cables_fall(heli);
}

void heli_remove_cables(sHelis& heli)
{
    for (Handle& cable : heli.load.cables) {
        if (world_db)
            handle_send(cable, MSG_DB_REMOVE, *world_db);
        obj_delete(std::exchange(cable, 0));
    }
}
