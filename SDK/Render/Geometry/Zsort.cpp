// The depth-sorted draw list: translucent things wait here, and are drawn far to near after the opaque ones.
#include "SDK/Render/Geometry/Zsort.h"

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/GEN/Memman/Records.h"

namespace {

constexpr u32 DEFAULT_BUCKETS = 1024;
constexpr u32 DEFAULT_ITEMS = 1024;
constexpr float DEFAULT_NEAR = 2.0f;
constexpr float DEFAULT_FAR = 750.0f;

struct sZsortItem {
    sZsortItem* next;  // in the same bucket, and no farther
    float depth;
    u16 short_argument;
    ZsortCallback callback;
    Word argument;
};

struct {
    HeapArray<sZsortItem*> buckets;
    HeapArray<sZsortItem> items;
    size_t used = 0;
    float near_depth = 0.0f, far_depth = 0.0f;
    float buckets_per_metre = 0.0f;
} zsort;

size_t bucket_of(float depth)
{
    const size_t last = zsort.buckets.size() - 1;
    if (!(depth > zsort.near_depth))
        return 0;
    if (depth >= zsort.far_depth)
        return last;
    return std::min<size_t>(round_to_int((depth - zsort.near_depth) * zsort.buckets_per_metre), last);
}

sZsortItem* draw_first_of(sZsortItem*& bucket)
{
    sZsortItem* const item = std::exchange(bucket, bucket->next);
    item->callback(item->argument, item->short_argument);
    return item;
}

// Null only when no item is free and none waits.
sZsortItem* take_item()
{
    if (zsort.used < zsort.items.size())
        return &zsort.items[zsort.used++];
    for (size_t i = zsort.buckets.size(); i-- > 0;)
        if (zsort.buckets[i])
            return draw_first_of(zsort.buckets[i]);
    return nullptr;
}

void empty_list()
{
    std::fill(zsort.buckets.begin(), zsort.buckets.end(), nullptr);
    zsort.used = 0;
}

}  // namespace

bool zsort_init(u32 buckets, u32 items, float near_depth, float far_depth)
{
    if (!zsort.buckets.resize(buckets ? buckets : DEFAULT_BUCKETS)
        || !zsort.items.resize(items ? items : DEFAULT_ITEMS)) {
        zsort_tidyup();
        return false;
    }
    zsort.near_depth = near_depth != 0.0f ? near_depth : DEFAULT_NEAR;
    zsort.far_depth = far_depth != 0.0f ? far_depth : DEFAULT_FAR;
    zsort.buckets_per_metre = static_cast<float>(zsort.buckets.size() - 1) / (zsort.far_depth - zsort.near_depth);
    empty_list();
    return true;
}

bool zsort_init_default()
{
    return zsort_init(DEFAULT_BUCKETS, DEFAULT_ITEMS, DEFAULT_NEAR, DEFAULT_FAR);
}

void zsort_tidyup()
{
    zsort.buckets.clear();
    zsort.items.clear();
    zsort.used = 0;
}

void zsort_add(float depth, ZsortCallback callback, Word argument, u16 short_argument)
{
    sZsortItem* const item = take_item();
    if (!item)
        return callback(argument, short_argument);
    sZsortItem** link = &zsort.buckets[bucket_of(depth)];
    while (*link && depth < (*link)->depth)
        link = &(*link)->next;
    *item = {*link, depth, short_argument, callback, argument};
    *link = item;
}

void zsort_flush()
{
    if (zsort.used == 0)
        return;
    for (size_t i = zsort.buckets.size(); i-- > 0;)
        while (zsort.buckets[i])
            draw_first_of(zsort.buckets[i]);
    empty_list();
}
