// The world database: the objects of the running world, their frame pass, and their files (docs/formats/world.md).
#pragma once

#include <functional>

#include "Source/World/Base.h"

struct sWorldDb : sObjectDb {
    ObjectList delete_queue;
    bool mission_begun;  // MSG_WORLD_141 has gone out
    bool partly_loaded;  // scenery beyond the detail level was left in the file
    u32 serial;          // counts the databases made, so that a mission's is told from the last one at its address
};

// The mission's. Null between missions.
inline sWorldDb* world_db = nullptr;

sWorldDb* worlddb_create();
// Destroys its objects too. Takes null, like the next three.
void worlddb_free(sWorldDb* db);

// The object goes at the end of the frame, once however often it is queued.
void worlddb_queue_delete(sWorldDb* db, Handle object);
void worlddb_flush_deleted(sWorldDb* db);

enum class ObjectPass { Plain, Network };
void worlddb_update_all(sWorldDb* db, ObjectPass pass = ObjectPass::Plain);

void worlddb_clear(sWorldDb& db);
void worlddb_resolve_all(sWorldDb& db);

// The object after this one in its list, wrapping round; itself when the database does not hold it.
Handle worlddb_next(const sWorldDb& db, Handle object);

// To the active objects, and then to the static ones.
template <class Result, class... Args>
void worlddb_broadcast(const sWorldDb& db, Method<Result(Args...)> which, std::type_identity_t<Args>... arguments)
{
    for (const ObjectList* list : {&db.actives, &db.statics}) {
        for (const Handle object : *list)
            handle_send(object, which, arguments...);
    }
}

// What was made before a failure stays in the database. `created` gets the new objects, the last first.
bool worlddb_load(sWorldDb& db, std::string_view path, std::vector<Handle>* created = nullptr);

// The objects that belong in the kind of file that `save_kind` names. On failure the old file stays.
bool worlddb_save(sWorldDb& db, std::string_view path);

// Calls visit(file, form) inside each block of a world file, until it answers false. The form is 0 for other blocks.
bool worldfile_scan_forms(std::string_view path, const std::function<bool(sTokenFile& file, Handle form)>& visit);
