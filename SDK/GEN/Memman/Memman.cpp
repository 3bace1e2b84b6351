// The engine's heaps.
#include "SDK/GEN/Memman/Memman.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <fmt/core.h>

#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Memman/Heap.h"

namespace {

// Never destroyed: as the process ends, the destructors of other modules' state still ask for the current heap.
constinit union LastingStack {
    constexpr LastingStack() : heaps() {}
    ~LastingStack() {}

    std::vector<sHeap*> heaps;
} lasting;

// Every heap, oldest first. The newest is the current one.
constinit std::vector<sHeap*>& heapdef_stack = lasting.heaps;

void mem_stop()
{
    while (!heapdef_stack.empty())
        mem_destroy_heap(heapdef_stack.back());
}

void lay_out_zones(sHeap& heap)
{
    const size_t quarter = heap.size / 4 / MEM_ALIGNMENT * MEM_ALIGNMENT;
    heap.fixed = {.heap = &heap, .base = heap.base, .size = 3 * quarter, .next = &heap.movable};
    heap.movable = {.heap = &heap, .base = heap.base + 3 * quarter, .size = quarter, .movable = true};
    mem_zone_make_free(heap.fixed, heap.fixed.size);
    mem_zone_make_free(heap.movable, heap.movable.size);
    heap.pool_at_page.resize(heap.size / POOL_BUFFER_SIZE + 2);
}

size_t zone_free_bytes(const sHeapZone& zone)
{
    size_t bytes = zone.free_bytes;
    for (const sPoolChain& chain : zone.chains) {
        if (chain.pools.empty())
            continue;
        const sPool& first = *chain.pools.front();
        bytes += first.buffer_size - first.blocks_in_use * first.block_size;
    }
    return bytes;
}

constexpr sModuleStep STEPS[] = {{nullptr, mem_stop}};
constinit CountedModule module(STEPS, {.stop = mem_stop, .tidyup_name = "mem_tidyup"});

}  // namespace

bool mem_init()
{
    return module.init();
}

void mem_tidyup()
{
    module.tidyup();
}

void mem_exception(std::string_view message)
{
    fatal_error(fmt::format("mem_exception occurred: {}, memory manager", message));
    app_exit();
}

sHeap* mem_create_heap(void* base, size_t size)
{
    std::unique_ptr<sHeap> heap(new (std::nothrow) sHeap{static_cast<std::byte*>(base), size});
    if (!heap)
        mem_exception("mem_create_heap(): Failed to allocate heap-zone");
    if (!base) {
        heap->owned_memory.reset(new (std::nothrow) std::byte[size]);
        heap->base = heap->owned_memory.get();
        if (!heap->base)
            return fail(ERR_OUT_OF_MEMORY);
    }
    lay_out_zones(*heap);
    return heapdef_stack.emplace_back(heap.release());
}

void mem_destroy_heap(sHeap* heap)
{
    std::erase(heapdef_stack, heap);
    unpoison(heap->base, heap->size);
    delete heap;
}

sHeap* mem_current_heap()
{
    return heapdef_stack.empty() ? nullptr : heapdef_stack.back();
}

std::byte* mem_alloc_in_zone(size_t request, sHeapZone& zone)
{
    const size_t size = block_size_for(request);
    std::byte* block = is_small_block(size) ? mem_alloc_small_block(size, zone) : mem_alloc_large_block(size, zone);
    if (!block)
        return nullptr;
    unpoison(block, request);
    zone.heap->bytes_in_use += size;
    return block;
}

void mem_free_in_zone(std::byte* block, size_t request, sHeapZone& zone)
{
    const size_t size = block_size_for(request);
    zone.heap->bytes_in_use -= size;
    if (is_small_block(size))
        mem_free_small_block(block, size, zone);
    else
        mem_zone_release_block(block, zone);
}

bool mem_resize_in_place(std::byte* block, size_t old_request, size_t new_request, sHeapZone& zone)
{
    const size_t old_size = block_size_for(old_request), new_size = block_size_for(new_request);
    if (is_small_block(old_size) || is_small_block(new_size) || !mem_resize_block(block, new_size, zone))
        return false;
    poison(block, size_word(block));
    unpoison(block, new_request);
    zone.heap->bytes_in_use += new_size - old_size;
    return true;
}

void* mem_alloc_fixed(size_t size)
{
    sHeap* heap = mem_current_heap();
    return heap ? mem_alloc_in_zone(size, heap->fixed) : fail(ERR_NOT_STARTED);
}

void mem_free_fixed(void* block, size_t size, sHeap* heap)
{
    if (block && heap)
        mem_free_in_zone(static_cast<std::byte*>(block), size, heap->fixed);
}

bool mem_realloc_fixed(void*& block, size_t old_size, size_t new_size, Resize how, sHeap* heap)
{
    if (!block)
        return (block = mem_alloc_fixed(new_size)) != nullptr;
    if (mem_resize_in_place(static_cast<std::byte*>(block), old_size, new_size, heap->fixed))
        return true;
    if (how == Resize::InPlace)
        return fail(ERR_BAD_ARGUMENT);

    void* moved = mem_alloc_in_zone(new_size, heap->fixed);
    if (!moved)
        return false;
    std::memcpy(moved, block, std::min(old_size, new_size));
    mem_free_fixed(std::exchange(block, moved), old_size, heap);
    return true;
}

void mem_lock_movable_zone(sHeap& heap, bool locked)
{
    heap.movable.locked = locked;
}

size_t mem_heap_size(const sHeap& heap)
{
    return heap.size;
}

size_t mem_heap_free_bytes(const sHeap& heap)
{
    return zone_free_bytes(heap.fixed);
}

size_t mem_heap_free_bytes_movable(const sHeap& heap)
{
    return zone_free_bytes(heap.movable);
}

size_t mem_heap_largest_free(const sHeap& heap)
{
    return std::max(mem_zone_largest_free(heap.fixed), SIZE_WORD) - SIZE_WORD;
}

size_t mem_heap_bytes_in_use(const sHeap& heap)
{
    return heap.bytes_in_use;
}
