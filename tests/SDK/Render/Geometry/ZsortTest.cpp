// The depth-sorted draw list: translucent things wait here, and are drawn far to near after the opaque ones.
#include "SDK/Render/Geometry/Zsort.h"
#include "tests/Support/Heap.h"

namespace {

std::string drawn;

void add(float depth, char name)
{
    zsort_add(
        depth, [](Word argument, u16) { drawn += static_cast<char>(argument); }, name);
}

class ZsortTest : public HeapTest {
protected:
    ZsortTest() { drawn.clear(); }
    ~ZsortTest() override { zsort_tidyup(); }
};

TEST_F(ZsortTest, DrawsFarToNearAndTheNewestOfEqualsFirst)
{
    ASSERT_TRUE(zsort_init_default());
    add(100.0f, 'f');
    add(-1.0f, 'h');
    add(800.0f, 'b');
    add(100.01f, 'd');
    add(1.0f, 'g');
    add(9000.0f, 'a');
    add(100.0f, 'e');
    add(750.0f, 'c');
    zsort_flush();
    zsort_flush();
    EXPECT_EQ(drawn, "abcdefgh");
}

TEST_F(ZsortTest, AFullListDrawsItsFarthestItemAtOnce)
{
    ASSERT_TRUE(zsort_init(0, 2, 0, 0));
    add(10, 'c');
    add(20, 'a');
    add(30, 'b');
    EXPECT_EQ(drawn, "a");
    zsort_flush();
    EXPECT_EQ(drawn, "abc");
}

}  // namespace
