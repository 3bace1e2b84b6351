// Square roots by table, good to about 0.1%.
#include "SDK/GEN/Maths/FastRoots.h"

namespace {

constexpr u32 MANTISSA_MASK = 0x007FE000;

constexpr double sample_point(u32 index)
{
    return std::bit_cast<float>(std::bit_cast<u32>(0.5f) | index << ROOT_INDEX_SHIFT);
}

// Heron's method, for values from 0.5 to 2; std::sqrt is not constexpr.
constexpr double square_root(double value)
{
    double root = 1.0;
    for (int step = 0; step < 6; ++step)
        root = (root + value / root) / 2.0;
    return root;
}

constexpr RootTable make_table(double (*function)(double), u32 entry_for_one)
{
    RootTable table{};
    for (u32 index = 0; index < table.size(); ++index) {
        const auto result = static_cast<float>(function(sample_point(index)));
        table[index] = result == 1.0f ? entry_for_one : std::bit_cast<u32>(result) & MANTISSA_MASK;
    }
    return table;
}

constexpr double reciprocal_root(double value)
{
    return 1.0 / square_root(value);
}

}  // namespace

constexpr RootTable sqrt_table = make_table(square_root, 0);
// At 1.0 the exponent comes out as that of 0.5, so the largest mantissa is the nearest.
constexpr RootTable rsqrt_table = make_table(reciprocal_root, MANTISSA_MASK);
