// The simulation's three streams of random numbers.
#include "Source/World/Random.h"

#include "Platform/Clock.h"

namespace {

constexpr int RAND_BITS = 15;

struct sSeeds {
    u32 unit = 0;
    u32 integer = 123456;
};

sSeeds seeds;

}  // namespace

void random_seed_for_replay()
{
    engine_rand = {1};
    seeds = {};
}

void random_seed_from_clock()
{
    engine_rand = {static_cast<u32>(clock_read())};
}

float random_float(float limit)
{
    return engine_rand.unit() * limit;
}

int random_int_range(int low, int high)
{
    return static_cast<int>(engine_rand.next() * (i64{high} - low + 1) / (RAND_LIMIT + 1) + low);
}

u32 random_int_between(u32 low, u32 high)
{
    return (static_cast<u32>(engine_rand.next()) * (high - low + 1) >> RAND_BITS) + low;
}

float random_lcg_unit()
{
    constexpr u32 MANTISSA_MASK = 0x7FFFFF;
    const u64 value = u64{seeds.unit} * 1103515245 + 12345;
    seeds.unit = static_cast<u32>(value);
    return std::bit_cast<float>(std::bit_cast<u32>(1.0f) | (static_cast<u32>(value >> 16) & MANTISSA_MASK)) - 1.0f;
}

Vec3 random_point_in_triangle(const Vec3& a, const Vec3& b, const Vec3& c)
{
    float u = random_lcg_unit(), v = random_lcg_unit();
    if (u + v > 1.0f) {
        u = 1.0f - u;
        v = 1.0f - v;
    }
    return a * (1.0f - u - v) + b * u + c * v;
}

u32 random_next()
{
    return seeds.integer = seeds.integer * 1664525 + 1013904223;
}
