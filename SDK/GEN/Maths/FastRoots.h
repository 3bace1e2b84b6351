// Square roots by table, good to about 0.1%. They ignore the sign and never give NaN or 0; the flight model relies on
// that, and recorded flights on their exact bits.
#pragma once

#include <array>
#include <bit>

#include "Platform/Types.h"

// Mantissas of the root, by the lowest bit of the exponent and the top nine of the mantissa. Built by the compiler.
using RootTable = std::array<u32, 1024>;
extern const RootTable sqrt_table;
extern const RootTable rsqrt_table;

constexpr u32 FLOAT_EXPONENT_MASK = 0x7F800000;
constexpr int ROOT_INDEX_SHIFT = 14;

constexpr size_t root_table_index(u32 bits)
{
    return (bits >> ROOT_INDEX_SHIFT) % RootTable().size();
}

inline float fast_sqrt(float value)
{
    const u32 bits = std::bit_cast<u32>(value);
    const u32 halved_exponent = (((bits & FLOAT_EXPONENT_MASK) + 0x3F800000) >> 1) & FLOAT_EXPONENT_MASK;
    return std::bit_cast<float>(halved_exponent | sqrt_table[root_table_index(bits)]);
}

// 1 / sqrt(value)
inline float rsqrt_approx(float value)
{
    const u32 bits = std::bit_cast<u32>(value);
    const u32 negated_half_exponent = ((0xBE000000 - (bits & FLOAT_EXPONENT_MASK)) >> 1) & FLOAT_EXPONENT_MASK;
    return std::bit_cast<float>(negated_half_exponent | rsqrt_table[root_table_index(bits)]);
}

// `rsqrt_approx` after one Newton step: good to about 1.5e-6.
inline float rsqrt_refined(float value)
{
    const float root = rsqrt_approx(value);
    return (3.0f - value * root * root) * root * 0.5f;
}
