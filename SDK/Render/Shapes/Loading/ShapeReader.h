// A token file as shapes read it: blocks in a fixed order, every number checked, and an error code for each fault.
#pragma once

#include "SDK/Render/Shapes/Loading/ShapeErrors.h"
#include "Shared/Token/Blocks.h"

constexpr u32 NO_INDEX = 0xFFFFFFFF;

// An index into a table of `count` entries.
struct sIndex {
    u32& value;
    size_t count;
    bool may_be_none = false;
};

template <class Table>
sIndex index_into(const Table& table, u32& value)
{
    return {value, table.size()};
}

template <class Table>
sIndex index_or_none(const Table& table, u32& value)
{
    return {value, table.size(), true};
}

// An index in the file, which stands for that entry of the table.
template <class T>
struct sEntry {
    const std::vector<T>& table;
    T& value;
};

template <class T>
sEntry<T> entry_of(const std::vector<T>& table, T& value)
{
    return {table, value};
}

inline bool require(bool condition, ErrorCode code = ERR_FAILED)
{
    return condition ? true : fail(code);
}

class ShapeReader {
public:
    explicit ShapeReader(sTokenFile& token_file) : file(token_file) {}

    template <class... Values>
    bool values(Values&&... values)
    {
        return (value(values) && ...);
    }

    // A uint at the end of a block, which keeps its value when the block stops before it.
    bool optional(u32& value) { return require(read_optional(file, value), ERR_SHAPE_UINT); }

    bool count(u32& count, size_t most = UINT32_MAX)
    {
        return require(read_count(file, count), ERR_SHAPE_UINT) && require(count <= most);
    }

    template <class Read>
    bool any_block(Read&& read)
    {
        TokenId id;
        return require(enter_next_block(file, id), ERR_SHAPE_BLOCK_ID) && read(id) && leave();
    }

    template <class Read>
    bool block(TokenId expected, Read&& read)
    {
        return any_block([&](TokenId id) { return require(id == expected, ERR_SHAPE_WRONG_BLOCK) && read(); });
    }

    template <class... Values>
    bool item(TokenId expected, Values&&... contents)
    {
        return block(expected, [&] { return values(contents...); });
    }

    // Calls read(id) in each block that is left.
    template <class Read>
    bool remaining_blocks(Read&& read)
    {
        for (TokenId id; file.read_blockid(id);) {
            if (!read(id) || !leave())
                return false;
        }
        return require(file.at_end(), ERR_SHAPE_BLOCK_ID);
    }

    // A count, and then read() that many times.
    template <class Read>
    bool repeat(Read&& read, size_t most = UINT32_MAX)
    {
        u32 left;
        if (!count(left, most))
            return false;
        while (left > 0 && read())
            --left;
        return left == 0;
    }

    // list ( count item ( ... ) ... ): read(element) is called in each item.
    template <class T, class Read>
    bool table(TokenId list, TokenId item_id, std::vector<T>& items, Read&& read)
    {
        const auto read_one = [&] { return block(item_id, [&] { return read(items.emplace_back()); }); };
        return block(list, [&] { return repeat(read_one); });
    }

    template <class T>
    bool table(TokenId list, TokenId item_id, std::vector<T>& items)
    {
        return table(list, item_id, items, [&](T& element) { return value(element); });
    }

    bool leave() { return require(file.read_end_block(), ERR_SHAPE_BLOCK_END); }

    sTokenFile& file;

private:
    bool value(u32& number) { return require(file.read_uint(number), ERR_SHAPE_UINT); }
    bool value(i32& number) { return require(file.read_int(number), ERR_SHAPE_INT); }
    bool value(sHex<u32> word) { return require(file.read_dword(word.value), ERR_SHAPE_DWORD); }
    bool value(float& number) { return require(file.read_float(number) && std::isfinite(number), ERR_SHAPE_FLOAT); }
    bool value(TokenId& keyword) { return require(file.read_token(keyword), ERR_SHAPE_KEYWORD); }
    bool value(std::string& text) { return require(file.read_string8(text), ERR_SHAPE_STRING); }
    bool value(Vec2& v) { return values(v.x, v.y); }
    bool value(Vec3& v) { return values(v.x, v.y, v.z); }
    bool value(Quat& q) { return values(q.x, q.y, q.z, q.w); }
    bool value(Mat34& m) { return values(m.rotation.right, m.rotation.up, m.rotation.forward, m.position); }

    bool value(sIndex index)
    {
        return value(index.value)
               && require(index.value < index.count || (index.may_be_none && index.value == NO_INDEX));
    }

    template <class T>
    bool value(sEntry<T> entry)
    {
        u32 index;
        if (!value(index_into(entry.table, index)))
            return false;
        entry.value = entry.table[index];
        return true;
    }
};
