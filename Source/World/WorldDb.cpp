// The world database: the objects of the running world, their frame pass, and their files (docs/formats/world.md).
#include "Source/World/WorldDb.h"

#include "SDK/GEN/Memman/Records.h"
#include "Source/Core/GameState.h"
#include "Source/World/World.h"

namespace {

void update_in_network_game(sBase& object)
{
    const Handle handle = object.handle;
    if (object.is_remote_copy())
        obj_send(object, MSG_WORLD_133);
    else if (!(object.flags & OBJECT_NO_NET_UPDATE) && obj_send(object, MSG_WORLD_135))
        obj_send(object, MSG_UPDATE);

    if (obj_get(handle) && object.is_mirrored_from_here())
        obj_send(object, MSG_WORLD_134);
}

void delete_object(sWorldDb& db, Handle object)
{
    handle_send(object, MSG_DB_REMOVE, db);
    obj_delete(object);
    db.delete_queue.remove(object);
}

}  // namespace

sWorldDb* worlddb_create()
{
    static u32 made = 0;
    sWorldDb* db = mem_new<sWorldDb>();
    if (db)
        db->serial = ++made;
    return db;
}

void worlddb_free(sWorldDb* db)
{
    if (db)
        worlddb_clear(*db);
    mem_delete(db);
}

void worlddb_clear(sWorldDb& db)
{
    for (ObjectList* list : {&db.statics, &db.actives}) {
        for (const Handle object : *list) {
            obj_delete(object);
            db.delete_queue.remove(object);
        }
        list->clear();
    }
    worlddb_flush_deleted(&db);
}

void worlddb_queue_delete(sWorldDb* db, Handle object)
{
    if (db && obj_get(object) && !db->delete_queue.contains(object))
        db->delete_queue.append(object);
}

void worlddb_flush_deleted(sWorldDb* db)
{
    if (!db)
        return;
    for (const Handle object : db->delete_queue)
        delete_object(*db, object);
}

void worlddb_update_all(sWorldDb* db, ObjectPass pass)
{
    if (!db)
        return;
    if (game_is_in_flight() && !std::exchange(db->mission_begun, true))
        worlddb_broadcast(*db, MSG_WORLD_141);

    for (const Handle handle : db->actives) {
        if (pass == ObjectPass::Plain)
            handle_send(handle, MSG_UPDATE);
        else if (sBase* object = obj_get<sBase>(handle))
            update_in_network_game(*object);
    }
}

void worlddb_resolve_all(sWorldDb& db)
{
    for (const Handle object : db.actives)
        handle_send(object, MSG_RESOLVE_REFS);
}

Handle worlddb_next(const sWorldDb& db, Handle object)
{
    const Handle next = db.actives.contains(object) ? db.actives.after(object) : db.statics.after(object);
    return next ? next : object;
}
