// The game's side of the plug-in's 31 callbacks: the editor's state, lists of the world's objects for the dialogs, the
// records of orders, waypoints and groups, and the reference files that new objects are copied from.
#include "Source/Editor/EditorCallbacks.h"

#include <array>
#include <cstring>

#include "SDK/GEN/Base/ScopeGuard.h"
#include "SDK/GEN/Memman/Memman.h"
#include "Shared/Token/Blocks.h"
#include "Shared/Token/Keywords.h"
#include "Source/Core/Folders.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/Selection.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/GroupInfo.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Mission/OrderInfo.h"
#include "Source/Mission/OrderMethods.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Ground/SquadFormations.h"
#include "Source/Object/Ground/TransportMethods.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/World/Classes.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldFile.h"

namespace {

constexpr std::array<std::string_view, EDITOR_OBJECT_TYPES> REFERENCE_FILES = {
    "World.dat", "Cultural.dat", "Grall.dat",  "Sargewpt.dat", "Bombers.dat",
    "Rally.dat", "Heli.dat",     "Grunit.dat", "Man.dat"};
constexpr std::string_view REFERENCE_FOLDER = "Editor\\RefObj\\";
constexpr std::string_view FORMATIONS_FILE = "formatn.saf";

bool started = false;

bool any_object(Handle)
{
    return true;
}

bool in_no_squad(Handle object)
{
    const sGrunit* unit = obj_as<sGrunit>(object, form_Grunit);
    return unit && unit->squad == 0;
}

bool in_no_group(Handle object)
{
    const sHelis* heli = heli_object(object);
    return heli && heli->group == 0;
}

// The lists of the world's objects that the dialogs are offered, one for each callback that makes one.
enum class Listing { Grunits, Sarges, Sargewpts, FreeGrunits, RallyPoints, GroupAis, FreeHelis };

// The objects that answer the method and pass the test, of the active objects and, with `statics`, then of the static
// ones. LISTINGS holds them in the order of Listing.
struct sListing {
    Method<bool()> is_a;
    bool statics;
    bool (*also)(Handle);
};

constexpr std::array<sListing, 7> LISTINGS = {{
    {MSG_IS_GRUNIT, true, any_object},
    {MSG_IS_SARGE, true, any_object},
    {MSG_IS_SARGEWPT, true, any_object},
    {MSG_IS_GRUNIT, false, in_no_squad},
    {MSG_IS_RALLY_POINT, true, any_object},
    {MSG_IS_GROUP_AI, true, any_object},
    {MSG_IS_HELI, false, in_no_group},
}};

template <Listing LISTING>
i32 editor_list_objects(EditorObjectList* list, i32 build)
{
    const sListing& listing = LISTINGS[static_cast<size_t>(LISTING)];
    if (!started || !list)
        return 0;
    list->clear();
    if (!build || !world_db)
        return 1;
    for (const ObjectList* objects : {&world_db->actives, &world_db->statics}) {
        if (objects == &world_db->statics && !listing.statics)
            break;
        for (const Handle object : *objects) {
            if (handle_send(object, listing.is_a) && listing.also(object))
                list->push_back(editor_object_entry(object));
        }
    }
    return 1;
}

// The ground units in no squad, and the helicopters in no group.
constexpr auto editor_list_free_grunits = editor_list_objects<Listing::FreeGrunits>;
constexpr auto editor_list_free_helis = editor_list_objects<Listing::FreeHelis>;

i32 editor_list_formations(EditorObjectList* list, i32 build)
{
    if (!started || !list)
        return 0;
    list->clear();
    if (!build)
        return 1;
    std::vector<std::string> names;
    const bool read = read_formation_file_named(game_folders.data + std::string(FORMATIONS_FILE), names);
    for (const std::string& name : names) {
        sObjRefInfo entry{};
        entry.name = name;
        list->push_back(entry);
    }
    return read;
}

// The names of the blocks' objects, however deep their KR_ObjName lies.
bool collect_names(sTokenFile& file, TokenId id, EditorObjectList& list)
{
    if (id == KR_ObjName) {
        std::string name;
        if (read_value(file, name)) {
            sObjRefInfo entry{};
            entry.name = name;
            list.push_back(entry);
        }
        return true;
    }
    read_blocks(file, [&](TokenId inner) { return collect_names(file, inner, list); });
    return true;
}

i32 editor_list_reference_names(u32 object_type, EditorObjectList* list, i32 build)
{
    if (!started || !list)
        return 0;
    list->clear();
    if (!build)
        return 1;
    const std::string path = editor_refobj_path(object_type);
    const ScopeGuard restore([was = loading_reference_objects] { loading_reference_objects = was; });
    loading_reference_objects = true;
    return !path.empty() && worldfile_scan_forms(path, [&](sTokenFile& file, Handle) {
        return read_blocks(file, [&](TokenId id) { return collect_names(file, id, *list); }) || true;
    });
}

i32 editor_cb_order_create(u32 kind, sOrderInfo** out)
{
    if (!out || kind >= ORDER_INFO_KINDS)
        return 0;
    *out = order_info_alloc(static_cast<OrderInfoKind>(kind));
    return *out != nullptr;
}

i32 order_free(sOrderInfo** info)
{
    if (!info || !*info || static_cast<u32>((*info)->kind) >= ORDER_INFO_KINDS)
        return 0;
    order_info_free(*info);
    return 1;
}

i32 order_copy(const sOrderInfo* source, sOrderInfo** out)
{
    if (!source || !out || static_cast<u32>(source->kind) >= ORDER_INFO_KINDS)
        return 0;
    *out = order_info_copy(*source);
    return *out != nullptr;
}

i32 order_set_info(sOrderInfo* info)
{
    return info && info->order && handle_send(info->order, MSG_ORDER_SET_INFO, *info);
}

i32 order_get_info(u32 order, sOrderInfo* out)
{
    return out && order && handle_send(order, MSG_ORDER_GET_INFO, *out);
}

// The records that the plug-in has the game make, free and copy, each through the game's own function: 0 for a null
// argument.
template <auto ALLOC, class Info>
i32 info_alloc(Info** out)
{
    return out && ALLOC(*out);
}

template <auto FREE, class Info>
i32 info_free(Info** info)
{
    if (info)
        FREE(*info);
    return info != nullptr;
}

template <auto COPY, class Info>
i32 info_copy(const Info* source, Info** out)
{
    return source && out && COPY(source, *out);
}

// Waypoints are no objects: the record is read again from the waypoint that it was read from.
i32 waypoint_get(u32, sWaypointInfo* out)
{
    const auto* waypoint = out ? static_cast<const sWaypoint*>(out->waypoint) : nullptr;
    return waypoint && waypoint_info_get(*waypoint, *out);
}

i32 heligroup_apply(sHeligroupInfo* info)
{
    return info && heligroup_info_apply(*info);
}

i32 heligroup_get(u32 group, sHeligroupInfo* out)
{
    return out && heligroup_info_get(group, *out);
}

i32 object_exists(const char* name)
{
    return name && world_symbol_find(name) != nullptr;
}

void* mem_alloc(u32 size)
{
    return mem_alloc_fixed(size);
}

i32 mem_free(void* block, u32 size)
{
    mem_free_fixed(block, size);
    return 1;
}

void copy_out(std::string_view text, char* buffer, u32 size)
{
    const size_t length = std::min<size_t>(text.size(), size - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
}

// By name: the buffer when an object or a name that is kept bears the text that it holds.
char* named_in_table(char* buffer, u32 size)
{
    return world_symbol_find(std::string_view(buffer, strnlen(buffer, size))) ? buffer : nullptr;
}

// The object's name, empty for an unnamed one, and a ground unit's squad's name after it.
char* names_of_object(u32 handle, char* buffer, u32 size)
{
    const sWorld* object = world_object(handle);
    if (!object || size < EDITOR_NAMES_SIZE)
        return nullptr;
    const sGrunit* unit = obj_as<sGrunit>(handle, form_Grunit);
    copy_out(object->name(), buffer, EDITOR_NAME_FIELD);
    copy_out(unit ? unit->squad_name.view() : "", buffer + EDITOR_NAME_FIELD, EDITOR_NAME_FIELD);
    return buffer;
}

char* editor_object_names(u32 handle, i32 mode, char* buffer, u32 size)
{
    if (!buffer || size == 0)
        return nullptr;
    switch (mode) {
    case EDITOR_NAMES_OF_OBJECT: return names_of_object(handle, buffer, size);
    case EDITOR_NAMES_IN_TABLE: return named_in_table(buffer, size);
    default: return nullptr;
    }
}

// Copies of the reference file's object, and the file's own objects gone again.
struct sReferenceLoad {
    std::vector<Handle> loaded;
    ~sReferenceLoad()
    {
        for (const Handle object : loaded)
            editor_delete_object(object);
    }
};

// Placed as a load would place it, from what its file will hold, so that a save and a load leave it where it is.
Handle make_copy(const sWorld& reference, const Mat34& matrix)
{
    sWorld* copy = obj_create<sWorld>(reference.created_as);
    if (!copy)
        return 0;
    const Handle handle = copy->handle;
    obj_send(*copy, MSG_SET_MATRIX, world_placement_as_saved(matrix));
    if (!obj_send(*copy, MSG_COPY_FROM, reference) || !obj_send(*copy, MSG_DB_ADD, *world_db)) {
        obj_delete(handle);
        return 0;
    }
    // The copy has a shape now, to be put where its own copy step stood it; then it finds what it refers to, as the
    // objects of a file do once they are all loaded.
    obj_send(*copy, MSG_SET_MATRIX, Mat34(copy->matrix));
    if (world_db->actives.contains(handle))
        handle_send(handle, MSG_RESOLVE_REFS);
    return handle;
}

}  // namespace

bool editor_callbacks_start()
{
    return !std::exchange(started, true);
}

bool editor_callbacks_stop()
{
    return std::exchange(started, false);
}

bool editor_callbacks_started()
{
    return started;
}

i32 editor_cb_set_state(i32 index, std::intptr_t value)
{
    sEditorState& state = editor_mode.state;
    if (!editor_is_active())
        return 0;
    const auto floats = [&] { return *reinterpret_cast<const Vec3*>(value); };
    switch (index) {
    case EDITOR_STATE_UPDATES: state.updates = static_cast<i32>(value); return 0;
    case EDITOR_STATE_TOOL:
        if (state.tool == value)
            return 0;
        state.tool = static_cast<i32>(value);
        editor_tool_changed(state.tool);
        return 1;
    case EDITOR_STATE_TARGET:
        if (state.target == value)
            return 0;
        state.target = static_cast<i32>(value);
        return 1;
    case EDITOR_STATE_CLOSE:
        if (value == 0)
            editor_request_close();
        return 0;
    case EDITOR_STATE_CAMERA_POSITION:
        if (value && main_camera_object())
            editor_mode.pending_position = floats();
        return 0;
    case EDITOR_STATE_CAMERA_ORIENTATION:
        if (value && main_camera_object())
            editor_mode.pending_orientation = floats();
        return 0;
    default: return 0;
    }
}

sEditorCallbacks editor_callbacks()
{
    return {editor_cb_set_state,
            editor_list_reference_names,
            editor_list_objects<Listing::Grunits>,
            editor_list_objects<Listing::Sarges>,
            editor_list_formations,
            editor_list_objects<Listing::Sargewpts>,
            editor_list_free_grunits,
            editor_list_objects<Listing::RallyPoints>,
            editor_list_objects<Listing::GroupAis>,
            editor_list_free_helis,
            editor_cb_order_create,
            order_free,
            order_copy,
            order_set_info,
            order_get_info,
            info_alloc<waypoint_info_alloc>,
            info_free<waypoint_info_free>,
            info_copy<waypoint_info_copy>,
            waypoint_get,
            info_alloc<heligroup_info_alloc>,
            info_free<heligroup_info_free>,
            info_copy<heligroup_info_copy>,
            heligroup_apply,
            heligroup_get,
            info_alloc<objref_info_alloc>,
            info_free<objref_info_free>,
            info_copy<objref_info_copy>,
            object_exists,
            mem_alloc,
            mem_free,
            editor_object_names};
}

std::string editor_refobj_path(u32 object_type)
{
    if (object_type >= EDITOR_OBJECT_TYPES)
        return {};
    return game_folders.data + std::string(REFERENCE_FOLDER) + std::string(REFERENCE_FILES[object_type]);
}

sObjRefInfo editor_object_entry(Handle handle)
{
    sObjRefInfo entry{};
    entry.value = handle;
    if (const sWorld* object = world_object(handle)) {
        entry.name = object->name();
        entry.second = classes_get_type_name(object->common.type);
    }
    return entry;
}

void editor_delete_object(Handle object)
{
    if (world_db)
        handle_send(object, MSG_DB_REMOVE, *world_db);
    obj_delete(object);
}

bool editor_create_objects(const sEditorCreateRequest& request, std::vector<Handle>* created)
{
    if (created)
        created->clear();
    const std::string path = editor_refobj_path(request.object_type);
    if (path.empty() || !world_db)
        return false;

    sReferenceLoad load;
    {
        const ScopeGuard restore([was = loading_reference_objects] { loading_reference_objects = was; });
        loading_reference_objects = true;
        worlddb_load(*world_db, path, &load.loaded);
    }
    const sWorldSymbol* symbol = world_symbol_find(request.reference_name);
    const sWorld* reference =
        symbol && symbol->kind == SymbolKind::ReferenceObject ? world_object(symbol->object) : nullptr;
    if (!reference)
        return false;

    std::vector<Handle> made;
    for (const Mat34& matrix : request.matrices) {
        const Handle copy = make_copy(*reference, matrix);
        if (!copy) {
            for (const Handle object : made)
                editor_delete_object(object);
            return false;
        }
        made.insert(made.begin(), copy);
    }
    if (created)
        *created = std::move(made);
    return true;
}
