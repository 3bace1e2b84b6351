// Writing a waypoint: its values, only where they differ from the one before it, which the reader inherits; then its
// orders.
#include "SDK/GEN/Objects/Send.h"
#include "Shared/Token/Blocks.h"
#include "Source/Mission/OrderMethods.h"
#include "Source/Mission/Waypoint.h"
#include "Source/Mission/WaypointFile.h"

namespace {

// An order that has nothing to write answers nothing, which is no failure.
bool write_orders(sTokenFile& file, const sWaypoint& waypoint)
{
    return write_block(file, KR_Order, [&] {
        for (const Handle order : *waypoint.orders) {
            const sObjectHeader* object = obj_get(order);
            const sForm* form = object ? obj_get<sForm>(object->form) : nullptr;
            const bool can_save = form && form->handlers[form->slot_of_method[MSG_ORDER_SAVE]];
            if (can_save && !handle_send(order, MSG_ORDER_SAVE, file))
                return false;
        }
        return true;
    });
}

}  // namespace

bool waypoint_save(sTokenFile& file, const sWaypoint& waypoint, const sWaypoint* previous)
{
    return write_block(file, KR_WayPoint,
                       [&] { return waypoint_values_write(file, waypoint, previous) && write_orders(file, waypoint); });
}
