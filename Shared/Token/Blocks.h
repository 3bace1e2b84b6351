// What every loader and saver does: walking, expecting and writing blocks. Each helper leaves the blocks that it
// enters, skipping what its function did not read. After a failure, file.where() names the place.
//
//     read_blocks(file, [&](TokenId id) {
//         switch (id) {
//         case KR_Mass: return read_value(file, cargo.mass);
//         case TK_colour: return read_values(file, as_hex(cargo.tint), cargo.glow);
//         default: return true;
//         }
//     });
#pragma once

#include <iterator>

#include "SDK/GEN/Memman/Records.h"
#include "Shared/Token/Values.h"

// Calls read(id) inside each block that is left in the current block, or in the file. Comments are passed over.
template <class Read>
bool read_blocks(sTokenFile& file, Read&& read)
{
    for (TokenId id; file.read_blockid(id);) {
        if ((id != TK_comment && !read(id)) || !file.read_end_block())
            return false;
    }
    return file.at_end();
}

// Enters the next block that is no comment. Fails with TOKEN_ERR_SYNTAX when there is none.
bool enter_next_block(sTokenFile& file, TokenId& id);
// The same, and it must be this one.
bool enter_block(sTokenFile& file, TokenId expected);

// Calls read() inside the next block, which must be this one.
template <class Read>
bool read_block(sTokenFile& file, TokenId expected, Read&& read)
{
    return enter_block(file, expected) && read() && file.read_end_block();
}

// Calls read(id) inside the next block, which must be there.
template <class Read>
bool read_any_block(sTokenFile& file, Read&& read)
{
    TokenId id;
    return enter_next_block(file, id) && read(id) && file.read_end_block();
}

// keyword ( values )
template <class... Values>
bool read_item(sTokenFile& file, TokenId expected, Values&&... values)
{
    return read_block(file, expected, [&] { return read_values(file, values...); });
}

// A count, then that many `item` blocks, into a std::vector or a HeapArray: read(element) is called inside each.
template <class Items, class Read>
bool read_counted(sTokenFile& file, TokenId item, Items& items, Read&& read)
{
    u32 count;
    if (!read_count(file, count))
        return false;
    if constexpr (requires { items.emplace_back(); })
        items.clear();
    else if (!items.resize(count))
        return false;
    for (u32 index = 0; index < count; ++index) {
        if constexpr (requires { items.emplace_back(); })
            items.emplace_back();
        if (!read_block(file, item, [&] { return read(items[index]); }))
            return false;
    }
    return true;
}

// list ( count item ( ... ) item ( ... ) )
template <class Items, class Read>
bool read_list(sTokenFile& file, TokenId list, TokenId item, Items& items, Read&& read)
{
    return read_block(file, list, [&] { return read_counted(file, item, items, read); });
}

template <class Items>
bool read_list(sTokenFile& file, TokenId list, TokenId item, Items& items)
{
    return read_list(file, list, item, items, [&](auto& element) { return read_value(file, element); });
}

template <class Write>
bool write_block(sTokenFile& file, TokenId id, std::string_view name, Write&& write)
{
    return file.write_blockid(id, name) && write() && file.write_end_block();
}

template <class Write>
bool write_block(sTokenFile& file, TokenId id, Write&& write)
{
    return write_block(file, id, {}, write);
}

template <class... Values>
bool write_item(sTokenFile& file, TokenId id, const Values&... values)
{
    return write_block(file, id, [&] { return write_values(file, values...); });
}

// What read_list reads: write(element) is called inside each `item` block.
template <class Items, class Write>
bool write_list(sTokenFile& file, TokenId list, TokenId item, const Items& items, Write&& write)
{
    return write_block(file, list, [&] {
        return write_value(file, std::size(items))
               && std::all_of(std::begin(items), std::end(items), [&](const auto& element) {
                      return write_block(file, item, [&] { return write(element); });
                  });
    });
}

template <class Items>
bool write_list(sTokenFile& file, TokenId list, TokenId item, const Items& items)
{
    return write_list(file, list, item, items, [&](const auto& element) { return write_value(file, element); });
}

// Opens the file, calls write(file) and closes it. The old file is replaced only when all of that succeeds.
template <class Write>
[[nodiscard]] bool write_token_file(std::string_view path, u32 flags, char file_type, char file_type_ver, Write&& write,
                                    Compression compression = STOKEN_KIND_NONE)
{
    TokenFilePtr file = stoken_open(path, flags, file_type, file_type_ver, compression);
    return file && write(*file) && stoken_close(std::move(file));
}
