// The memory manager's own records, shared by its files. Callers include Memman.h or Records.h.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "SDK/GEN/Memman/Memman.h"
#include "SDK/GEN/Memman/Poison.h"

// Before every block of a zone, used or free, lies the number of its bytes. A block is named by the address after it.
constexpr size_t SIZE_WORD = sizeof(u64);
constexpr size_t MAX_SMALL_BLOCK = 64;
constexpr size_t POOL_BUFFER_SIZE = 4096;

constexpr u32 HANDLE_SMALL_BLOCK = 0x2;
constexpr u32 HANDLE_POOL_BUFFER = 0x4;  // the handle is an sPool

// A buffer cut into small blocks of one size. It is the handle of that buffer, so that compaction can move it.
struct sPool : sHandle {
    u32 first_free;  // an offset into the buffer, like the link in each free block
    u32 block_size;
    u32 buffer_size;
    u32 blocks_in_use;
    sHandle* handles;  // of the movable blocks inside
    u32 place;         // in its chain
};

// A block is taken from the first pool of the chain that has one free, so that the later pools can empty.
struct sPoolChain {
    std::vector<std::unique_ptr<sPool>> pools;
    std::vector<u64> open;  // bit n of word n / 64 for the pool at place n, while it has a free block
};

struct sHeapZone {
    sHeap* heap;
    std::byte* base;
    size_t size;
    bool movable;
    bool locked;            // never compacted, so that its blocks stay where they are
    std::byte* first_free;  // free blocks are linked in address order, and no two touch
    size_t free_bytes;      // the sum of their size words
    sHandle* handles;       // of its large movable blocks and pool buffers, highest address first
    std::array<sPoolChain, MAX_SMALL_BLOCK / MEM_ALIGNMENT> chains;
    sHeapZone* next;
};

struct sHeap {
    std::byte* base;
    size_t size;
    std::unique_ptr<std::byte[]> owned_memory;
    sHeapZone fixed;    // the lower three quarters; it grows into the other
    sHeapZone movable;  // the top quarter
    size_t bytes_in_use;
    std::vector<sPool*> pool_at_page;  // the pool, if any, that holds the first byte of each POOL_BUFFER_SIZE bytes
};

constexpr size_t round_up(size_t size, size_t step)
{
    return (size + step - 1) / step * step;
}

// The block that serves a request: even an empty one must hold a link once it is free. Saturates.
constexpr size_t block_size_for(size_t request)
{
    constexpr size_t LARGEST = SIZE_MAX / 2 + 1;
    return request == 0 ? MEM_ALIGNMENT : round_up(request < LARGEST ? request : LARGEST, MEM_ALIGNMENT);
}

constexpr bool is_small_block(size_t size)
{
    return size <= MAX_SMALL_BLOCK;
}

inline size_t size_word(const std::byte* block)
{
    return peek<u64>(block - SIZE_WORD);
}

// Memman.cpp. These take what the caller asked for, and keep the heap's count and the poison in step with it.
std::byte* mem_alloc_in_zone(size_t request, sHeapZone& zone);
void mem_free_in_zone(std::byte* block, size_t request, sHeapZone& zone);
bool mem_resize_in_place(std::byte* block, size_t old_request, size_t new_request, sHeapZone& zone);
[[noreturn]] void mem_exception(std::string_view message);

// Zone.cpp. Sizes are multiples of MEM_ALIGNMENT.
void mem_zone_make_free(sHeapZone& zone, size_t size);  // its only free space is the lowest `size` bytes
std::byte* mem_alloc_large_block(size_t size, sHeapZone& zone);
void mem_zone_release_block(std::byte* block, sHeapZone& zone);
bool mem_resize_block(std::byte* block, size_t size, sHeapZone& zone);
std::byte* mem_split_block(std::byte* block, size_t front_size);  // answers the back part
size_t mem_zone_largest_free(const sHeapZone& zone);

// SmallBlocks.cpp
std::byte* mem_alloc_small_block(size_t size, sHeapZone& zone);
void mem_free_small_block(std::byte* block, size_t size, sHeapZone& zone);
sPool* mem_find_pool(sHeapZone& zone, const std::byte* block, size_t size);
void mem_reorganise_small_blocks(sHeapZone& zone);
void mem_pool_moved(sPool& pool, std::byte* buffer, sHeap& heap);

// Movable.cpp
void handle_chain_insert(sHandle& handle, sHandle*& chain);
void handle_chain_remove(sHandle& handle, sHandle*& chain);
void mem_compact_zone(sHeapZone& zone);
