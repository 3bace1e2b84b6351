// `Base`, the root of the game's and the GUI's forms: an object that files can hold and databases can list.
#include "Source/World/Base.h"

namespace {

ObjectList& list_for(const sBase& object, sObjectDb& db)
{
    return object.flags & OBJECT_STATIC ? db.statics : db.actives;
}

void base_construct(sBase& object)
{
    if (save_kind == SaveKind::Mission)
        object.flags |= OBJECT_OF_MISSION;
}

bool base_db_add(sBase& object, sObjectDb& db)
{
    list_for(object, db).append(object.handle);
    return true;
}

void base_db_remove(sBase& object, sObjectDb& db)
{
    list_for(object, db).remove(object.handle);
}

}  // namespace

bool base_register()
{
    return form_define<sBase>(form_Base, "Base", form_Object,
                              {method<base_construct>(MSG_CONSTRUCT), method<base_db_add>(MSG_DB_ADD),
                               method<base_db_remove>(MSG_DB_REMOVE), method<form_reply_true>(MSG_IS_BASE)});
}
