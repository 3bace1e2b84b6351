// The methods of waypoint orders: what a group asks of the order under its cursor, and what the editor asks of any.
#pragma once

#include "SDK/GEN/Objects/Method.h"

struct sGroupAI;
struct sHelis;
struct sOrderInfo;
struct sTokenFile;

// The group's cursor has reached the order.
constexpr Method<void(sGroupAI& group)> MSG_ORDER_ENTER{37};
// One step for one member: it gets its task, and the order may end.
constexpr Method<void(sGroupAI& group, sHelis& heli)> MSG_ORDER_UPDATE{38};
// Inside the order's block.
constexpr Method<bool(sTokenFile& file)> MSG_ORDER_LOAD{39};
// Writes the order's block. An order without items writes nothing, and has no handler.
constexpr Method<bool(sTokenFile& file)> MSG_ORDER_SAVE{40};
// Draws the order's name at that place of the screen, in pixels.
constexpr Method<void(float x, float y, u32 colour)> MSG_ORDER_NAME{100};
// False without a record, or when the order's lists are missing.
constexpr Method<bool(sOrderInfo& info)> MSG_ORDER_GET_INFO{227};
constexpr Method<bool(const sOrderInfo& info)> MSG_ORDER_SET_INFO{228};
// A new, empty record of the order's kind.
constexpr Method<bool(sOrderInfo*& info)> MSG_DEPLOY_ORDER_230{230};
// Boards the squads that the group carries from the start.
constexpr Method<void(sGroupAI& group)> MSG_PICKUP_ORDER_263{263};
