// Small blocks: pools of one size each, so that the many small records never fragment a zone.
#include <algorithm>
#include <bit>
#include <span>

#include "SDK/GEN/Memman/Heap.h"

namespace {

constexpr u32 END_OF_LIST = 0xFFFFFFFF;

sPoolChain& chain_for(sHeapZone& zone, size_t block_size)
{
    return zone.chains[block_size / MEM_ALIGNMENT - 1];
}

bool holds(const sPool* pool, const std::byte* block)
{
    return pool && static_cast<size_t>(block - pool->block) < pool->buffer_size;
}

// Enters `owner` for every page whose first byte lies in the pool's buffer.
void map_pages(sHeap& heap, const sPool& pool, sPool* owner)
{
    const auto start = static_cast<size_t>(pool.block - heap.base);
    for (size_t at = round_up(start, POOL_BUFFER_SIZE); at < start + pool.buffer_size; at += POOL_BUFFER_SIZE)
        heap.pool_at_page[at / POOL_BUFFER_SIZE] = owner;
}

constexpr size_t BITS = 64;

void note_open(sPoolChain& chain, size_t place, bool open)
{
    u64& word = chain.open[place / BITS];
    const u64 bit = u64{1} << (place % BITS);
    word = open ? word | bit : word & ~bit;
}

// The pools from `from` on have moved in the chain, or their free lists have changed.
void renumber(sPoolChain& chain, size_t from)
{
    const size_t count = chain.pools.size();
    chain.open.resize((count + BITS - 1) / BITS);
    for (size_t place = from; place < count; ++place) {
        chain.pools[place]->place = static_cast<u32>(place);
        note_open(chain, place, chain.pools[place]->first_free != END_OF_LIST);
    }
    if (count % BITS != 0)
        chain.open.back() &= (u64{1} << (count % BITS)) - 1;
}

void push_free(sPool& pool, u32 offset)
{
    poke(pool.block + offset, pool.first_free);
    pool.first_free = offset;
}

std::vector<u32> sorted_free_offsets(const sPool& pool)
{
    std::vector<u32> offsets;
    for (u32 offset = pool.first_free; offset != END_OF_LIST; offset = peek<u32>(pool.block + offset))
        offsets.push_back(offset);
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

// Gives the pool its buffer. The free offsets are ascending, and count from `skipped` bytes before the buffer.
void set_buffer(sPool& pool, sHeapZone& zone, std::span<std::byte> buffer, std::span<const u32> free, u32 skipped = 0)
{
    map_pages(*zone.heap, pool, nullptr);
    pool.block = buffer.data();
    pool.buffer_size = static_cast<u32>(buffer.size());
    pool.blocks_in_use = pool.buffer_size / pool.block_size - static_cast<u32>(free.size());
    map_pages(*zone.heap, pool, &pool);

    pool.first_free = END_OF_LIST;
    for (auto offset = free.rbegin(); offset != free.rend(); ++offset)
        push_free(pool, *offset - skipped);
}

sPool& add_pool(sHeapZone& zone, size_t block_size, size_t position, std::byte* buffer)
{
    std::unique_ptr<sPool> pool(new (std::nothrow) sPool{});
    if (!pool)
        mem_exception("mem_alloc_small_block(): Failed to allocate small-block buffer");
    pool->block = buffer;
    pool->flags = HANDLE_POOL_BUFFER;
    pool->block_size = static_cast<u32>(block_size);
    if (zone.movable)
        handle_chain_insert(*pool, zone.handles);

    sPoolChain& chain = chain_for(zone, block_size);
    sPool& added = **chain.pools.insert(chain.pools.begin() + static_cast<std::ptrdiff_t>(position), std::move(pool));
    renumber(chain, position);
    return added;
}

// In a zone that is nearly full, a pool takes at most half of what is left.
bool open_new_pool(size_t block_size, sHeapZone& zone)
{
    const size_t size = round_up(std::clamp(zone.free_bytes / 2, block_size, POOL_BUFFER_SIZE), block_size);
    std::byte* buffer = mem_alloc_large_block(size, zone);
    if (!buffer)
        return false;

    sPoolChain& chain = chain_for(zone, block_size);
    sPool& pool = add_pool(zone, block_size, chain.pools.size(), buffer);
    pool.buffer_size = static_cast<u32>(size);
    pool.first_free = END_OF_LIST;
    for (u32 offset = pool.buffer_size; offset > 0;)
        push_free(pool, offset -= pool.block_size);
    note_open(chain, pool.place, true);
    map_pages(*zone.heap, pool, &pool);
    return true;
}

void release_pool(sPool& pool, sHeapZone& zone)
{
    map_pages(*zone.heap, pool, nullptr);
    if (zone.movable)
        handle_chain_remove(pool, zone.handles);
    mem_zone_release_block(pool.block, zone);

    sPoolChain& chain = chain_for(zone, pool.block_size);
    const size_t place = pool.place;
    chain.pools.erase(chain.pools.begin() + static_cast<std::ptrdiff_t>(place));
    renumber(chain, place);
}

// The chain runs from the highest address down, so those of the upper pool come first.
void hand_over_handles(sPool& lower, sPool& upper)
{
    while (lower.handles && lower.handles->block >= upper.block) {
        sHandle& handle = *lower.handles;
        handle_chain_remove(handle, lower.handles);
        handle_chain_insert(handle, upper.handles);
    }
}

// Gives the pool's lowest run of free blocks back to the zone. What lies above a run becomes the next pool.
void mem_release_consecutive_free_small_blocks(size_t position, sHeapZone& zone, sPool& pool)
{
    const std::vector<u32> free = sorted_free_offsets(pool);
    if (free.empty())
        return;
    size_t count = 1;
    while (count < free.size() && free[count] == free[count - 1] + pool.block_size)
        ++count;

    const std::span buffer(pool.block, pool.buffer_size);
    const u32 start = free[0], end = free[count - 1] + pool.block_size;
    const bool keeps_below = start > 0, keeps_above = end < buffer.size();
    if (end - start < (keeps_below + keeps_above) * SIZE_WORD + MEM_ALIGNMENT)
        return set_buffer(pool, zone, buffer, free);

    std::byte* run = keeps_below ? mem_split_block(buffer.data(), start) : buffer.data();
    if (keeps_below)
        set_buffer(pool, zone, buffer.first(start), {});
    if (keeps_above) {
        std::byte* above = mem_split_block(run, static_cast<size_t>(&buffer[end] - run) - SIZE_WORD);
        sPool& upper = keeps_below ? add_pool(zone, pool.block_size, position + 1, above) : pool;
        set_buffer(upper, zone, buffer.subspan(end), std::span(free).subspan(count), end);
        if (keeps_below)
            hand_over_handles(pool, upper);
    }
    mem_zone_release_block(run, zone);
}

sPool* first_open_pool(const sPoolChain& chain)
{
    for (size_t word = 0; word < chain.open.size(); ++word) {
        if (chain.open[word] != 0)
            return chain.pools[word * BITS + static_cast<size_t>(std::countr_zero(chain.open[word]))].get();
    }
    return nullptr;
}

void reorganise_chain(sPoolChain& chain, sHeapZone& zone)
{
    if (!chain.pools.empty() && chain.pools.front()->blocks_in_use == 0)
        release_pool(*chain.pools.front(), zone);

    for (size_t i = 0; i < chain.pools.size(); ++i) {
        sPool& pool = *chain.pools[i];
        const std::byte* old_buffer = pool.block;
        mem_release_consecutive_free_small_blocks(i, zone, pool);
        if (pool.block != old_buffer)
            mem_release_consecutive_free_small_blocks(i, zone, pool);
    }

    renumber(chain, 0);
}

}  // namespace

// From the first pool of the chain that has room; a new pool goes at the end.
std::byte* mem_alloc_small_block(size_t size, sHeapZone& zone)
{
    sPoolChain& chain = chain_for(zone, size);
    sPool* pool = first_open_pool(chain);
    if (!pool && open_new_pool(size, zone))
        pool = first_open_pool(chain);  // making room may have reorganised the chain
    if (!pool)
        return nullptr;

    std::byte* block = pool->block + pool->first_free;
    pool->first_free = peek<u32>(block);
    ++pool->blocks_in_use;
    if (pool->first_free == END_OF_LIST)
        note_open(chain, pool->place, false);
    return block;
}

// An empty pool goes back to the zone, except the first of its size: a size in steady use keeps a buffer.
void mem_free_small_block(std::byte* block, size_t size, sHeapZone& zone)
{
    sPoolChain& chain = chain_for(zone, size);
    sPool& pool = *mem_find_pool(zone, block, size);
    if (pool.first_free == END_OF_LIST)
        note_open(chain, pool.place, true);
    push_free(pool, static_cast<u32>(block - pool.block));
    poison(block, size);

    if (--pool.blocks_in_use == 0 && (pool.place != 0 || pool.buffer_size < POOL_BUFFER_SIZE))
        release_pool(pool, zone);
}

// A full-size buffer holds the first byte of the block's page or of the next. Only a cut-down one is searched for.
sPool* mem_find_pool(sHeapZone& zone, const std::byte* block, size_t size)
{
    sPool* const* page = &zone.heap->pool_at_page[static_cast<size_t>(block - zone.heap->base) / POOL_BUFFER_SIZE];
    if (sPool* pool = page[!holds(page[0], block)]; holds(pool, block))
        return pool;

    for (const auto& pool : chain_for(zone, size).pools) {
        if (holds(pool.get(), block))
            return pool.get();
    }
    return nullptr;
}

void mem_reorganise_small_blocks(sHeapZone& zone)
{
    for (sPoolChain& chain : zone.chains)
        reorganise_chain(chain, zone);
}

void mem_pool_moved(sPool& pool, std::byte* buffer, sHeap& heap)
{
    for (sHandle* handle = pool.handles; handle; handle = handle->next)
        handle->block += buffer - pool.block;
    map_pages(heap, pool, nullptr);
    pool.block = buffer;
    map_pages(heap, pool, &pool);

    for (u32 offset = pool.first_free; offset != END_OF_LIST; offset = peek<u32>(buffer + offset))
        poison(buffer + offset, pool.block_size);
}
