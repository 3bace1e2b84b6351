// Handles in the order of their arrival. While it is walked any of them may be removed, and new ones are visited too.
#pragma once

#include <algorithm>
#include <vector>

#include "SDK/GEN/Objects/ObjectTable.h"

class ObjectList {
public:
    // While one exists, a removal only leaves a gap.
    class Walk {
    public:
        explicit Walk(const ObjectList& list) : list_(list)
        {
            ++list_.walks_;
            skip_gaps();
        }
        Walk(const Walk&) = delete;
        ~Walk()
        {
            if (--list_.walks_ == 0 && list_.count_ != list_.handles_.size())
                std::erase(list_.handles_, 0);
        }

        Handle operator*() const { return list_.handles_[index_]; }
        void operator++()
        {
            ++index_;
            skip_gaps();
        }
        bool operator!=(std::default_sentinel_t) const { return index_ < list_.handles_.size(); }

    private:
        void skip_gaps()
        {
            while (index_ < list_.handles_.size() && !list_.handles_[index_])
                ++index_;
        }

        const ObjectList& list_;
        size_t index_ = 0;
    };

    Walk begin() const { return Walk(*this); }
    std::default_sentinel_t end() const { return {}; }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool contains(Handle handle) const;
    std::vector<Handle> handles() const;

    // These two wrap round, and answer 0 for a handle that is not in the list.
    Handle after(Handle handle) const;
    Handle before(Handle handle) const;

    void append(Handle handle);
    // Its first mention, if any.
    void remove(Handle handle);
    void clear();

private:
    mutable std::vector<Handle> handles_;
    mutable int walks_ = 0;
    size_t count_ = 0;
};
