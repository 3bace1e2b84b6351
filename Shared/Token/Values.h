// Typed values in token files. To make a record of your own readable, overload read_value (and write_value) beside it.
#pragma once

#include <array>
#include <concepts>
#include <type_traits>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Maths/Quaternion.h"
#include "Shared/Token/TokenFile.h"

// Stored in 32 bits. An enumeration is not checked against its range.
template <class T>
concept TokenInteger = (std::integral<T> || std::is_enum_v<T>)&&!std::same_as<T, TokenId>;

// as_hex(colour): a word that text files hold as eight hexadecimal digits.
template <class Word32>
struct sHex {
    Word32& value;
};

inline sHex<u32> as_hex(u32& value)
{
    return {value};
}

inline sHex<const u32> as_hex(const u32& value)
{
    return {value};
}

bool read_value(sTokenFile& file, float& value);
// What a text file gives back for a float that was written to it, which keeps six significant digits.
float text_float_as_read(float value);
bool read_value(sTokenFile& file, TokenId& id);
bool read_value(sTokenFile& file, sHex<u32> word);
bool read_value(sTokenFile& file, std::string& text);
bool read_value(sTokenFile& file, Vec2& vector);
bool read_value(sTokenFile& file, Vec3& vector);

template <TokenInteger T>
bool read_value(sTokenFile& file, T& value)
{
    std::conditional_t<std::is_unsigned_v<T>, u32, i32> number;
    bool read;
    if constexpr (std::is_unsigned_v<T>)
        read = file.read_uint(number);
    else
        read = file.read_int(number);
    if (read)
        value = static_cast<T>(number);
    return read;
}

template <size_t MAX_LENGTH>
bool read_value(sTokenFile& file, FixedText<MAX_LENGTH>& text)
{
    std::string whole;
    if (!file.read_string8(whole))
        return false;
    text = whole;
    return true;
}

// Arrays and spans: every element, without a count.
template <class T, size_t COUNT>
bool read_value(sTokenFile& file, std::span<T, COUNT> values)
{
    for (T& value : values) {
        if (!read_value(file, value))
            return false;
    }
    return true;
}

template <class T, size_t COUNT>
bool read_value(sTokenFile& file, T (&values)[COUNT])
{
    return read_value(file, std::span(values));
}

template <class T, size_t COUNT>
bool read_value(sTokenFile& file, std::array<T, COUNT>& values)
{
    return read_value(file, std::span(values));
}

template <class... Values>
bool read_values(sTokenFile& file, Values&&... values)
{
    return (read_value(file, values) && ...);
}

// Values at the end of a block, which may stop before any of them: those keep what they held.
template <class... Values>
bool read_optional(sTokenFile& file, Values&&... values)
{
    return read_values(file, values...) || file.at_end();
}

// A count of things that follow in the file. It is refused when the rest of the file could not hold that many.
bool read_count(sTokenFile& file, u32& count, u32 most = UINT32_MAX);

bool write_value(sTokenFile& file, float value);
bool write_value(sTokenFile& file, TokenId id);
bool write_value(sTokenFile& file, std::string_view text);
bool write_value(sTokenFile& file, const Vec3& vector);
bool write_value(sTokenFile& file, const Quat& quat);
bool write_value(sTokenFile& file, const Mat3& matrix);
bool write_value(sTokenFile& file, const Mat34& matrix);

template <TokenInteger T>
bool write_value(sTokenFile& file, T value)
{
    if constexpr (std::is_unsigned_v<T>)
        return file.write_uint(static_cast<u32>(value));
    else
        return file.write_int(static_cast<i32>(value));
}

template <class Word32>
bool write_value(sTokenFile& file, sHex<Word32> word)
{
    return file.write_dword(word.value);
}

template <class T, size_t COUNT>
bool write_value(sTokenFile& file, std::span<T, COUNT> values)
{
    for (const T& value : values) {
        if (!write_value(file, value))
            return false;
    }
    return true;
}

template <class T, size_t COUNT>
requires(!std::same_as<T, char>) bool write_value(sTokenFile& file, const T (&values)[COUNT])
{
    return write_value(file, std::span(values));
}

template <class T, size_t COUNT>
bool write_value(sTokenFile& file, const std::array<T, COUNT>& values)
{
    return write_value(file, std::span(values));
}

template <class... Values>
bool write_values(sTokenFile& file, const Values&... values)
{
    return (write_value(file, values) && ...);
}
