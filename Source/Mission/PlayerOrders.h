// The player's radio orders to the helicopter groups of the mission: the codes that the order keys give, the radio
// channels that choose the groups, and the small radio and camera routines that work on them.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"

struct sGroupAI;

// Order codes. 0 to 7 are the standing orders of Group.h's StandingOrder.
constexpr u32 PLAYER_ORDER_WAIT = 0x10;
constexpr u32 PLAYER_ORDER_STOP_WAIT = 0x20;
constexpr u32 PLAYER_ORDER_NOE = 0x100;
constexpr u32 PLAYER_ORDER_BOBUP = 0x200;
constexpr u32 PLAYER_ORDER_BRIEFED_HEIGHT = 0x300;
constexpr u32 PLAYER_ORDER_DISENGAGE = 0x1000;
constexpr u32 PLAYER_ORDER_CANCEL_DISENGAGE = 0x2000;
constexpr u32 PLAYER_ORDER_ATTACK_MY_TARGET = 0x10000;
constexpr u32 PLAYER_ORDER_DESIGNATED_TARGET = 0x20000;  // spoken, and nothing more
constexpr u32 PLAYER_ORDER_NEXT_WAYPOINT = 0x30000;
constexpr u32 PLAYER_ORDER_PREVIOUS_WAYPOINT = 0x40000;
constexpr u32 PLAYER_ORDER_RETURN_TO_BASE = 0x50000;
constexpr u32 PLAYER_ORDER_STATUS_REQUEST = 0x60000;  // spoken; the groups carry on

// The flying height of the player's attack order: that of the low band.
constexpr float PLAYER_ATTACK_HEIGHT = 10.0f;

// To the groups of the selected channel, or of every channel, and over the radio where the game speaks orders.
// Nothing happens while the player is dead, in a head-to-head game, or, on a network client, for other than the
// waypoint steps. An unknown code is reported.
void give_player_orders(u32 code);
void group_apply_player_order(sGroupAI& group, u32 code);
// One member of the player's group that is free, or the least busy, attacks the player's target, if no member has it.
void attack_player_target();

// 0 to 4 selects a channel in use, and nothing else; 5 or more selects all.
void radio_select_channel(u32 channel);
// Points the main camera at the channel's group, and on to its next member when it looks at one already.
void radio_view_group(u32 channel);
// The channel group and the helicopter that the main camera follows, if it follows one of theirs.
bool radio_find_viewed_member(Handle& group, Handle& heli);
// A member of the group has been hit: its leader says so.
void group_radio_ack(Handle group);
