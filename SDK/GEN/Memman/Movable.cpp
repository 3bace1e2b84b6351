// Movable blocks, and the compaction that slides them to the top of their zone.
#include <algorithm>
#include <cstring>

#include "SDK/GEN/Memman/Heap.h"
#include "SDK/GEN/Memman/Records.h"

namespace {

sHandle*& chain_of(const sHandle& handle, size_t size, sHeapZone& zone)
{
    if (handle.flags & HANDLE_SMALL_BLOCK)
        return mem_find_pool(zone, handle.block, block_size_for(size))->handles;
    return zone.handles;
}

void attach_block(sHandle& handle, std::byte* block, size_t size, sHeapZone& zone)
{
    handle.block = block;
    handle.flags = is_small_block(size) ? HANDLE_SMALL_BLOCK : 0;
    handle_chain_insert(handle, chain_of(handle, size, zone));
}

// The handle's block is a new one of the zone.
bool mem_handle_alloc_block(sHandle& handle, size_t size, sHeapZone& zone)
{
    std::byte* block = mem_alloc_in_zone(size, zone);
    if (!block)
        return false;
    attach_block(handle, block, size, zone);
    return true;
}

void free_block(sHandle& handle, size_t size, sHeapZone& zone)
{
    handle_chain_remove(handle, chain_of(handle, size, zone));
    mem_free_in_zone(handle.block, size, zone);
}

void move_block(sHandle& handle, std::byte* to, sHeap& heap)
{
    const size_t size = SIZE_WORD + size_word(handle.block);
    unpoison(handle.block - SIZE_WORD, size);
    unpoison(to - SIZE_WORD, size);
    std::memmove(to - SIZE_WORD, handle.block - SIZE_WORD, size);
    poison(to - SIZE_WORD, SIZE_WORD);

    if (handle.flags & HANDLE_POOL_BUFFER)
        mem_pool_moved(static_cast<sPool&>(handle), to, heap);
    else
        handle.block = to;
}

}  // namespace

void handle_chain_insert(sHandle& handle, sHandle*& chain)
{
    sHandle** link = &chain;
    while (*link && (*link)->block > handle.block)
        link = &(*link)->next;
    handle.next = std::exchange(*link, &handle);
}

void handle_chain_remove(sHandle& handle, sHandle*& chain)
{
    sHandle** link = &chain;
    while (*link != &handle)
        link = &(*link)->next;
    *link = handle.next;
}

void mem_compact_zone(sHeapZone& zone)
{
    const bool is_compact = zone.first_free == zone.base + SIZE_WORD && size_word(zone.first_free) == zone.free_bytes;
    if (is_compact || !zone.first_free)
        return;

    std::byte* top = zone.base + zone.size;
    for (sHandle* handle = zone.handles; handle; handle = handle->next) {
        std::byte* place = top - size_word(handle->block);
        if (place != handle->block)
            move_block(*handle, place, *zone.heap);
        top = place - SIZE_WORD;
    }
    mem_zone_make_free(zone, static_cast<size_t>(top - zone.base));
}

sHandle* mem_alloc_movable(size_t size)
{
    HeapPtr<sHandle> handle = mem_make<sHandle>();
    if (!handle || !mem_handle_alloc_block(*handle, size, mem_current_heap()->movable))
        return nullptr;
    return handle.release();
}

void mem_free_movable(sHandle* handle, size_t size, sHeap* heap)
{
    if (!handle)
        return;
    free_block(*handle, size, heap->movable);
    mem_free_fixed(handle, sizeof(sHandle), heap);
}

bool mem_realloc_movable(sHandle& handle, size_t old_size, size_t new_size, Resize how, sHeap* heap)
{
    sHeapZone& zone = heap->movable;
    if (mem_resize_in_place(handle.block, old_size, new_size, zone))
        return true;
    if (how == Resize::InPlace)
        return fail(ERR_BAD_ARGUMENT);

    std::byte* block = mem_alloc_in_zone(new_size, zone);  // may move the old block
    if (!block)
        return false;
    std::memcpy(block, handle.block, std::min(old_size, new_size));
    free_block(handle, old_size, zone);
    attach_block(handle, block, new_size, zone);
    return true;
}
