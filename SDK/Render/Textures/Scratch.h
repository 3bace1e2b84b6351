// The scratch pool: short-lived memory for the renderer's file loaders, taken from either end of one block and given
// back all at once. A loader resets it before it starts and frees it when it ends. Its block is a movable one of the
// heap, which stays where it is while the pool has it.
#pragma once

#include <new>

#include "SDK/GEN/Objects/List.h"

// Makes the pool ready, with all its memory free.
bool scratch_reset();
void scratch_free();

// For the next reset; 0 is the default size.
void scratch_set_size(size_t size);

// Not zeroed. Null, with ERR_OUT_OF_MEMORY, when the pool is full.
void* scratch_alloc(size_t size);
void* scratch_alloc_top(size_t size);

// Where the next block from the bottom will lie. Releasing to it gives back all that was taken there since.
void* scratch_mark();
void scratch_release_to(void* mark);
size_t scratch_remaining();

enum class ScratchEnd { Bottom, Top };

namespace scratch_core {

void* take_node(ScratchEnd end);
sListNode* append(sListNode* list, Word data, ScratchEnd end);

}  // namespace scratch_core

// Lists that can be walked and searched like any other, but never have a node removed and are never destroyed.
template <class T>
sList<T>* scratch_list_create(ScratchEnd end = ScratchEnd::Bottom)
{
    void* node = scratch_core::take_node(end);
    if (!node)
        return nullptr;
    auto* list = ::new (node) sList<T>;
    list_core::make_empty(*list);
    return list;
}

template <class T>
sList<T>* scratch_list_create_top()
{
    return scratch_list_create<T>(ScratchEnd::Top);
}

// Null for a null list.
template <class T>
sListNode* scratch_list_append(sList<T>* list, ListItem<T> item)
{
    return scratch_core::append(list, to_word<T>(item), ScratchEnd::Bottom);
}

template <class T>
sListNode* scratch_list_append_top(sList<T>* list, ListItem<T> item)
{
    return scratch_core::append(list, to_word<T>(item), ScratchEnd::Top);
}
