#include "SDK/Render/Textures/Scratch.h"

#include <functional>
#include <utility>

#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Memman/Memman.h"

namespace {

constexpr size_t DEFAULT_SIZE = 4 << 20;

// The block is a fixed one, as loaders keep addresses into it while they allocate elsewhere in the heap.
struct sPool {
    size_t wanted_size = DEFAULT_SIZE;
    std::span<std::byte> block;
    std::byte* low = nullptr;
    std::byte* high = nullptr;
} pool;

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

bool scratch_reset()
{
    if (pool.block.size() != pool.wanted_size) {
        scratch_free();
        auto* block = static_cast<std::byte*>(mem_alloc_fixed(pool.wanted_size));
        if (!block)
            return false;
        pool.block = {block, pool.wanted_size};
    }
    pool.low = pool.block.data();
    pool.high = pool.low + aligned_down(pool.block.size());
    return true;
}

void scratch_free()
{
    if (pool.block.data())
        mem_free_fixed(pool.block.data(), pool.block.size());
    pool = {pool.wanted_size, {}};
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
    if (not_after(pool.block.data(), mark) && not_after(mark, pool.low))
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
