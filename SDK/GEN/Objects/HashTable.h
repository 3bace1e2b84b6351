// A small chained hash table in the engine's heap. It keeps keys as they are given: a name must outlive its entry.
#pragma once

#include <bit>
#include <optional>
#include <string_view>

#include "Platform/Text.h"
#include "SDK/GEN/Memman/Records.h"

constexpr size_t HASHED_LENGTH = 32;

// Of the first HASHED_LENGTH characters, without regard to their case.
u32 hash_string(std::string_view text);

template <class Key, class Value>
struct sHashTable {
    using KeyType = Key;
    using ValueType = Value;
    struct sEntry {
        sEntry* next;
        Key key;
        Value value;
    };

    u32 (*hash)(Key key);
    bool (*equal)(Key stored, Key wanted);
    HeapArray<sEntry*> buckets;

    sEntry*& bucket_of(Key key)
    {
        const u32 h = hash(key);
        return buckets[(std::rotl(h, 16) ^ h >> 2) & (buckets.size() - 1) >> 2 & 0x3FFFFFFB];
    }

    // The link that points at the first entry with the key, or else the null one at the end of its chain.
    sEntry*& link_to(Key key)
    {
        sEntry** link = &bucket_of(key);
        while (*link && !equal((*link)->key, key))
            link = &(*link)->next;
        return *link;
    }
};

template <class Key>
bool keys_identical(Key a, Key b)
{
    return a == b;
}

// For names: hash_create<std::string_view, Value>(1024, hash_string, equal_nocase).
template <class Key, class Value>
sHashTable<Key, Value>* hash_create(size_t bucket_count, u32 (*hash)(Key),
                                    bool (*equal)(Key, Key) = keys_identical<Key>)
{
    auto table = mem_make<sHashTable<Key, Value>>(hash, equal);
    return table && table->buckets.resize(bucket_count) ? table.release() : nullptr;
}

// Does not look for the key first: of equal keys, the one inserted first is found and removed first.
template <class Table>
bool hash_insert(Table& table, typename Table::KeyType key, typename Table::ValueType value)
{
    auto** link = &table.bucket_of(key);
    while (*link)
        link = &(*link)->next;
    *link = mem_new<typename Table::sEntry>(nullptr, key, std::move(value));
    return *link != nullptr;
}

template <class Table>
typename Table::ValueType* hash_find(Table& table, typename Table::KeyType key)
{
    auto* entry = table.link_to(key);
    return entry ? &entry->value : nullptr;
}

template <class Table>
std::optional<typename Table::KeyType> hash_find_key_of_value(const Table& table,
                                                              const typename Table::ValueType& value)
{
    for (const auto* entry : table.buckets) {
        for (; entry; entry = entry->next) {
            if (entry->value == value)
                return entry->key;
        }
    }
    return std::nullopt;
}

template <class Table>
bool hash_remove(Table& table, typename Table::KeyType key)
{
    auto*& link = table.link_to(key);
    if (!link)
        return false;
    mem_delete(std::exchange(link, link->next));
    return true;
}

// Calls `visit(key, value)` for each entry before it goes, and leaves the table empty.
template <class Table, class Visit>
void hash_clear_each(Table& table, Visit visit)
{
    for (auto*& entry : table.buckets) {
        while (entry) {
            visit(entry->key, entry->value);
            mem_delete(std::exchange(entry, entry->next));
        }
    }
}

// The same, and the table goes too. These three take null.
template <class Table, class Visit>
void hash_destroy_each(Table* table, Visit visit)
{
    if (!table)
        return;
    hash_clear_each(*table, visit);
    mem_delete(table);
}

template <class Table>
void hash_destroy(Table* table)
{
    hash_destroy_each(table, [](const auto&, const auto&) {});
}

// For values that came from `mem_new`.
template <class Table>
void hash_destroy_free_values(Table* table)
{
    hash_destroy_each(table, [](const auto&, auto* value) { mem_delete(value); });
}
