// How a message's fields travel: little-endian, unpadded, and coarse where that saves bytes.
#include "Source/Network/Wire.h"

#include "SDK/GEN/Maths/Scalar.h"

namespace {

constexpr int FLOAT_MANTISSA_BITS = 23, FLOAT_BIAS = 127;
constexpr int MANTISSA_BITS = 9, BIAS = 31, HIGHEST_EXPONENT = 62;
constexpr int DROPPED_BITS = FLOAT_MANTISSA_BITS - MANTISSA_BITS;
constexpr u32 SIGN = 0x8000, EXPONENT_MASK = 0x3F, MANTISSA_MASK = 0x1FF;

constexpr float QUATERNION_SCALE = 127.0f;
constexpr float HALVES = 2.0f, LARGEST_AMOUNT = 127.5f;

}  // namespace

u16 compact_float_encode(float value)
{
    const u32 bits = std::bit_cast<u32>(std::abs(value));
    const int exponent =
        std::clamp(static_cast<int>(bits >> FLOAT_MANTISSA_BITS) - FLOAT_BIAS + BIAS, 0, HIGHEST_EXPONENT);
    return static_cast<u16>((std::signbit(value) ? SIGN : 0) | static_cast<u32>(exponent) << MANTISSA_BITS
                            | (bits >> DROPPED_BITS & MANTISSA_MASK));
}

// The bits that were dropped are filled with the mantissa's own.
float compact_float_decode(u16 bits)
{
    constexpr int SPARE_BITS = 2 * MANTISSA_BITS - DROPPED_BITS;
    const u32 field = u32{bits} >> MANTISSA_BITS & EXPONENT_MASK, mantissa = bits & MANTISSA_MASK;
    const int exponent = field > HIGHEST_EXPONENT ? -BIAS - 1 : static_cast<int>(field) - BIAS;
    const float size =
        std::bit_cast<float>(static_cast<u32>(exponent + FLOAT_BIAS) << FLOAT_MANTISSA_BITS | mantissa << DROPPED_BITS
                             | mantissa >> SPARE_BITS << MANTISSA_BITS | mantissa);
    return bits & SIGN ? -size : size;
}

template <Scalar Stored>
void sNetWire::scaled(float& value, float scale)
{
    i32 steps = reader_ ? 0 : round_to_int(value * scale);
    number<Stored>(steps);
    value = static_cast<float>(steps) / scale;
}

void sNetWire::compact(float& value)
{
    u16 bits = compact_float_encode(value);
    number<u16>(bits);
    value = compact_float_decode(bits);
}

void sNetWire::halves(float& amount)
{
    amount = std::clamp(amount, 0.0f, LARGEST_AMOUNT);
    scaled<u8>(amount, HALVES);
}

void sNetWire::position(Vec3& position)
{
    for (float* coordinate : {&position.x, &position.y, &position.z})
        scaled<i16>(*coordinate, 1.0f);
}

void sNetWire::orientation(Quat& rotation)
{
    if (rotation.w < 0.0f)
        rotation = rotation * -1.0f;
    for (float* component : {&rotation.x, &rotation.y, &rotation.z, &rotation.w})
        scaled<i8>(*component, QUATERNION_SCALE);
}

void sNetWire::write_padded(std::string_view text, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        writer_.write<char>(i < text.size() ? text[i] : '\0');
}
