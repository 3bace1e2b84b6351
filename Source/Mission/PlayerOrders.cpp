// The player's radio orders to the helicopter groups of the mission: the codes that the order keys give, the radio
// channels that choose the groups, and the small radio and camera routines that work on them.
#include "Source/Mission/PlayerOrders.h"

#include "Source/Audio/Radio.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/Group.h"
#include "Source/Network/Session.h"

namespace {

struct sSpokenOrder {
    u32 code;
    PilotCall call;
};

constexpr sSpokenOrder SPOKEN_ORDERS[] = {
    {0, PilotCall::OrderFollowBriefing},
    {1, PilotCall::OrderGotoRallyPt},
    {2, PilotCall::OrderUseArsp},
    {3, PilotCall::OrderEngagePrimary},
    {4, PilotCall::OrderEngageSecondary},
    {5, PilotCall::OrderEngageAfv},
    {6, PilotCall::OrderEngageSead},
    {7, PilotCall::OrderEngageAll},
    {PLAYER_ORDER_WAIT, PilotCall::OrderWait},
    {PLAYER_ORDER_NOE, PilotCall::OrderNoe},
    {PLAYER_ORDER_BOBUP, PilotCall::OrderBobup},
    {PLAYER_ORDER_BRIEFED_HEIGHT, PilotCall::OrderBriefedHeight},
    {PLAYER_ORDER_DISENGAGE, PilotCall::OrderDisengage},
    {PLAYER_ORDER_CANCEL_DISENGAGE, PilotCall::OrderDisengageOff},
    {PLAYER_ORDER_ATTACK_MY_TARGET, PilotCall::OrderEngageMyTarget},
    {PLAYER_ORDER_DESIGNATED_TARGET, PilotCall::OrderEngageDesignatedTarget},
    {PLAYER_ORDER_NEXT_WAYPOINT, PilotCall::OrderGotoNextWaypoint},
    {PLAYER_ORDER_PREVIOUS_WAYPOINT, PilotCall::OrderGotoPreviousWaypoint},
    {PLAYER_ORDER_RETURN_TO_BASE, PilotCall::OrderGotoBase},
    {PLAYER_ORDER_STATUS_REQUEST, PilotCall::OrderStatusRequest},
};

void report_bad_order(u32 code)
{
    app_error_box("give_player_orders - bad order given <{}>", code);
}

bool player_is_alive()
{
    return player_heli && handle_send(player_heli, MSG_WORLD_75);
}

// A client gives only the steps along the route, which it asks of the machine that leads the flight.
bool network_allows(u32 code)
{
    if (!net_is_open())
        return true;
    if (net_get_game_type() == NetGameType::HeadToHead)
        return false;
    return net_session->is_host() || code == PLAYER_ORDER_NEXT_WAYPOINT || code == PLAYER_ORDER_PREVIOUS_WAYPOINT;
}

// Only where a crew flies with the player: campaigns, combat missions, the tutorial and network games.
bool orders_are_spoken()
{
    return game_state.campaign_active || game_state.combat_mission_active || tutor_object || net_is_open()
           || game_settings.skip_gui;
}

void speak_order(u32 code)
{
    if (code == PLAYER_ORDER_STOP_WAIT)
        return;
    for (const sSpokenOrder& order : SPOKEN_ORDERS) {
        if (order.code == code)
            return radio_say(order.call);
    }
    report_bad_order(code);
}

void for_each_selected_group(u32 code)
{
    const sRadioChannels& channels = group_globals.channels;
    if (channels.selected < RADIO_CHANNELS) {
        if (sGroupAI* group = group_object(channels.groups[channels.selected]))
            group_apply_player_order(*group, code);
        return;
    }
    for (u32 channel = 0; channel < channels.count; ++channel) {
        if (sGroupAI* group = group_object(channels.groups[channel]))
            group_apply_player_order(*group, code);
    }
}

}  // namespace

void give_player_orders(u32 code)
{
    if (!player_is_alive() || !network_allows(code))
        return;
    if (orders_are_spoken())
        speak_order(code);
    if (code == PLAYER_ORDER_ATTACK_MY_TARGET)
        return attack_player_target();
    for_each_selected_group(code);
}

void group_radio_ack(Handle group_handle)
{
    const sGroupAI* group = group_object(group_handle);
    const sHelis* first = group && group->member_count ? heli_object(group->members[0].heli) : nullptr;
    if (first && !first->is_player())
        radio_say(CrewCall::GroupMemberTakenDamage, first->radio_voice);
}
