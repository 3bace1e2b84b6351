// A value for every height sample of an area, and the arithmetic that the terrain maker's steps share.
#include "UTILS/Forge/Terrain/Map.h"

#include <atomic>
#include <future>
#include <thread>

#include "UTILS/Forge/Image/Noise.h"

namespace {

Map<float> blurred_along(const Map<float>& map, int radius, int east, int south)
{
    Map<float> result;
    result.fill([&](int column, int row) {
        float sum = 0.0f;
        for (int step = -radius; step <= radius; ++step)
            sum += map.near(column + step * east, row + step * south) * static_cast<float>(radius + 1 - std::abs(step));
        return sum / static_cast<float>((radius + 1) * (radius + 1));
    });
    return result;
}

}  // namespace

void in_parallel(int count, const std::function<void(int)>& work)
{
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (int index = next++; index < count; index = next++)
                work(index);
        });
    }
    for (std::future<void>& worker : workers)
        worker.get();
}

float map_noise(Vec2 point, float size, u32 seed, int octaves)
{
    constexpr int PERIOD = 1 << 16;
    constexpr float MIDDLE = 2048.37f;  // keeps positions positive, and the lattice off the origin
    float sum = 0.0f, weight = 1.0f;
    Vec2 p = point * (1.0f / size);
    for (int octave = 0; octave < octaves; ++octave) {
        p = {0.8f * p.x + 0.6f * p.y, 0.8f * p.y - 0.6f * p.x};  // each octave's lattice lies askew to the last
        sum += weight * noise_smooth(p.x + MIDDLE, p.y + MIDDLE, {PERIOD, PERIOD, seed * 16 + octave});
        p *= 2.0f;
        weight *= 0.5f;
    }
    return sum;
}

Map<float> map_blurred(const Map<float>& map, int radius)
{
    return blurred_along(blurred_along(map, radius, 1, 0), radius, 0, 1);
}

Vec2 map_gradient(const Map<float>& map, int column, int row)
{
    const Vec2 rise = {map.near(column + 1, row) - map.near(column - 1, row),
                       map.near(column, row - 1) - map.near(column, row + 1)};
    return rise * (0.5f / CELL_SIZE);
}
