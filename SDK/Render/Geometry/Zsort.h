// The depth-sorted draw list: translucent things wait here, and are drawn far to near after the opaque ones.
#pragma once

#include "SDK/GEN/Base/Word.h"

using ZsortCallback = void (*)(Word argument, u16 short_argument);

// The buckets span the two depths; what lies outside is still sorted, only slower. A 0 stands for the default: 1024
// buckets, 1024 items, from 2 to 750. Whatever was queued is dropped.
bool zsort_init(u32 buckets, u32 items, float near_depth, float far_depth);
bool zsort_init_default();
void zsort_tidyup();

// Of equal depths the newest is drawn first. A full list makes room by drawing its farthest item at once.
void zsort_add(float depth, ZsortCallback callback, Word argument, u16 short_argument = 0);
void zsort_flush();
