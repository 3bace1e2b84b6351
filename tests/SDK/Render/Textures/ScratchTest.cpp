#include "SDK/Render/Textures/Scratch.h"
#include "tests/Support/Heap.h"

using Scratch = HeapTest;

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
    EXPECT_FALSE(scratch_new_array<u64>(1 << 30).data());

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
