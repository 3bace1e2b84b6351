// An array in the engine's heap that an instance owns through a pointer and a count, as instances are zeroed records.
#pragma once

#include <span>

#include "SDK/GEN/Memman/Records.h"

template <class T>
void owned_array_free(T*& items, u32& count)
{
    mem_delete_array(std::span<T>(items, count));
    items = nullptr;
    count = 0;
}

// Replaces what was there with `new_count` zeroed items; none for 0. False, and nothing, when the heap is full.
template <class T>
bool owned_array_allocate(T*& items, u32& count, u32 new_count)
{
    owned_array_free(items, count);
    if (new_count == 0)
        return true;
    const std::span<T> made = mem_new_array<T>(new_count);
    if (!made.data())
        return false;
    items = made.data();
    count = new_count;
    return true;
}
