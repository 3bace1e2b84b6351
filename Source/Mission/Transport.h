// What the deploy and pick-up orders share: the stand-off point, the line-up and the end of the order. Private to
// this folder.
#pragma once

#include "Source/Audio/RadioCalls.h"
#include "Source/Mission/OrderCommon.h"

constexpr float STAND_OFF = 400.0f, STAND_OFF_ARRIVAL = 100.0f, LINE_UP_SPACING = 30.0f, LINE_UP_ARRIVAL = 1.0f;

// Per join number.
enum TransportState : u32 { NOT_STARTED, TASK_GIVEN, DONE };

// A member's turn in the order: its step, and its join number in the order's states.
struct sTransportTurn {
    sOrderStep step;
    u32 join;
};

// Marks the member's order active. None without a step, and none (reported as a fault of `update_name`) while the
// task that the member was given is still under way.
std::optional<sTransportTurn> transport_turn(sGroupAI& group, sHelis& heli, const JoinStates& states,
                                             std::string_view update_name);

// Each of `loads` counts for the group's objectives through `check`, and the list empties; then the order is over.
void transport_loads_counted(sGroupAI& group, Handle order, sList<Handle>* loads, void (*check)(Handle, Handle),
                             CrewCall call);

// So far from the waypoint, on the side of the helicopter.
Vec3 stand_off_point(const sOrderStep& step);

// True when the member is still on its way to the stand-off point, and has been sent there.
bool approach_stand_off(const sOrderStep& step, const JoinStates& states);

// Another member still loads or unloads.
bool other_still_at_work(const sGroupAI& group, const JoinStates& states, const sHelis& heli);

// Beside the waypoint, in the order of the formation, until the rest are done.
void line_up(const sOrderStep& step);

// The leader speaks, and the group goes on.
void transport_order_over(sGroupAI& group, Handle order, CrewCall call);

sTaskInfo transport_task(const sOrderStep& step, HeliTask number, Handle load, Handle order);
