// Large blocks: first fit from a zone's list of free blocks.
#include <algorithm>

#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Memman/Heap.h"

namespace {

constexpr size_t SMALLEST_SPLIT = SIZE_WORD + MEM_ALIGNMENT;  // less than this cannot be a block of its own

void set_size_word(std::byte* block, size_t size)
{
    poke<u64>(block - SIZE_WORD, size);
}

std::byte* next_free(const std::byte* block)
{
    return peek<std::byte*>(block);
}

std::byte* block_after(std::byte* block)
{
    return block + size_word(block) + SIZE_WORD;
}

// Where an address lies in the free list: between these two, either of which may be null.
struct sFreePlace {
    std::byte* before;
    std::byte* after;
};

sFreePlace find_place(const sHeapZone& zone, const std::byte* address)
{
    sFreePlace place = {nullptr, zone.first_free};
    while (place.after && place.after < address)
        place = {place.after, next_free(place.after)};
    return place;
}

void link_free(sHeapZone& zone, std::byte* before, std::byte* block)
{
    if (before)
        poke(before, block);
    else
        zone.first_free = block;
}

// Takes the free block that lies after the place out of the list, whole.
std::byte* take_free_block(sHeapZone& zone, sFreePlace place)
{
    link_free(zone, place.before, next_free(place.after));
    zone.free_bytes -= size_word(place.after);
    return place.after;
}

void merge_with_next(std::byte* block)
{
    set_size_word(block, size_word(block) + SIZE_WORD + size_word(block_after(block)));
}

void release_tail(std::byte* block, size_t size, sHeapZone& zone)
{
    if (size_word(block) - size >= SMALLEST_SPLIT)
        mem_zone_release_block(mem_split_block(block, size), zone);
}

// Cuts from the end of the free block, which so keeps its place in the list.
std::byte* mem_zone_find_free_block(size_t size, sHeapZone& zone)
{
    if (size > zone.free_bytes)
        return nullptr;
    sFreePlace place = {nullptr, zone.first_free};
    while (place.after && size_word(place.after) < size)
        place = {place.after, next_free(place.after)};
    if (!place.after)
        return nullptr;

    const size_t spare = size_word(place.after) - size;
    if (spare < SMALLEST_SPLIT)
        return take_free_block(zone, place);
    zone.free_bytes -= size + SIZE_WORD;
    return mem_split_block(place.after, spare - SIZE_WORD);
}

bool has_room_at_base(const sHeapZone& zone, size_t size)
{
    return zone.first_free == zone.base + SIZE_WORD && size_word(zone.first_free) >= size;
}

// Moves the boundary between the zones up, over the new block.
std::byte* take_from_next_zone(size_t size, sHeapZone& zone)
{
    sHeapZone& next = *zone.next;
    if (!has_room_at_base(next, size) && next.movable && !next.locked)
        mem_compact_zone(next);
    if (!has_room_at_base(next, size))
        return nullptr;

    std::byte* block = take_free_block(next, {nullptr, next.first_free});
    release_tail(block, size, next);
    const size_t taken = SIZE_WORD + size_word(block);
    zone.size += taken;
    next.base += taken;
    next.size -= taken;
    return block;
}

bool mem_zone_grow_in_place(std::byte* block, size_t size, sHeapZone& zone)
{
    const sFreePlace place = find_place(zone, block);
    if (place.after != block_after(block) || size_word(block) + SIZE_WORD + size_word(place.after) < size)
        return false;
    take_free_block(zone, place);
    merge_with_next(block);
    return true;
}

}  // namespace

void mem_zone_make_free(sHeapZone& zone, size_t size)
{
    zone.first_free = nullptr;
    zone.free_bytes = 0;
    if (size < SMALLEST_SPLIT)
        return;
    set_size_word(zone.base + SIZE_WORD, size - SIZE_WORD);
    mem_zone_release_block(zone.base + SIZE_WORD, zone);
}

std::byte* mem_alloc_large_block(size_t size, sHeapZone& zone)
{
    if (std::byte* block = mem_zone_find_free_block(size, zone))
        return block;

    mem_reorganise_small_blocks(zone);
    if (zone.movable && !zone.locked)
        mem_compact_zone(zone);
    std::byte* block = mem_zone_find_free_block(size, zone);
    if (!block && zone.next)
        block = take_from_next_zone(size, zone);
    return block ? block : fail(ERR_OUT_OF_MEMORY);
}

void mem_zone_release_block(std::byte* block, sHeapZone& zone)
{
    poison(block - SIZE_WORD, SIZE_WORD + size_word(block));
    sFreePlace place = find_place(zone, block);
    if (place.after == block_after(block)) {
        place.after = next_free(take_free_block(zone, place));
        merge_with_next(block);
    }
    zone.free_bytes += size_word(block);
    if (place.before && block_after(place.before) == block) {
        merge_with_next(place.before);
        zone.free_bytes += SIZE_WORD;
    } else {
        poke(block, place.after);
        link_free(zone, place.before, block);
    }
}

bool mem_resize_block(std::byte* block, size_t size, sHeapZone& zone)
{
    if (size > size_word(block) && !mem_zone_grow_in_place(block, size, zone))
        return false;
    release_tail(block, size, zone);
    return true;
}

std::byte* mem_split_block(std::byte* block, size_t front_size)
{
    std::byte* back = block + front_size + SIZE_WORD;
    set_size_word(back, size_word(block) - front_size - SIZE_WORD);
    set_size_word(block, front_size);
    return back;
}

size_t mem_zone_largest_free(const sHeapZone& zone)
{
    size_t largest = 0;
    for (const std::byte* block = zone.first_free; block; block = next_free(block))
        largest = std::max(largest, size_word(block));
    return largest;
}
