// The objects of the world file that the editor changed since that file was last saved.
#include "Source/Editor/WorldEdits.h"

#include <algorithm>
#include <vector>

#include "Source/World/World.h"
#include "Source/World/WorldDb.h"

namespace {

struct sWorldEdits {
    u32 db_serial;  // whose objects they are: another mission's world starts afresh
    std::vector<Handle> objects;
    size_t removed;
};
sWorldEdits edits;

bool of_world_file(Handle handle)
{
    const sWorld* object = world_object(handle);
    return object && !(object->flags & OBJECT_OF_MISSION);
}

void follow_world()
{
    const u32 serial = world_db ? world_db->serial : 0;
    if (edits.db_serial != serial) {
        edits.db_serial = serial;
        edits.objects.clear();
        edits.removed = 0;
    }
}

}  // namespace

void editor_note_world_edit(Handle object)
{
    follow_world();
    if (of_world_file(object) && std::ranges::find(edits.objects, object) == edits.objects.end())
        edits.objects.push_back(object);
}

void editor_note_world_removal(Handle object)
{
    follow_world();
    if (of_world_file(object))
        ++edits.removed;
}

size_t editor_unsaved_world_edits()
{
    follow_world();
    return static_cast<size_t>(std::ranges::count_if(edits.objects, of_world_file)) + edits.removed;
}

void editor_world_saved()
{
    edits.objects.clear();
    edits.removed = 0;
}
