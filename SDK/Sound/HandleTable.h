// Small numbers for the sound system's records, given out again oldest first so that a stale one stays invalid long.
#pragma once

#include <array>

#include "SDK/Sound/Sound.h"

template <class Record, u32 SIZE>
class HandleTable {
public:
    HandleTable()
    {
        for (u32 handle = 1; handle < SIZE; ++handle)
            release(handle);
    }

    // 0 when none is free.
    u32 take(Record& record)
    {
        const u32 handle = head_;
        if (!handle)
            return fail(SND_ERR_NO_HANDLE), 0;
        head_ = slots_[handle].next_free;
        slots_[handle] = {&record, 0};
        return handle;
    }

    void release(u32 handle)
    {
        slots_[handle] = {};
        (head_ ? slots_[tail_].next_free : head_) = handle;
        tail_ = handle;
    }

    Record* find(u32 handle) const
    {
        return handle < SIZE && slots_[handle].record ? slots_[handle].record : fail(SND_ERR_BAD_HANDLE);
    }

    // The visit may release the handle.
    template <class Visit>
    void for_each(Visit visit)
    {
        for (u32 handle = 1; handle < SIZE; ++handle) {
            if (slots_[handle].record)
                visit(handle, *slots_[handle].record);
        }
    }

private:
    struct sSlot {
        Record* record;
        u32 next_free;
    };

    std::array<sSlot, SIZE> slots_{};
    u32 head_ = 0;
    u32 tail_ = 0;
};
