// The engine's lists, sorting, hash tables and symbols.
#include <gmock/gmock.h>

#include "SDK/GEN/Objects/HashTable.h"
#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Objects/Symbols.h"
#include "tests/Support/Heap.h"

namespace {

using testing::ElementsAre;

class Containers : public HeapTest {
protected:
    Containers() { lists_init(); }
    ~Containers() override
    {
        for (sList<int>* list : lists_)
            list_destroy(list);
        lists_tidyup();
        EXPECT_EQ(bytes_in_use(), 0u);
    }

    sList<int>& list_of(std::initializer_list<int> items)
    {
        sList<int>& list = *lists_.emplace_back(list_create<int>());
        for (const int item : items)
            list_append(list, item);
        return list;
    }

    static std::vector<int> items_of(const sList<int>& list)
    {
        std::vector<int> items;
        for (const int item : list)
            items.push_back(item);
        return items;
    }

private:
    std::vector<sList<int>*> lists_;
};

TEST_F(Containers, AListIsWalkedEditedAndJoined)
{
    sList<int>& list = list_of({1, -2, 3, 4});
    EXPECT_EQ(list_next(list, 0), 1);
    EXPECT_EQ(list_next(list, 4), 0);
    EXPECT_EQ(list_next_cyclic(list, 4), 1);
    EXPECT_EQ(list_prev_cyclic(list, 1), 4);
    EXPECT_EQ(list_next_cyclic(list, 9), 0);

    for (const int item : list) {
        if (item % 2 == 0)
            list_remove(list, item);
    }
    list_add_unique(list, 3);
    list_add_unique(list, 7);
    list_destroy(list.next);  // no head
    sList<int>& other = list_of({8, 9});
    list_splice(list, other);

    EXPECT_EQ(list_pop_last(list), 9);
    EXPECT_EQ(list_pop_first(other), 0);
    EXPECT_THAT(items_of(list), ElementsAre(7, 1, 3, 8));
}

TEST_F(Containers, SortingKeepsEqualsInOrderUnlessTheTestIsNotStrict)
{
    sList<int>& list = list_of({31, 12, 33, 14, 25});
    list_sort(list, [](int a, int b) { return a / 10 < b / 10; });
    EXPECT_THAT(items_of(list), ElementsAre(12, 14, 25, 31, 33));
    list_sort(list, [](int a, int b) { return a / 10 <= b / 10; });
    EXPECT_THAT(items_of(list), ElementsAre(14, 12, 25, 33, 31));
    EXPECT_EQ(list_last(list), 31);
}

TEST_F(Containers, AHashTableFindsTheFirstOfEqualKeys)
{
    EXPECT_EQ(hash_string("ABCD"), 0xC8C6C4C2);
    auto* table = hash_create<std::string_view, int>(16, hash_string, equal_nocase);
    ASSERT_TRUE(hash_insert(*table, "ALPHA", 1) && hash_insert(*table, "Bravo", 2) && hash_insert(*table, "alpha", 3));

    EXPECT_EQ(*hash_find(*table, "Alpha"), 1);
    EXPECT_TRUE(hash_remove(*table, "Alpha"));
    EXPECT_EQ(*hash_find(*table, "Alpha"), 3);
    EXPECT_EQ(hash_find_key_of_value(*table, 2), "Bravo");
    EXPECT_FALSE(hash_remove(*table, "Charlie"));
    hash_destroy(table);
}

TEST_F(Containers, SymbolsIgnoreCaseAndLongTails)
{
    EXPECT_FALSE(getsym("Rotor"));
    ASSERT_TRUE(symbols_init());
    const sSymbol* rotor = getsym("Rotor");
    EXPECT_EQ(getsym("ROTOR"), rotor);
    EXPECT_EQ(rotor->name, "Rotor");
    EXPECT_NE(getsym("Rotor2"), rotor);
    EXPECT_EQ(getsym(std::string(32, 'x') + "1"), getsym(std::string(32, 'x') + "2"));
    symbols_tidyup();
}

}  // namespace
