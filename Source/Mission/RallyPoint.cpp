// `Rally_Point`: where a group gathers and lands when it is sent back.
#include "Source/Mission/RallyPoint.h"

#include "SDK/GEN/Memman/Records.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Shared/Editor/Interchange.h"
#include "Source/Mission/Group.h"
#include "Source/World/Ground.h"
#include "Source/World/Loading.h"
#include "Source/World/ShapeFiles.h"
#include "Source/World/ViewDb.h"
#include "Source/World/WorldFile.h"

namespace {

constexpr float SPARE_SPACING = 30.0f;  // metres between spare places, in rows of four
constexpr u32 SPARES_IN_A_ROW = 4;
constexpr std::string_view LANDING_BOX_SHAPE = "box.s";
constexpr float LANDED_RADIUS = 50.0f, LANDED_HEIGHT = 3.0f, LANDED_SPEED = 2.0f;

using Places = sList<sLandingPos*>;

Places* list_holding(sRallyPoint& point, const sLandingPos* place)
{
    for (Places* list : {point.available, point.used, point.spare_available, point.spare_used}) {
        if (list && list_contains(*list, const_cast<sLandingPos*>(place)))
            return list;
    }
    return nullptr;
}

// Moves the place to the end of the list, from wherever it is.
void move_to(sRallyPoint& point, sLandingPos* place, Places& to)
{
    if (Places* from = list_holding(point, place))
        list_remove(*from, place);
    list_append(to, place);
}

void release(sRallyPoint& point, sLandingPos* held)
{
    if (held)
        move_to(point, held, held->from_file ? *point.available : *point.spare_available);
}

bool near_a_file_place(const sRallyPoint& point, const Vec3& candidate)
{
    for (const Places* list : {point.available, point.used}) {
        for (const sLandingPos* place : *list) {
            const Vec3 offset = candidate - place->position;
            if (std::abs(offset.x) < SPARE_SPACING && std::abs(offset.z) < SPARE_SPACING)
                return true;
        }
    }
    return false;
}

sLandingPos* make_spare(sRallyPoint& point)
{
    Vec3 candidate;
    do {
        const float along = static_cast<float>(point.spare_count % SPARES_IN_A_ROW) * SPARE_SPACING;
        const float across = static_cast<float>(point.spare_count / SPARES_IN_A_ROW) * SPARE_SPACING;
        candidate = point.position + Vec3{along, 0.0f, across};
        ++point.spare_count;
    } while (near_a_file_place(point, candidate));
    sLandingPos* spare = mem_new<sLandingPos>(candidate, false);
    if (spare && !list_append(*point.spare_used, spare)) {
        mem_delete(spare);
        return nullptr;
    }
    return spare;
}

sLandingPos* give_spare(sRallyPoint& point, sLandingPos* held)
{
    if (held && !held->from_file)
        return held;
    release(point, held);
    if (sLandingPos* spare = list_first(*point.spare_available)) {
        move_to(point, spare, *point.spare_used);
        return spare;
    }
    return make_spare(point);
}

sLandingPos* give_file_place(sRallyPoint& point, sLandingPos* held)
{
    if (held && held->from_file)
        return held;
    sLandingPos* place = list_first(*point.available);
    if (!place)
        return give_spare(point, held);
    release(point, held);
    move_to(point, place, *point.used);
    return place;
}

sLandingPos* rally_point_landing_pos(sRallyPoint& point, sLandingPos* held, LandingRequest request)
{
    switch (request) {
    case LandingRequest::FromFile: return give_file_place(point, held);
    case LandingRequest::Spare: return give_spare(point, held);
    case LandingRequest::Release: release(point, held); return nullptr;
    }
    return nullptr;
}

bool rally_point_heli_landed(sRallyPoint& point, sHelis& heli)
{
    const auto close = [&](const sLandingPos* place) {
        const float dx = place->position.x - heli.position.x, dz = place->position.z - heli.position.z;
        return dx * dx + dz * dz < LANDED_RADIUS * LANDED_RADIUS;
    };
    bool near = false;
    for (const sLandingPos* place : *point.available)
        near = near || close(place);
    const float ground = ground_height_at_2(heli.position.x, heli.position.z);
    return near && heli.position.y < ground + LANDED_HEIGHT
           && vec3_dot(heli.velocity, heli.velocity) < LANDED_SPEED * LANDED_SPEED;
}

void free_places(sRallyPoint& point)
{
    for (Places* list : {point.available, point.used, point.spare_available, point.spare_used}) {
        if (!list)
            continue;
        for (sLandingPos* place : *list)
            mem_delete(place);
        list_clear(list);
    }
}

void free_boxes(sRallyPoint& point)
{
    if (!point.boxes)
        return;
    for (sLandingBox* box : *point.boxes) {
        viewdb_remove_object(*box->shape, box->cell);
        vtbl_release(box->shape);
        mem_delete(box);
    }
    list_clear(point.boxes);
}

void add_box(sRallyPoint& point, const Vec3& position)
{
    Mat34 matrix = MAT34_IDENTITY;
    Ref<sShapeInstance> instance = shape_load_named(LANDING_BOX_SHAPE, mat3_set_translation(matrix, position));
    sLandingBox* box = instance ? mem_new<sLandingBox>() : nullptr;
    if (!box)
        return;
    box->shape = instance.detach();
    box->shape->owner = point.handle;
    box->cell = viewdb_move_object(*box->shape, NO_VIEW_CELL);
    if (point.shape)
        box->shape->flags = point.shape->flags;
    else
        box->shape->set_hidden(true);
    if (!list_append(*point.boxes, box)) {
        viewdb_remove_object(*box->shape, box->cell);
        vtbl_release(box->shape);
        mem_delete(box);
    }
}

// A box on each free place that the file gave.
void rally_point_set_matrix(sRallyPoint& point, const Mat34& matrix)
{
    form_send(point, form_World, MSG_SET_MATRIX, matrix);
    free_boxes(point);
    for (const sLandingPos* place : *point.available)
        add_box(point, place->position);
}

// The boxes are shown and hidden with the rally point.
void rally_point_sync_boxes(sRallyPoint& point)
{
    form_send(point, form_World, MSG_RALLY_POINT_130);
    if (!point.shape)
        return;
    for (sLandingBox* box : *point.boxes)
        box->shape->flags = point.shape->flags;
}

void rally_point_init(sRallyPoint& point)
{
    form_send(point, form_World, MSG_CONSTRUCT);
    point.available = list_create<sLandingPos*>();
    point.used = list_create<sLandingPos*>();
    point.spare_available = list_create<sLandingPos*>();
    point.spare_used = list_create<sLandingPos*>();
    point.boxes = list_create<sLandingBox*>();
    point.world_flags |= WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;
}

void rally_point_destroy(sRallyPoint& point)
{
    free_places(point);
    for (Places* list : {point.available, point.used, point.spare_available, point.spare_used})
        list_destroy(list);
    point.available = point.used = point.spare_available = point.spare_used = nullptr;
    free_boxes(point);
    list_destroy(std::exchange(point.boxes, nullptr));
    form_send(point, form_World, MSG_DESTROY);
}

// Landing places stand on the ground, whatever height the file gives.
void read_landing_place(sRallyPoint& point, sTokenFile& file)
{
    world_log("Reading ARSP landing position");
    Vec3 position;
    if (!read_value(file, position)) {
        app_error_box("Cannot read ARSP landing position");
        world_log("Cannot read ARSP landing position");
        return;
    }
    sLandingPos* place = mem_new<sLandingPos>(Vec3{position.x, 0.0f, position.z}, true);
    if (!place)
        app_error_box("rally_point_load: can't allocate memory for pos_info");
    else if (!list_append(*point.available, place))
        mem_delete(place);
}

bool rally_point_load(sRallyPoint& point, sTokenFile& file)
{
    world_log("Reading Rally_Point Data");
    read_game_blocks(file, [&](TokenId id) {
        if (is_form_token(id)) {
            if (!load_form_part(point, file, id))
                app_error_box("Rally_Point subclass error file <{}>", file.path());
        } else if (id == KR_ARSP_Landing_Pos) {
            read_landing_place(point, file);
        } else {
            app_error_box("Rally Point load: unrecognied load string");
        }
    });
    return true;
}

bool write_places(const Places& places, sTokenFile& file)
{
    for (const sLandingPos* place : places) {
        if (!write_item(file, KR_ARSP_Landing_Pos, place->position))
            return false;
    }
    return true;
}

// The places that the file gave, free or taken, one item each as they are read; no spare.
bool rally_point_save(sRallyPoint& point, sTokenFile& file)
{
    return write_form_block(point, file, form_Rally_Point,
                            [&] { return write_places(*point.available, file) && write_places(*point.used, file); });
}

// The copy keeps its own places and lists.
bool rally_point_copy(sRallyPoint& point, const sBase& base_source)
{
    const auto& source = static_cast<const sRallyPoint&>(base_source);
    const bool copied = form_send(point, form_World, MSG_COPY_FROM, source);
    point.spare_count = source.spare_count;
    return copied;
}

void rally_point_resolve_refs(sRallyPoint& point)
{
    form_send(point, form_World, MSG_RESOLVE_REFS);
    if (point.shape)
        point.shape->set_hidden(true);
    obj_send(point, MSG_SET_MATRIX, point.matrix);
}

}  // namespace

bool rally_point_info_get(Handle handle, sRallyPointInfo& info)
{
    const sRallyPoint* point = obj_get<sRallyPoint>(handle);
    if (!point || point->form != form_Rally_Point)
        return false;
    info = {};
    info.rally_point = handle;
    info.position = point->position;
    info.name = point->name();
    for (const sLandingPos* place : *point->available)
        info.landing_positions.push_back(place->position);
    return true;
}

// Members that hold a place give it up first, for the places are made afresh.
Handle rally_point_info_apply(const sRallyPointInfo& info)
{
    sRallyPoint* point = obj_get<sRallyPoint>(info.rally_point);
    if (!point || point->form != form_Rally_Point || !point->available)
        return 0;
    Mat34 matrix = point->matrix;
    matrix.position = {info.position.x, ground_height_at(info.position.x, info.position.z), info.position.z};
    mission_object_rename(*point, info.name);
    groups_forget_landing_places(point->handle);
    free_places(*point);
    for (const Vec3& position : info.landing_positions) {
        if (sLandingPos* place = mem_new<sLandingPos>(position, true); place && !list_append(*point->available, place))
            mem_delete(place);
    }
    obj_send(*point, MSG_SET_MATRIX, matrix);
    return point->handle;
}

bool rally_point_register()
{
    return world_register()
           && form_define<sRallyPoint>(
               form_Rally_Point, "Rally_Point", form_World,
               {method<rally_point_init>(MSG_CONSTRUCT), method<rally_point_destroy>(MSG_DESTROY),
                method<rally_point_load>(MSG_LOAD), method<rally_point_save>(MSG_SAVE),
                method<rally_point_landing_pos>(MSG_RALLY_POINT_98), method<rally_point_copy>(MSG_COPY_FROM),
                method<rally_point_resolve_refs>(MSG_RESOLVE_REFS), method<rally_point_set_matrix>(MSG_SET_MATRIX),
                method<rally_point_sync_boxes>(MSG_RALLY_POINT_130), method<form_reply_true>(MSG_IS_RALLY_POINT),
                method<rally_point_heli_landed>(MSG_GROUP_AI_48)});
}
