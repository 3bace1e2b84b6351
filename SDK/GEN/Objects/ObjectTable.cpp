// Handles: the numbers by which objects, forms included, name each other.
#include "SDK/GEN/Objects/ObjectTable.h"

#include "SDK/GEN/Memman/Records.h"

namespace {

struct {
    Handle head, tail;
} free_chain;

void append_free(Handle handle)
{
    object_table[handle] = {};
    (free_chain.head ? object_table[free_chain.tail].next_free : free_chain.head) = handle;
    free_chain.tail = handle;
}

bool chain_free_handles_from(Handle start)
{
    free_chain = {};
    for (Handle handle = start; handle < OBJECT_TABLE_SIZE; ++handle) {
        if (!object_table[handle].object)
            append_free(handle);
    }
    return free_chain.head != 0;
}

}  // namespace

bool obj_table_create()
{
    object_table = mem_new_array<sObjectTableEntry>(OBJECT_TABLE_SIZE).data();
    return object_table && chain_free_handles_from(1);
}

void obj_table_destroy()
{
    mem_delete_array(std::span(std::exchange(object_table, nullptr), OBJECT_TABLE_SIZE));
    free_chain = {};
}

Handle obj_table_alloc_handle(sObjectHeader& object)
{
    const Handle handle = free_chain.head;
    if (!handle)
        return 0;
    free_chain.head = object_table[handle].next_free;
    object_table[handle] = {&object, 0};
    object.handle = handle;
    object.ref_count = 1;
    return handle;
}

void obj_table_free_handle(Handle handle)
{
    if (obj_get(handle))
        append_free(handle);
}

bool obj_table_set_next_handle(Handle start)
{
    if (!object_table)
        return fail(ERR_NOT_STARTED);
    if (start == 0 || start >= OBJECT_TABLE_SIZE)
        return fail(ERR_BAD_ARGUMENT);
    if (chain_free_handles_from(start))
        return true;
    chain_free_handles_from(1);
    return fail(ERR_NO_RESULT);
}

Handle obj_table_highest_handle()
{
    if (!object_table)
        fail(ERR_NOT_STARTED);
    Handle handle = OBJECT_TABLE_SIZE - 1;
    while (handle > 0 && !obj_get(handle))
        --handle;
    return handle;
}
