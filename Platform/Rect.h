// A rectangle of pixels; y runs down.
#pragma once

#include <algorithm>

#include "Platform/Types.h"

struct sRect {
    i32 x, y, width, height;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    friend constexpr bool operator==(const sRect&, const sRect&) = default;
};

// All zero when they do not overlap.
constexpr sRect rect_intersect(const sRect& a, const sRect& b)
{
    const i32 left = std::max(a.x, b.x);
    const i32 top = std::max(a.y, b.y);
    const i64 right = std::min(i64{a.x} + a.width, i64{b.x} + b.width);
    const i64 bottom = std::min(i64{a.y} + a.height, i64{b.y} + b.height);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, static_cast<i32>(right - left), static_cast<i32>(bottom - top)};
}
