// Sound while it is being made.
#include "UTILS/Forge/Sound/Signal.h"

#include <algorithm>

Curve::Curve(const sValue& value, size_t length)
{
    const std::vector<sValue> items = value.as_list();
    if (items.empty())
        value.refuse("a number");
    const float spacing = static_cast<float>(length) / static_cast<float>(std::max<size_t>(items.size() - 1, 1));
    for (const sValue& item : items) {
        if (item.kind == sValue::Kind::List)
            points_.push_back({item.as<Vec2>().x * SND_RATE, item.as<Vec2>().y});
        else
            points_.push_back({spacing * static_cast<float>(points_.size()), item.as<float>()});
    }
}

float Curve::operator[](size_t sample) const
{
    const auto at = static_cast<float>(sample);
    const auto after = std::find_if(points_.begin(), points_.end(), [&](Vec2 point) { return point.x > at; });
    if (after == points_.begin())
        return after->y;
    const Vec2 before = after[-1];
    return after == points_.end() ? before.y : std::lerp(before.y, after->y, (at - before.x) / (after->x - before.x));
}
