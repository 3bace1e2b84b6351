// Circular doubly linked lists of pointers, handles or numbers. A list is one pointer, so a zeroed record can hold it.
//
//     for (sLight* light : *lights)  // the body may remove the element it is at
#pragma once

#include <new>

#include "SDK/GEN/Base/Word.h"

// A list's head is a node whose data is its own address.
struct sListNode {
    sListNode* next;
    sListNode* previous;
    Word data;
};

// The most nodes that the lists keep, once given back, for the next list to take.
constexpr size_t LIST_POOLED_NODES = 100;

bool lists_init();
void lists_tidyup();

// Takes null.
void list_remove_node(sListNode* node);

// What the typed functions below are made of.
namespace list_core {

void* take_node();
void make_empty(sListNode& head);
sListNode* insert_before(sListNode& node, Word data);
sListNode* find(const sListNode& head, Word data);
void sort(sListNode& head, bool (*before)(void* context, Word a, Word b), void* context);

}  // namespace list_core

template <class T>
struct sList : sListNode {
    using Item = T;

    struct Iterator {
        const sListNode* node;
        const sListNode* following;

        T operator*() const { return from_word<T>(node->data); }
        void operator++() { *this = {following, following->next}; }
        bool operator!=(const sListNode* head) const { return node != head; }
    };

    Iterator begin() const { return {next, next->next}; }
    const sListNode* end() const { return this; }
    bool empty() const { return next == this; }

    // Zero for the head and for no node.
    T item_of(const sListNode* node) const { return node && node != this ? from_word<T>(node->data) : T{}; }
};

template <class T>
using ListItem = typename sList<T>::Item;

// Whatever makes a node answers null when the heap is full.
template <class T>
sList<T>* list_create()
{
    void* node = list_core::take_node();
    if (!node)
        return nullptr;
    auto* list = ::new (node) sList<T>;
    list_core::make_empty(*list);
    return list;
}

// These two do nothing for null, or for a node that is no head.
void list_clear(sListNode* list);
void list_destroy(sListNode* list);

size_t list_count(const sListNode& list);

template <class T>
sListNode* list_insert_before(sListNode& node, T item)
{
    return list_core::insert_before(node, to_word<T>(item));
}

template <class T>
sListNode* list_insert_head(sList<T>& list, ListItem<T> item)
{
    return list_insert_before(*list.next, item);
}

template <class T>
sListNode* list_append(sList<T>& list, ListItem<T> item)
{
    return list_insert_before(list, item);
}

// The first node that holds the item.
template <class T>
sListNode* list_find(const sList<T>& list, ListItem<T> item)
{
    return list_core::find(list, to_word<T>(item));
}

template <class T>
bool list_contains(const sList<T>& list, ListItem<T> item)
{
    return list_find(list, item) != nullptr;
}

// An item that is not there yet goes to the front.
template <class T>
sListNode* list_add_unique(sList<T>& list, ListItem<T> item)
{
    sListNode* node = list_find(list, item);
    return node ? node : list_insert_head(list, item);
}

template <class T>
void list_remove(sList<T>& list, ListItem<T> item)
{
    list_remove_node(list_find(list, item));
}

// Those that answer an item answer zero when there is none.
template <class T>
T list_first(const sList<T>& list)
{
    return list.item_of(list.next);
}

template <class T>
T list_last(const sList<T>& list)
{
    return list.item_of(list.previous);
}

template <class T>
T list_pop_first(sList<T>& list)
{
    const T item = list_first(list);
    list_remove_node(list.empty() ? nullptr : list.next);
    return item;
}

template <class T>
T list_pop_last(sList<T>& list)
{
    const T item = list_last(list);
    list_remove_node(list.empty() ? nullptr : list.previous);
    return item;
}

// After zero comes the first item.
template <class T>
T list_next(const sList<T>& list, ListItem<T> item)
{
    const sListNode* node = item == T{} ? &list : list_find(list, item);
    return node ? list.item_of(node->next) : T{};
}

template <class T>
T list_next_cyclic(const sList<T>& list, ListItem<T> item)
{
    const sListNode* node = list_find(list, item);
    return node ? list.item_of(node->next == &list ? list.next : node->next) : T{};
}

template <class T>
T list_prev_cyclic(const sList<T>& list, ListItem<T> item)
{
    const sListNode* node = list_find(list, item);
    return node ? list.item_of(node->previous == &list ? list.previous : node->previous) : T{};
}

// Moves every element of `source` to the back of `destination`.
void list_splice(sListNode& destination, sListNode& source);

template <class T>
sList<T>* list_copy(const sList<T>& list)
{
    sList<T>* copy = list_create<T>();
    for (T item : list) {
        if (!copy || !list_append(*copy, item)) {
            list_destroy(copy);
            return nullptr;
        }
    }
    return copy;
}

// A tree sort: each element is only ever asked whether it comes before an earlier one, so `before` need not be strict.
template <class T, class Before>
void list_sort(sList<T>& list, Before before)
{
    const auto compare = [](void* context, Word a, Word b) -> bool {
        return (*static_cast<Before*>(context))(from_word<T>(a), from_word<T>(b));
    };
    list_core::sort(list, compare, &before);
}
