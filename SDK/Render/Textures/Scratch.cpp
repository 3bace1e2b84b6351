// The scratch pool: short-lived memory for the renderer's file loaders, taken from either end of one block and given
// back all at once.
#include "SDK/Render/Textures/Scratch.h"

#include <functional>
#include <utility>

#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Memman/Memman.h"

namespace {

constexpr size_t DEFAULT_SIZE = 512000;

// The block is a movable one, whose zone stays locked while the pool has it: loaders keep addresses into it while
// they allocate elsewhere in the heap.
struct sPool {
    size_t wanted_size = DEFAULT_SIZE;
    sHeap* heap = nullptr;
    sHandle* block = nullptr;
    size_t size = 0;
    std::byte* low = nullptr;
    std::byte* high = nullptr;
} pool;

std::byte* start()
{
    return pool.block ? pool.block->block : nullptr;
}

// Of the wanted size, and unlocked while it may move. A resize that fails keeps the block at its old size.
bool get_block()
{
    if (!pool.block) {
        pool.heap = mem_current_heap();
        if (!pool.heap)
            return fail(ERR_NOT_STARTED);
        if (!(pool.block = mem_alloc_movable(pool.wanted_size)))
            return false;
    } else if (pool.size != pool.wanted_size) {
        mem_lock_movable_zone(*pool.heap, false);
        if (!mem_realloc_movable(*pool.block, pool.size, pool.wanted_size, Resize::Anywhere, pool.heap))
            return false;
    }
    pool.size = pool.wanted_size;
    return true;
}

constexpr size_t aligned_down(size_t size)
{
    return size & ~(MEM_ALIGNMENT - 1);
}

void* take(size_t size, ScratchEnd end)
{
    if (size >= scratch_remaining())
        return fail(ERR_OUT_OF_MEMORY);
    if (end == ScratchEnd::Top)
        return pool.high -= size;
    return std::exchange(pool.low, pool.low + size);
}

// Every block has at least one byte to spare, and so an address of its own.
void* take_padded(size_t size, ScratchEnd end)
{
    return take(size < scratch_remaining() ? aligned_down(size + MEM_ALIGNMENT) : size, end);
}

}  // namespace

// After a failed resize the pool keeps its block, but hands out nothing until a reset succeeds.
bool scratch_reset()
{
    const bool got = get_block();
    if (!pool.block)
        return false;
    mem_lock_movable_zone(*pool.heap, true);
    pool.low = start();
    pool.high = got ? pool.low + aligned_down(pool.size) : pool.low;
    return got;
}

void scratch_free()
{
    if (pool.block) {
        mem_free_movable(pool.block, pool.size, pool.heap);
        mem_lock_movable_zone(*pool.heap, false);
    }
    pool = {pool.wanted_size};
}

void scratch_set_size(size_t size)
{
    pool.wanted_size = size ? size : DEFAULT_SIZE;
}

void* scratch_alloc(size_t size)
{
    return take_padded(size, ScratchEnd::Bottom);
}

void* scratch_alloc_top(size_t size)
{
    return take_padded(size, ScratchEnd::Top);
}

void* scratch_mark()
{
    return pool.low;
}

void scratch_release_to(void* mark)
{
    const std::less_equal<void*> not_after;
    if (not_after(start(), mark) && not_after(mark, pool.low))
        pool.low = static_cast<std::byte*>(mark);
}

size_t scratch_remaining()
{
    return static_cast<size_t>(pool.high - pool.low);
}

void* scratch_core::take_node(ScratchEnd end)
{
    return take(sizeof(sListNode), end);
}

sListNode* scratch_core::append(sListNode* list, Word data, ScratchEnd end)
{
    void* place = list ? take_node(end) : nullptr;
    if (!place)
        return nullptr;
    auto* node = ::new (place) sListNode{list, list->previous, data};
    return list->previous = list->previous->next = node;
}
