// The pointer-sized word in which method arguments, list data and hook words travel.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "Platform/Types.h"

using Word = std::intptr_t;

// A float travels as its bits, a reference as an address.
template <class T>
Word to_word(std::type_identity_t<T> value)
{
    if constexpr (std::is_reference_v<T>)
        return reinterpret_cast<Word>(&value);
    else if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<Word>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return std::bit_cast<u32>(value);
    else
        return static_cast<Word>(value);
}

template <class T>
T from_word(Word word)
{
    if constexpr (std::is_reference_v<T>)
        return *reinterpret_cast<std::remove_reference_t<T>*>(word);
    else if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(word);
    else if constexpr (std::is_floating_point_v<T>)
        return std::bit_cast<T>(static_cast<u32>(word));
    else
        return static_cast<T>(word);
}
