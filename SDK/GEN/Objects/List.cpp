// Circular doubly linked lists of pointers, handles or numbers.
#include "SDK/GEN/Objects/List.h"

#include <utility>

#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Memman/Records.h"

namespace {

struct {
    sListNode* top;
    size_t count;
    bool open;  // only a started module pools nodes: it alone gives them back before the heap goes
} pool;

bool is_head(const sListNode* node)
{
    return node && from_word<const sListNode*>(node->data) == node;
}

void link(sListNode& first, sListNode& second)
{
    first.next = &second;
    second.previous = &first;
}

void give_back(sListNode* node)
{
    if (pool.count == LIST_POOLED_NODES || !pool.open)
        return mem_delete(node);
    *node = {.next = pool.top};
    pool.top = node;
    ++pool.count;
}

bool open_pool()
{
    return pool.open = true;
}

void empty_pool()
{
    while (pool.top)
        mem_delete(std::exchange(pool.top, pool.top->next));
    pool = {};
}

// In the tree `previous` is the left branch and `next` the right. Rotations stand in for recursion, as a list that is
// already in order makes a tree as deep as the list is long.
void flatten_tree(sListNode* root, sListNode& head)
{
    sListNode* last = &head;
    while (root) {
        if (sListNode* left = root->previous) {
            root->previous = std::exchange(left->next, root);
            root = left;
        } else {
            link(*last, *root);
            last = std::exchange(root, root->next);
        }
    }
    link(*last, head);
}

constexpr sModuleStep STEPS[] = {{mem_init, mem_tidyup}, {open_pool, empty_pool}};
constinit CountedModule module(STEPS, {.tidyup_name = "lists_tidyup"});

}  // namespace

bool lists_init()
{
    return module.init();
}

void lists_tidyup()
{
    module.tidyup();
}

void* list_core::take_node()
{
    if (!pool.top)
        return mem_new<sListNode>();
    --pool.count;
    return std::exchange(pool.top, pool.top->next);
}

void list_core::make_empty(sListNode& head)
{
    head = {&head, &head, to_word<sListNode*>(&head)};
}

sListNode* list_core::insert_before(sListNode& node, Word data)
{
    void* block = take_node();
    if (!block)
        return nullptr;
    auto* added = ::new (block) sListNode{.data = data};
    link(*node.previous, *added);
    link(*added, node);
    return added;
}

sListNode* list_core::find(const sListNode& head, Word data)
{
    for (sListNode* node = head.next; node != &head; node = node->next) {
        if (node->data == data)
            return node;
    }
    return nullptr;
}

void list_core::sort(sListNode& head, bool (*before)(void*, Word, Word), void* context)
{
    sListNode* root = nullptr;
    for (sListNode* following = head.next; following != &head;) {
        sListNode* node = std::exchange(following, following->next);
        node->next = node->previous = nullptr;
        sListNode** branch = &root;
        while (*branch)
            branch = before(context, node->data, (*branch)->data) ? &(*branch)->previous : &(*branch)->next;
        *branch = node;
    }
    flatten_tree(root, head);
}

void list_remove_node(sListNode* node)
{
    if (!node)
        return;
    link(*node->previous, *node->next);
    give_back(node);
}

void list_clear(sListNode* list)
{
    while (is_head(list) && list->next != list)
        list_remove_node(list->next);
}

void list_destroy(sListNode* list)
{
    if (!is_head(list))
        return;
    list_clear(list);
    give_back(list);
}

size_t list_count(const sListNode& list)
{
    size_t count = 0;
    for (const sListNode* node = list.next; node != &list; node = node->next)
        ++count;
    return count;
}

void list_splice(sListNode& destination, sListNode& source)
{
    if (source.next == &source)
        return;
    link(*destination.previous, *source.next);
    link(*source.previous, destination);
    link(source, source);
}
