// A value for every height sample of an area, and the arithmetic that the terrain maker's steps share.
// A point on the map is a Vec2 of x (east) and z (north), in metres.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "SDK/GEN/Maths/Vector.h"

constexpr float AREA_SIZE = 61440.0f;
constexpr int AREA_CELLS = 1024;
constexpr int TILE_CELLS = 128;
constexpr float CELL_SIZE = AREA_SIZE / AREA_CELLS;
constexpr float TILE_SIZE = CELL_SIZE * TILE_CELLS;
constexpr int MAP_SIDE = AREA_CELLS + 1;

// Calls `work` with 0 to count - 1, on every processor and in no fixed order.
void in_parallel(int count, const std::function<void(int)>& work);

inline float dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

inline float length_of(Vec2 v)
{
    return std::sqrt(dot(v, v));
}

template <class T>
T blend(const T& from, const T& to, float share)
{
    return from * (1.0f - share) + to * share;
}

// 0 at `from`, easing to 1 at `to`, which may be the smaller.
inline float ramp(float value, float from, float to)
{
    const float t = std::min(std::max((value - from) / (to - from), 0.0f), 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// About -1 to 1, with features of `size` metres.
float map_noise(Vec2 point, float size, u32 seed, int octaves = 1);

inline Vec2 map_point(int column, int row)
{
    return {static_cast<float>(column) * CELL_SIZE - AREA_SIZE / 2,
            AREA_SIZE / 2 - static_cast<float>(row) * CELL_SIZE};
}

// The column and row, with their fractions.
inline Vec2 map_position(Vec2 point)
{
    return Vec2{point.x + AREA_SIZE / 2, AREA_SIZE / 2 - point.y} * (1.0f / CELL_SIZE);
}

template <class T>
class Map {
public:
    Map() : Map(T{}) {}
    explicit Map(T fill) : values_(MAP_SIDE * MAP_SIDE, fill) {}

    T& operator[](int index) { return values_[index]; }
    const T& operator[](int index) const { return values_[index]; }
    T& at(int column, int row) { return values_[row * MAP_SIDE + column]; }
    const T& at(int column, int row) const { return values_[row * MAP_SIDE + column]; }

    // Beyond the area, its edge goes on.
    const T& near(int column, int row) const
    {
        return at(std::clamp(column, 0, AREA_CELLS), std::clamp(row, 0, AREA_CELLS));
    }

    T sample(Vec2 point) const
    {
        const Vec2 position = map_position(point);
        const float x = std::clamp<float>(position.x, 0, AREA_CELLS), y = std::clamp<float>(position.y, 0, AREA_CELLS);
        const int column = std::min(static_cast<int>(x), AREA_CELLS - 1);
        const int row = std::min(static_cast<int>(y), AREA_CELLS - 1);
        const float east = x - static_cast<float>(column);
        return blend(blend(at(column, row), at(column + 1, row), east),
                     blend(at(column, row + 1), at(column + 1, row + 1), east), y - static_cast<float>(row));
    }

    // Sets each to `value(column, row)`.
    template <class Function>
    void fill(Function value)
    {
        in_parallel(MAP_SIDE, [&](int row) {
            for (int column = 0; column < MAP_SIDE; ++column)
                at(column, row) = value(column, row);
        });
    }

    // Calls `change(value, point)` for at least the samples within `reach` of the centre.
    template <class Function>
    void change_around(Vec2 centre, float reach, Function change)
    {
        const auto bound = [](float position) { return std::clamp(static_cast<int>(position), 0, AREA_CELLS); };
        const Vec2 first = map_position(centre + Vec2{-reach, reach}),
                   last = map_position(centre + Vec2{reach, -reach});
        for (int row = bound(first.y); row <= bound(last.y); ++row) {
            for (int column = bound(first.x); column <= bound(last.x); ++column)
                change(at(column, row), map_point(column, row));
        }
    }

private:
    std::vector<T> values_;
};

// Each value averaged with those up to `radius` samples away, the nearer counting for more.
Map<float> map_blurred(const Map<float>& map, int radius);

// The rise for each metre east and north.
Vec2 map_gradient(const Map<float>& map, int column, int row);
