// The records and lists that the game makes for the dialogs.
#include "editor/Shell/GameRecords.h"

#include <string>

namespace {

// What `make` gave, by value; the game's record is freed with `free` however this ends.
template <class Record, class Make>
std::optional<Record> taken(Make make, i32 (*free)(Record**))
{
    Record* made = nullptr;
    struct sFreed {
        Record*& made;
        i32 (*free)(Record**);
        ~sFreed()
        {
            if (made && free)
                free(&made);
        }
    } freed{made, free};
    if (!make(&made) || !made)
        return std::nullopt;
    return *made;
}

template <class Record>
std::optional<Record> allocated(i32 (*alloc)(Record**), i32 (*free)(Record**))
{
    if (!alloc)
        return std::nullopt;
    return taken<Record>(alloc, free);
}

template <class Record>
std::optional<Record> copied(i32 (*copy)(const Record*, Record**), i32 (*free)(Record**), const Record& source)
{
    if (!copy)
        return std::nullopt;
    return taken<Record>([&](Record** out) { return copy(&source, out); }, free);
}

}  // namespace

std::optional<EditorObjectList> game_list(EditorListCallback build)
{
    EditorObjectList list;
    if (!build || !build(&list, 1))
        return std::nullopt;
    EditorObjectList kept = list;
    if (!build(&list, 0))
        return std::nullopt;
    return kept;
}

bool game_object_exists(std::string_view name)
{
    const auto exists = editor_callbacks().object_exists;
    return exists && exists(std::string(name).c_str()) != 0;
}

std::optional<sOrderInfo> game_new_order(OrderInfoKind kind)
{
    const sEditorCallbacks& game = editor_callbacks();
    if (!game.order_create)
        return std::nullopt;
    return taken<sOrderInfo>([&](sOrderInfo** out) { return game.order_create(static_cast<u32>(kind), out); },
                             game.order_free);
}

std::optional<sOrderInfo> game_order_copy(const sOrderInfo& order)
{
    return copied(editor_callbacks().order_copy, editor_callbacks().order_free, order);
}

std::optional<sWaypointInfo> game_new_waypoint()
{
    return allocated(editor_callbacks().waypoint_info_alloc, editor_callbacks().waypoint_info_free);
}

std::optional<sWaypointInfo> game_waypoint_copy(const sWaypointInfo& waypoint)
{
    return copied(editor_callbacks().waypoint_info_copy, editor_callbacks().waypoint_info_free, waypoint);
}

std::optional<sHeligroupInfo> game_new_heligroup()
{
    return allocated(editor_callbacks().heligroup_info_alloc, editor_callbacks().heligroup_info_free);
}

std::optional<sHeligroupInfo> game_heligroup_copy(const sHeligroupInfo& group)
{
    return copied(editor_callbacks().heligroup_info_copy, editor_callbacks().heligroup_info_free, group);
}

std::optional<sObjRefInfo> game_objref_copy(const sObjRefInfo& object)
{
    return copied(editor_callbacks().objref_info_copy, editor_callbacks().objref_info_free, object);
}
