// The player's radio orders to his groups, the radio channels, the groups' cameras and the leader's place.
#include "Source/Controls/ControlTable.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/GroupStatus.h"
#include "Source/Mission/PlayerLead.h"
#include "Source/Mission/PlayerOrders.h"

namespace {

constexpr Word SECOND_ACTION = 1;  // of the pairs that share a handler

void control_group_order(const sInputEvent&, Word code)
{
    give_player_orders(static_cast<u32>(code));
}

void control_wait_order(const sInputEvent&, Word stop)
{
    give_player_orders(stop ? PLAYER_ORDER_STOP_WAIT : PLAYER_ORDER_WAIT);
}

void control_disengage_order(const sInputEvent&, Word cancel)
{
    give_player_orders(cancel ? PLAYER_ORDER_CANCEL_DISENGAGE : PLAYER_ORDER_DISENGAGE);
}

void control_cycle_waypoint(const sInputEvent&, Word next)
{
    give_player_orders(next ? PLAYER_ORDER_NEXT_WAYPOINT : PLAYER_ORDER_PREVIOUS_WAYPOINT);
}

void control_return_to_base(const sInputEvent&, Word)
{
    give_player_orders(PLAYER_ORDER_RETURN_TO_BASE);
}

void control_toggle_leader(const sInputEvent&, Word)
{
    player_group_toggle_focus(true);
}

void control_radio_channel(const sInputEvent&, Word channel)
{
    radio_select_channel(static_cast<u32>(channel));
}

void control_group_debug(const sInputEvent&, Word damage)
{
    bool& shown = damage ? show_damage_status : show_group_status;
    shown = !shown;
}

constexpr sControl CONTROLS[] = {
    {"follow_briefing", ON_PRESS, control_group_order, StandingOrder::FollowBrief},
    {"goto_rally_point", ON_PRESS, control_group_order, StandingOrder::GotoRallyPoint},
    {"use_arsp", ON_PRESS, control_group_order, StandingOrder::UseArsp},
    {"engage_primary", ON_PRESS, control_group_order, StandingOrder::EngagePrimary},
    {"engage_secondary", ON_PRESS, control_group_order, StandingOrder::EngageSecondary},
    {"engage_afv", ON_PRESS, control_group_order, StandingOrder::EngageArmour},
    {"engage_sead", ON_PRESS, control_group_order, StandingOrder::EngageAirDefence},
    {"engage_all", ON_PRESS, control_group_order, StandingOrder::EngageAll},
    {"goto_noe", ON_PRESS, control_group_order, PLAYER_ORDER_NOE},
    {"goto_bobup", ON_PRESS, control_group_order, PLAYER_ORDER_BOBUP},
    {"goto_briefed_height", ON_PRESS, control_group_order, PLAYER_ORDER_BRIEFED_HEIGHT},
    {"attack_my_tgt", ON_PRESS, control_group_order, PLAYER_ORDER_ATTACK_MY_TARGET},
    {"wait_order", ON_PRESS, control_wait_order},
    {"stop_wait_order", ON_PRESS, control_wait_order, SECOND_ACTION},
    {"disengage_order", ON_PRESS, control_disengage_order},
    {"cancel_disengage_order", ON_PRESS, control_disengage_order, SECOND_ACTION},
    {"cycle_waypoint_next", ON_PRESS, control_cycle_waypoint, SECOND_ACTION},
    {"cycle_waypoint_prev", ON_PRESS, control_cycle_waypoint},
    {"return_to_base", ON_PRESS, control_return_to_base},
    {"toggle_leader", ON_PRESS, control_toggle_leader},
    {"channel_1", ON_PRESS, control_radio_channel, 0},
    {"channel_2", ON_PRESS, control_radio_channel, 1},
    {"channel_3", ON_PRESS, control_radio_channel, 2},
    {"channel_4", ON_PRESS, control_radio_channel, 3},
    {"channel_5", ON_PRESS, control_radio_channel, 4},
    {"channel_all", ON_PRESS, control_radio_channel, ALL_CHANNELS},
    {"viewgroup1", ON_PRESS, control_view_group, 0},
    {"viewgroup2", ON_PRESS, control_view_group, 1},
    {"viewgroup3", ON_PRESS, control_view_group, 2},
    {"viewgroup4", ON_PRESS, control_view_group, 3},
    {"viewgroup5", ON_PRESS, control_view_group, 4},
    {"toggle_group_debug", ON_PRESS, control_group_debug},
    {"toggle_group_damage_debug", ON_PRESS, control_group_debug, SECOND_ACTION},
};

}  // namespace

void control_view_group(const sInputEvent&, Word channel)
{
    radio_view_group(static_cast<u32>(channel));
}

constinit const ControlTable order_controls = CONTROLS;
