// The engine's heaps. A fixed block stays where it is; a movable block is reached through its handle, and moves when
// room is short. Whoever frees a block says how large it was: Records.h does that for you. For the main thread only.
#pragma once

#include "Platform/Types.h"

struct sHeap;

// A movable block. Its address holds only until the next allocation in its heap.
struct sHandle {
    std::byte* block;
    sHandle* next;
    u32 flags;
};

enum class Resize { Anywhere, InPlace };

constexpr size_t MEM_ALIGNMENT = 8;

bool mem_init();
void mem_tidyup();  // the last one destroys the heaps that are left

// Uses the memory at `base`, or the system's when that is null. The new heap becomes the current one.
sHeap* mem_create_heap(void* base, size_t size);
void mem_destroy_heap(sHeap* heap);
sHeap* mem_current_heap();

// Not zeroed. Null, with ERR_OUT_OF_MEMORY, when there is no room.
void* mem_alloc_fixed(size_t size);
void mem_free_fixed(void* block, size_t size, sHeap* heap = mem_current_heap());
// Allocates when `block` is null. On failure the block is left as it was.
bool mem_realloc_fixed(void*& block, size_t old_size, size_t new_size, Resize how = Resize::Anywhere,
                       sHeap* heap = mem_current_heap());

sHandle* mem_alloc_movable(size_t size);
void mem_free_movable(sHandle* handle, size_t size, sHeap* heap = mem_current_heap());
bool mem_realloc_movable(sHandle& handle, size_t old_size, size_t new_size, Resize how = Resize::Anywhere,
                         sHeap* heap = mem_current_heap());

// While the movable zone is locked it is not compacted, and its blocks can be used by their addresses across other
// allocations in the heap. Room for fixed blocks is then taken from it only where it has room at its base.
void mem_lock_movable_zone(sHeap& heap, bool locked);

size_t mem_heap_size(const sHeap& heap);
size_t mem_heap_free_bytes(const sHeap& heap);  // in the fixed zone
size_t mem_heap_free_bytes_movable(const sHeap& heap);
size_t mem_heap_largest_free(const sHeap& heap);  // in the fixed zone

// What callers hold, whatever the pools keep in reserve: the figure to compare when looking for a leak.
size_t mem_heap_bytes_in_use(const sHeap& heap);
