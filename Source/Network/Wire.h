// How a message's fields travel: little-endian, unpadded, and coarse where that saves bytes. A message lists its fields
// once, to an `sNetWire`, which either writes or reads each of them.
#pragma once

#include <optional>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Maths/Quaternion.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// A sign, six bits of exponent and nine of mantissa.
u16 compact_float_encode(float value);
float compact_float_decode(u16 bits);

class sNetWire {
public:
    sNetWire() = default;
    explicit sNetWire(std::span<const std::byte> received) : reader_(received) {}

    // As a number of the type `Stored`.
    template <Scalar Stored, Scalar T>
    void number(T& value)
    {
        if (reader_)
            value = static_cast<T>(reader_->read<Stored>());
        else
            writer_.write<Stored>(static_cast<Stored>(value));
    }

    void object(Handle& handle) { number<u16>(handle); }
    void byte(u32& value) { number<u8>(value); }
    void word(u32& value) { number<u32>(value); }
    void real(float& value) { number<float>(value); }
    void compact(float& value);
    void halves(float& amount);        // one byte: 0 to 127.5
    void position(Vec3& position);     // whole metres
    void orientation(Quat& rotation);  // a byte for each component; it arrives only roughly of unit length

    // Padded with zeros to `size` bytes.
    template <size_t LENGTH>
    void text(FixedText<LENGTH>& text, size_t size = LENGTH + 1)
    {
        if (reader_)
            text = text_of(reader_->take(size));
        else
            write_padded(text, size);
    }

    std::span<const std::byte> written() const { return writer_.bytes(); }
    bool read_exactly() const { return reader_ && reader_->ok() && reader_->remaining() == 0; }

private:
    template <Scalar Stored>
    void scaled(float& value, float scale);
    void write_padded(std::string_view text, size_t size);

    std::optional<ByteReader> reader_;
    ByteWriter writer_;
};
