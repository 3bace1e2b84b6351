// What the readers of the environment file share.
#pragma once

#include <vector>

#include "Shared/Token/Blocks.h"

// "hours:minutes:seconds" as seconds since midnight; what is left out counts as 0.
bool env_read_time(sTokenFile& file, float& seconds);

// Calls read(index) inside each of the first `count` blocks that are an `item`, and skips all others.
template <class Read>
bool read_first_items(sTokenFile& file, TokenId item, size_t count, Read&& read)
{
    size_t index = 0;
    return read_blocks(file, [&](TokenId id) { return id != item || index == count || read(index++); });
}

// A count, then its elements. Those that the file leaves out keep their defaults.
template <class Element, class Read>
bool read_elements(sTokenFile& file, TokenId item, std::vector<Element>& elements, Read&& read)
{
    u32 count;
    if (!read_count(file, count))
        return false;
    elements = std::vector<Element>(count);
    return read_first_items(file, item, count, [&](size_t index) { return read(elements[index]); });
}
