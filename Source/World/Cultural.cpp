// `Cultural`, the form of buildings, trees and other scenery.
#include "Source/World/Cultural.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/World/Decals.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/Loading.h"
#include "Source/World/ViewDb.h"
#include "Source/World/Viewpoint.h"

namespace {

constexpr float FOLLOW_REACH = 5000.0f, EXACT_REACH = 1000.0f;  // from the viewpoint
constexpr float HEIGHT_TOLERANCE = 1.0f;
constexpr float SHADOW_LIFT = 0.2f;
constexpr float SHADOW_SPREAD = 0.8f;  // from the middle, as a share of the object's size: its edges are soft
constexpr float UNKNOWN_RADIUS = 30.0f;

u32 skip_shadow_of_hidden(sDrawable& shadow, u32 clip)
{
    return handle_send(shadow.owner, MSG_SHAPE_VISIBLE) ? clip : VIEW_OUTSIDE;
}

void place_shadow(sCultural& object)
{
    if (!object.shadow || !object.shape)
        return;
    const sBoundingBox& box = object.shape->shape->box;
    const Vec3 size = (box.max - box.min) * SHADOW_SPREAD, middle = (box.min + box.max) * 0.5f;
    const Mat3 stretch = {AXIS_X * size.x, AXIS_Y, AXIS_Z * size.z};
    const Vec3 centre = Vec3{middle.x, 0.0f, middle.z} * object.matrix + AXIS_Y * SHADOW_LIFT;
    object.shadow->set_matrix({mat3_multiply(stretch, object.matrix.rotation), centre});
    object.shadow->bounds.radius = std::hypot(size.x, size.z);
    object.shadow_cell = viewdb_move_object(*object.shadow, object.shadow_cell);
}

void drop_shadow(sCultural& object)
{
    if (!object.shadow)
        return;
    viewdb_remove_object(*object.shadow, std::exchange(object.shadow_cell, NO_VIEW_CELL));
    vtbl_release(std::exchange(object.shadow, nullptr));
}

void make_shadow(sCultural& object)
{
    drop_shadow(object);
    sShape* shape = object.shape && !object.style.no_shadow ? cultural_shadow_shape() : nullptr;
    if (!shape || !(object.shadow = shape_inst_create_simple(*shape, object.matrix).detach()))
        return;
    object.shadow->owner = object.handle;
    object.shadow->pre_draw = skip_shadow_of_hidden;
    place_shadow(object);
}

void cultural_set_matrix(sCultural& object, const Mat34& matrix)
{
    form_send(object, form_World, MSG_SET_MATRIX, matrix);
    place_shadow(object);
}

void stand_at(sCultural& object, float height, const Mat3& rotation)
{
    const Mat34 matrix = {rotation, {object.position.x, height, object.position.z}};
    if (matrix != object.matrix)
        cultural_set_matrix(object, matrix);
}

// It keeps its heading.
void stand_on_slope(sCultural& object)
{
    Vec3 up;
    const float height = ground_height_at_2(object.position.x, object.position.z, &up);
    const float yaw = object.angles.yaw;
    const Vec3 forward = vec3_normalize(vec3_cross(heading_vector(yaw + HALF_PI), up), AXIS_Z);
    stand_at(object, height, {vec3_cross(up, forward), up, forward});
    object.angles.yaw = yaw;  // or rounding would turn it, frame by frame
}

// Whatever comes with its shape. It is stood on the ground however far the viewpoint is, as it may be attacked unseen.
void settle_in(sCultural& object)
{
    object.world_flags |= WORLD_HEARS_WHEN_SEEN;
    if (!object.shape)
        return;
    if (object.style.placement != Placement::Fixed)
        object.position.y = object.matrix.position.y = ground_height_at(object.position.x, object.position.z);
    world_place_shape(object, object.matrix);
    object.style.no_shadow |= cultural_has_no_shadow(object.shape_name);
    object.extremes = cultural_find_extremes(object.shape_name);
    obj_send(object, MSG_CULTURAL_87);
    make_shadow(object);
}

void cultural_construct(sCultural& object)
{
    form_send(object, form_World, MSG_CONSTRUCT);
    object.flags |= OBJECT_MIRRORED | OBJECT_STATIC;
    object.world_flags |= WORLD_HEARS_WHEN_SEEN;
    object.shadow_cell = NO_VIEW_CELL;
}

void cultural_destroy(sCultural& object)
{
    drop_shadow(object);
    decal_release(object);
    form_send(object, form_World, MSG_DESTROY);
}

bool cultural_load(sCultural& object, sTokenFile& file)
{
    const bool whole = read_game_blocks(file, [&](TokenId id) {
        world_log("Doing cultural load");
        if (id == KR_ReferenceObject) {
            world_log("Loading useing reference object");
            obj_send(object, MSG_SET_REFERENCE_OBJECT, file);
        } else if (!is_form_token(id)) {
            read_scenery_style(file, id, object.style);
        } else if (!load_form_part(object, file, id)) {
            app_error_box("Cultural subclass error file <{}>", file.path());
        }
    });
    settle_in(object);
    return whole;
}

bool cultural_save(sCultural& object, sTokenFile& file)
{
    return write_form_block(object, file, form_Cultural, [&] {
        cultural_apply_editor_style(object.shape_name, object.style);
        return write_scenery_style(file, object.style);
    });
}

bool cultural_copy_from(sCultural& object, const sBase& source)
{
    object.style = static_cast<const sCultural&>(source).style;
    const bool copied = form_send(object, form_World, MSG_COPY_FROM, source);
    settle_in(object);
    return copied;
}

void cultural_hit(sCultural& object, u32 weapon_type, const Vec3& direction, Handle attacker, float amount)
{
    decal_add_hit(object, damage_section_from_vector(object, direction));
    form_send(object, form_World, MSG_WORLD_123, weapon_type, direction, attacker, amount);
}

float blocking_radius(const sCultural& object)
{
    return object.extremes ? object.extremes->reach().x + object.extremes->reach().z : UNKNOWN_RADIUS;
}

}  // namespace

bool cultural_register()
{
    return world_register()
           && form_define<sCultural>(form_Cultural, "Cultural", form_World,
                                     {
                                         method<cultural_construct>(MSG_CONSTRUCT),
                                         method<cultural_destroy>(MSG_DESTROY),
                                         method<cultural_load>(MSG_LOAD),
                                         method<cultural_save>(MSG_SAVE),
                                         method<cultural_copy_from>(MSG_COPY_FROM),
                                         method<cultural_set_matrix>(MSG_SET_MATRIX),
                                         no_method(MSG_UPDATE),
                                         no_method(MSG_RESOLVE_REFS),
                                         method<decal_release>(MSG_CULTURAL_82),
                                         method<decal_build>(MSG_CULTURAL_87),
                                         method<cultural_place_on_terrain>(MSG_CULTURAL_94),
                                         method<cultural_place_on_terrain>(MSG_CULTURAL_95),
                                         method<cultural_hit>(MSG_WORLD_123),
                                     });
}

void cultural_place_on_terrain(sCultural& object)
{
    const double distance_squared = vec3_length_squared(object.position - frame_viewpoint.position);
    if (object.style.placement == Placement::Fixed || distance_squared > FOLLOW_REACH * FOLLOW_REACH)
        return;
    const bool near = distance_squared <= EXACT_REACH * EXACT_REACH;
    if (near && object.style.placement == Placement::TerrainNormal)
        return stand_on_slope(object);

    // Small errors are put right in turn, by a few objects in each frame.
    const float height = (near ? ground_height_at_2 : ground_height_at)(object.position.x, object.position.z, nullptr);
    const bool its_turn = static_cast<u8>(frame_clock.frame_number) == static_cast<u8>(object.handle);
    if (its_turn || std::abs(height - object.position.y) > HEIGHT_TOLERANCE)
        stand_at(object, height, object.matrix.rotation);
}

std::vector<Handle> locgrid_line_search(const Vec3& start, const Vec3& delta)
{
    const Vec3 flat = {delta.x, 0.0f, delta.z};
    const Vec3 direction = vec3_normalize(flat);
    const float length = vec3_length(flat);
    std::vector<Handle> found;
    for (const GridCell cell : locgrid_cells_along(start, delta)) {
        for (const Handle handle : locgrid_objects(cell)) {
            const sCultural* object = obj_as<sCultural>(handle, form_Cultural);
            if (!object)
                continue;
            const float along = std::clamp(vec3_dotf(object->position - start, direction), 0.0f, length);
            if (flat_distance(start + direction * along, object->position) < blocking_radius(*object))
                found.push_back(handle);
        }
    }
    return found;
}
