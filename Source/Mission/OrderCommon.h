// What the order forms share: their record's start, their name handler and the radius of arrival. Private to this
// folder.
#pragma once

#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/OrderInfo.h"
#include "Source/Mission/OrderStep.h"
#include "Source/World/Base.h"

constexpr float TRANSIT_ARRIVAL = 100.0f;
using JoinFlags = std::array<bool, MAX_GROUP_MEMBERS>;
using JoinStates = std::array<u32, MAX_GROUP_MEMBERS>;

// The handler of MSG_ORDER_NAME that writes that name.
template <const std::string_view& NAME>
void order_draw_name(sBase&, float x, float y, u32 colour)
{
    draw2d_text(static_cast<i32>(x), static_cast<i32>(y), colour, NAME);
}

// The handler of MSG_DEPLOY_ORDER_230: a new info record of the order's kind.
template <OrderInfoKind KIND>
bool order_new_info(sBase&, sOrderInfo*& info)
{
    info = order_info_alloc(KIND);
    return info != nullptr;
}

// Transit's step, which the combat orders fall back on.
void transit_update(sBase& order, sGroupAI& group, sHelis& heli);
sTaskInfo transit_task(const sOrderStep& step);

// Copies a name into a shorter field, cut to fit.
template <size_t TO, size_t FROM>
void copy_name(FixedText<TO>& to, const FixedText<FROM>& from)
{
    to = from.view();
}
