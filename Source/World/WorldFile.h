// `World`'s handlers for loading, saving and copying.
#pragma once

#include "Source/World/World.h"

// The shatter set that an object throws, by its shatter name and radius: null for none. The shatter sets fill it in
// once they are read (Source/Object/Effects/Debris.h).
inline const sShatterSet* (*shatter_set_hook)(std::string_view name, float radius) = nullptr;

bool world_load(sWorld& object, sTokenFile& file);
bool world_save(sWorld& object, sTokenFile& file);
bool world_copy_from(sWorld& object, const sBase& source);
void world_set_reference_object(sWorld& object, sTokenFile& file);

// Where a save and a load put an object of this matrix: its position and its direction (pitch and yaw; the roll is not
// saved) as a text file holds them.
Mat34 world_placement_as_saved(const Mat34& matrix);

// Whether the running MSG_COPY_FROM takes over a reference object for one that is being loaded.
bool world_is_copying_reference();

// The name that a copy takes when it has none: the prefix and the first free number below `count`. Each world database
// counts from 0, so that a mission names its copies as it would in a fresh program, however many came before it.
struct sDefaultNames {
    std::string_view prefix;
    u32 count;
    u32 next = 0;
    u32 world_serial = 0;  // of the database that `next` counts in
};
void world_give_default_name(sWorld& object, sDefaultNames& names);
