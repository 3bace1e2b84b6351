// World and mission files.
#include "Source/World/Loading.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr char FILE_TYPE = 'w', FILE_VERSION = '1';
constexpr i64 DETAIL_PER_CLASS = 4096;
constexpr u32 FIRST_WATERMARK = 1;

// Calls read(file, id) inside each block of the one that encloses the file, until it answers false.
bool scan_world_file(std::string_view path, const std::function<bool(sTokenFile&, TokenId)>& read)
{
    const TokenFilePtr file = stoken_open(path, SFT_READ, FILE_TYPE, FILE_VERSION);
    if (!file)
        return false;
    if (TokenId enclosing; !enter_next_block(*file, enclosing))
        return fail_file(engine_last_error, path);
    bool stopped = false;
    return read_blocks(*file, [&](TokenId id) { return !(stopped = !read(*file, id)); }) || stopped
           || fail_file(engine_last_error, path);
}

void load_object(sWorldDb& db, sTokenFile& file, Handle form, std::vector<Handle>* created)
{
    sObjectHeader* object = form_is_a(form, form_Base) ? obj_create(form) : nullptr;
    if (!object)
        return;
    obj_send(*object, MSG_LOAD, file);
    if (!obj_send(*object, MSG_DB_ADD, db))
        obj_delete(object->handle);
    else if (created)
        created->insert(created->begin(), object->handle);
}

u32 detail_class_of(Handle handle)
{
    const sWorld* object = world_object(handle);
    return object ? object->detail_class : 0;
}

bool worlddb_detail_before(Handle a, Handle b)
{
    return detail_class_of(a) < detail_class_of(b);
}

// With watermarks, a load can stop at the first object that is too fine.
bool save_objects(sTokenFile& file, std::span<const Handle> handles, bool with_watermarks)
{
    u32 watermark = FIRST_WATERMARK;
    for (const Handle handle : handles) {
        sBase* object = obj_get<sBase>(handle);
        if (!object || !object->is_saved() || !(object->flags & OBJECT_OF_MISSION) != (save_kind == SaveKind::World))
            continue;
        if (with_watermarks && detail_class_of(handle) > watermark
            && !write_item(file, KR_DetailWatermark, watermark = detail_class_of(handle)))
            return false;
        if (!obj_send(*object, MSG_SAVE, file))
            return false;
    }
    return true;
}

void clear_saved_marks(std::span<const Handle> handles)
{
    for (const Handle handle : handles) {
        if (sBase* object = obj_get<sBase>(handle))
            object->flags &= ~OBJECT_ALREADY_SAVED;
    }
}

}  // namespace

bool worlddb_load(sWorldDb& db, std::string_view path, std::vector<Handle>* created)
{
    return scan_world_file(path, [&](sTokenFile& file, TokenId id) {
        FixedText<32> weather{};
        u32 detail_class = 0;
        if (id == KR_Camp_Weather && read_value(file, weather)) {
            game_settings.environment_file = weather.view();
        } else if (id == KR_DetailWatermark && read_value(file, detail_class)
                   && detail_class * DETAIL_PER_CLASS > game_settings.detail_level) {
            db.partly_loaded = true;
            return false;
        } else if (is_form_token(id)) {
            load_object(db, file, form_of_token(id), created);
        }
        return true;
    });
}

bool worlddb_save(sWorldDb& db, std::string_view path)
{
    const bool is_world = save_kind == SaveKind::World;
    if (is_world && db.partly_loaded)
        return false;

    const std::vector<Handle> actives = db.actives.handles();
    std::vector<Handle> statics = db.statics.handles();
    if (is_world)
        std::stable_sort(statics.begin(), statics.end(), worlddb_detail_before);
    clear_saved_marks(actives);
    clear_saved_marks(statics);

    return write_token_file(path, SFT_WRITE_TEXT, FILE_TYPE, FILE_VERSION, [&](sTokenFile& file) {
        return write_block(file, KR_WorldFile, [&] {
            return (is_world || write_item(file, KR_Camp_Weather, game_settings.environment_file))
                   && save_objects(file, actives, false) && save_objects(file, statics, is_world);
        });
    });
}

bool worldfile_scan_forms(std::string_view path, const std::function<bool(sTokenFile& file, Handle form)>& visit)
{
    return scan_world_file(path, [&](sTokenFile& file, TokenId id) { return visit(file, form_of_token(id)); });
}
