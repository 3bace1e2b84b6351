// Tells AddressSanitizer which bytes of a heap a caller may touch. In other builds these are plain loads and stores.
#pragma once

#include <sanitizer/asan_interface.h>

#include "Platform/Types.h"

inline void poison([[maybe_unused]] const void* start, [[maybe_unused]] size_t size)
{
    ASAN_POISON_MEMORY_REGION(start, size);
}

inline void unpoison([[maybe_unused]] const void* start, [[maybe_unused]] size_t size)
{
    ASAN_UNPOISON_MEMORY_REGION(start, size);
}

// The manager's own words lie in poisoned memory, which callers use for other types in between.
template <class T>
[[gnu::no_sanitize_address]] T peek(const std::byte* address)
{
    using Aliasing [[gnu::may_alias]] = T;
    return *reinterpret_cast<const Aliasing*>(address);
}

template <class T>
[[gnu::no_sanitize_address]] void poke(std::byte* address, T value)
{
    using Aliasing [[gnu::may_alias]] = T;
    *reinterpret_cast<Aliasing*>(address) = value;
}
