// The scratch pool: short-lived memory for the renderer's file loaders, taken from either end of one block and given
// back all at once.
#include <cstring>

#include "SDK/Render/Textures/Scratch.h"
#include "tests/Support/Heap.h"

using Scratch = HeapTest;

class SmallHeapScratch : public HeapTest {
protected:
    SmallHeapScratch() : HeapTest(1 << 20) {}
};

TEST_F(Scratch, HandsOutBothEndsUntilTheyMeet)
{
    const size_t before = bytes_in_use();
    scratch_set_size(64);
    ASSERT_TRUE(scratch_reset());
    auto* first = static_cast<char*>(scratch_alloc(0));
    void* mark = scratch_mark();
    EXPECT_EQ(scratch_alloc(8), first + 8);
    EXPECT_EQ(scratch_alloc_top(5), first + 56);
    EXPECT_FALSE(scratch_alloc(24)) << "would take exactly what remains";

    scratch_release_to(first + 56);
    EXPECT_EQ(scratch_remaining(), 32u);
    scratch_release_to(mark);
    EXPECT_EQ(scratch_remaining(), 48u);
    scratch_free();
    EXPECT_FALSE(scratch_alloc(1));
    EXPECT_EQ(bytes_in_use(), before);
}

TEST_F(Scratch, ItsListsAreWalkedLikeAnyOther)
{
    scratch_set_size(0);
    ASSERT_TRUE(scratch_reset());
    sList<int>* list = scratch_list_create_top<int>();
    EXPECT_TRUE(list->empty());
    ASSERT_TRUE(scratch_list_append(list, 1) && scratch_list_append_top(list, 2));
    EXPECT_EQ(list_count(*list), 2u);
    EXPECT_EQ(list_last(*list), 2);
    scratch_free();
}

// Its block is movable memory, which the fixed zone can take room from only once the pool has let go of it.
TEST_F(SmallHeapScratch, ItsBlockStaysWhereItIsWhileThePoolHasIt)
{
    sHandle* above = mem_alloc_movable(100'000);
    scratch_set_size(100'000);
    ASSERT_TRUE(scratch_reset());
    mem_free_movable(above, 100'000);
    auto* const first = static_cast<char*>(scratch_alloc(4));
    std::memcpy(first, "kept", 5);
    ASSERT_TRUE(mem_alloc_fixed(mem_heap_largest_free(*heap)));

    EXPECT_FALSE(mem_alloc_fixed(80'000));
    ASSERT_TRUE(scratch_reset());
    EXPECT_EQ(scratch_alloc(4), first) << "the same block, reused";
    EXPECT_STREQ(first, "kept");

    scratch_free();
    EXPECT_TRUE(mem_alloc_fixed(80'000));
    scratch_set_size(0);
}

TEST_F(SmallHeapScratch, AResizeThatFailsKeepsTheBlockButHandsOutNothing)
{
    scratch_set_size(1000);
    ASSERT_TRUE(scratch_reset());
    std::memcpy(scratch_alloc(4), "kept", 5);
    const size_t in_use = bytes_in_use();

    scratch_set_size(2 << 20);  // more than the heap holds
    EXPECT_FALSE(scratch_reset());
    EXPECT_FALSE(scratch_alloc(1));
    EXPECT_EQ(bytes_in_use(), in_use) << "the block is kept";

    scratch_set_size(1000);
    ASSERT_TRUE(scratch_reset());
    EXPECT_STREQ(static_cast<char*>(scratch_alloc(4)), "kept");
    scratch_free();
    scratch_set_size(0);
}

TEST_F(Scratch, AResetOfAnotherSizeResizesTheBlock)
{
    const size_t before = bytes_in_use();
    for (const size_t size : {1000, 5000, 40, 3000}) {
        scratch_set_size(size);
        ASSERT_TRUE(scratch_reset());
        EXPECT_EQ(scratch_remaining(), size);
        void* most = scratch_alloc(size - 16);
        ASSERT_TRUE(most);
        std::memset(most, 1, size - 16);
    }
    scratch_free();
    EXPECT_EQ(bytes_in_use(), before);
    scratch_set_size(0);
}
