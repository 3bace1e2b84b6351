// Stepping the orbit view through the objects of a side.
#include "Source/View/Camera.h"
#include "Source/World/SideLists.h"

namespace {

constexpr size_t MOST_TRIES = 1000;
constexpr float NEAREST_REACH = 3000.0f;

bool has_shape(Handle handle)
{
    const sWorld* object = world_object(handle);
    return object && object->shape;
}

bool is_helicopter(Handle handle)
{
    return has_shape(handle) && handle_send(handle, MSG_IS_HELI);
}

// Without one that will do, the player's helicopter.
Handle step_through(Side side, Handle cursor, bool forward, bool (*will_do)(Handle))
{
    const ObjectList& list = side_list_get(side);
    if (!list.contains(cursor) && !list.empty())
        cursor = list.contains(player_heli) ? player_heli : *list.begin();
    for (size_t tries = std::min(list.size(), MOST_TRIES); tries > 0; --tries) {
        cursor = forward ? list.after(cursor) : list.before(cursor);
        if (will_do(cursor))
            return cursor;
    }
    return player_heli;
}

Handle choose_target(sMobileCamera& camera, CycleStep step, Side side)
{
    Handle& cursor = camera.side_cursors[static_cast<size_t>(side)];
    const sWorld* heli = world_object(player_heli);
    switch (step) {
    case CycleStep::Next:
    case CycleStep::Previous: return cursor = step_through(side, cursor, step == CycleStep::Next, has_shape);
    case CycleStep::Nearest: return heli ? side_nearest_object(heli->position, side, NEAREST_REACH, player_heli) : 0;
    case CycleStep::NextHeli:
    case CycleStep::PreviousHeli:
        return camera.heli_cursor = step_through(side, camera.heli_cursor, step == CycleStep::NextHeli, is_helicopter);
    }
    return 0;
}

}  // namespace

void camera_cycle_target(Handle camera_handle, CycleStep step, Side side)
{
    sMobileCamera* camera = obj_as<sMobileCamera>(camera_handle, form_Mobile_Camera);
    if (!camera || side >= Side::All)
        handle_send(main_camera, Set_Mode, ViewMode::Inside, 0);
    else if (const Handle target = choose_target(*camera, step, side))
        handle_send(main_camera, Set_Mode, ViewMode::Object, target);
}
