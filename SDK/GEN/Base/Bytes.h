// Fixed-width numbers in files and messages, read and written one by one.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Types.h"

template <class T>
concept Scalar = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <Scalar T>
T load_number(const std::byte* from, std::endian order = std::endian::little)
{
    std::array<std::byte, sizeof(T)> bytes;
    std::copy_n(from, sizeof(T), bytes.begin());
    if (order != std::endian::native)
        std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
}

template <Scalar T>
void store_number(std::byte* to, std::type_identity_t<T> value, std::endian order = std::endian::little)
{
    auto bytes = std::bit_cast<std::array<std::byte, sizeof(T)>>(value);
    if (order != std::endian::native)
        std::reverse(bytes.begin(), bytes.end());
    std::copy_n(bytes.begin(), sizeof(T), to);
}

inline std::span<const std::byte> bytes_of(std::string_view text)
{
    return std::as_bytes(std::span(text));
}

inline std::string_view text_of(std::span<const std::byte> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reading past the end gives zeros and is remembered, so that a whole record is read and then checked once.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : rest_(bytes) {}

    template <Scalar T>
    T read(std::endian order = std::endian::little)
    {
        const auto bytes = take(sizeof(T));
        return bytes.empty() ? T{} : load_number<T>(bytes.data(), order);
    }

    // Empty when fewer are left.
    std::span<const std::byte> take(size_t count)
    {
        if (count > rest_.size()) {
            ok_ = false;
            return rest_ = {};
        }
        const auto taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    size_t remaining() const { return rest_.size(); }
    bool ok() const { return ok_; }

private:
    std::span<const std::byte> rest_;
    bool ok_ = true;
};

class ByteWriter {
public:
    template <Scalar T>
    void write(std::type_identity_t<T> value, std::endian order = std::endian::little)
    {
        bytes_.resize(bytes_.size() + sizeof(T));
        store_number<T>(&bytes_[bytes_.size() - sizeof(T)], value, order);
    }

    void append(std::span<const std::byte> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    std::span<const std::byte> bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    std::vector<std::byte> bytes_;
};
