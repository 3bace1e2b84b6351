// Handles: the numbers by which objects, forms included, name each other.
#pragma once

#include "Platform/Types.h"

// From 1 to 8191; 0 is no object. Freed handles are used again oldest first, so a kept one may be stale.
using Handle = u32;

constexpr Handle OBJECT_TABLE_SIZE = 8192;

// The start of every object.
struct sObjectHeader {
    Handle form;
    Handle handle;  // 0 in a member embedded in another object
    u32 size;
    i32 ref_count;
};

struct sObjectTableEntry {
    sObjectHeader* object;
    Handle next_free;
};

inline sObjectTableEntry* object_table = nullptr;

// Null for a handle that names nothing. That the object is a T is the caller's to know; `obj_as` checks it.
template <class T = sObjectHeader>
T* obj_get(Handle handle)
{
    return handle < OBJECT_TABLE_SIZE && object_table ? static_cast<T*>(object_table[handle].object) : nullptr;
}

bool obj_table_create();
void obj_table_destroy();

// Gives the object its handle and its first reference. 0 when the table is full.
Handle obj_table_alloc_handle(sObjectHeader& object);
void obj_table_free_handle(Handle handle);

// From now on handles are given out in ascending order from `start`: peers that do the same get the same handles.
bool obj_table_set_next_handle(Handle start);

// 0 when there is no object, or no table.
Handle obj_table_highest_handle();
