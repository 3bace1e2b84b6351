// The unit vectors that a one-byte normal stands for: straight up, then rings down to the horizontal.
#include "SDK/Render/Lights/DirectionTable.h"

namespace {

std::array<Vec3, 256> build_table()
{
    std::array<Vec3, 256> table = {AXIS_Y};
    auto entry = table.begin() + 1;
    for (int ring = 1; ring <= DIRECTION_RINGS; ++ring) {
        const float polar = static_cast<float>(ring) * DIRECTION_RING_ANGLE;
        for (int step = 0; step < DIRECTIONS_PER_RING; ++step) {
            const float azimuth = static_cast<float>(step) * DIRECTION_AZIMUTH_ANGLE;
            *entry++ = {std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth)};
        }
    }
    return table;
}

}  // namespace

const std::array<Vec3, 256>& direction_table()
{
    static const std::array<Vec3, 256> table = build_table();
    return table;
}
