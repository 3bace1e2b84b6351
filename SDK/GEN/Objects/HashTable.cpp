// A small chained hash table in the engine's heap.
#include "SDK/GEN/Objects/HashTable.h"

u32 hash_string(std::string_view text)
{
    u32 hash = 0;
    for (size_t i = 0; i < std::min(text.size(), HASHED_LENGTH); ++i) {
        hash ^= u32{static_cast<u8>(fold_case(text[i]))} << (i % 4 * 8);
        if (i % 4 == 3)
            hash = std::rotl(hash, 1);
    }
    return hash;
}
