// Handles in the order of their arrival.
#include "Source/World/ObjectList.h"

namespace {

Handle following(const std::vector<Handle>& handles, Handle handle)
{
    const auto found = std::find(handles.begin(), handles.end(), handle);
    if (found == handles.end())
        return 0;
    return found + 1 == handles.end() ? handles.front() : found[1];
}

}  // namespace

bool ObjectList::contains(Handle handle) const
{
    return handle && std::find(handles_.begin(), handles_.end(), handle) != handles_.end();
}

std::vector<Handle> ObjectList::handles() const
{
    std::vector<Handle> all = handles_;
    std::erase(all, 0);
    return all;
}

Handle ObjectList::after(Handle handle) const
{
    return following(handles(), handle);
}

Handle ObjectList::before(Handle handle) const
{
    std::vector<Handle> reversed = handles();
    std::reverse(reversed.begin(), reversed.end());
    return following(reversed, handle);
}

void ObjectList::append(Handle handle)
{
    handles_.push_back(handle);
    count_ += handle != 0;
}

void ObjectList::remove(Handle handle)
{
    const auto found = std::find(handles_.begin(), handles_.end(), handle);
    if (!handle || found == handles_.end())
        return;
    --count_;
    if (walks_ > 0)
        *found = 0;
    else
        handles_.erase(found);
}

void ObjectList::clear()
{
    count_ = 0;
    handles_.assign(walks_ > 0 ? handles_.size() : 0, 0);
}
