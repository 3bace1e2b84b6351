// Patterns finer than the height samples, worked out once and laid over the whole area.
#pragma once

#include "UTILS/Forge/Terrain/Map.h"

// Each is about -1 to 1.
struct sGrain {
    float mottle, fray;  // unrelated to each other
    float crags;         // light and shade on broken ground
    float crowns;        // light and shade on tree tops
};

class Grain {
public:
    explicit Grain(u32 seed);

    const sGrain& at(Vec2 point) const
    {
        const auto index = [](float metres) {
            return static_cast<int>((metres + AREA_SIZE) * (1 / SPACING)) & (SIDE - 1);
        };
        return values_[index(-point.y) * SIDE + index(point.x)];
    }

private:
    static constexpr int SIDE = 512;
    static constexpr float SPACING = TILE_SIZE / 2048;  // metres

    std::vector<sGrain> values_;
};
