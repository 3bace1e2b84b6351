// The marks that hits leave on a building.
#include "Source/World/Decals.h"

#include <map>

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Geometry/PolygonClip.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Core/Reports.h"
#include "Source/World/Cultural.h"
#include "Source/World/Random.h"

namespace {

constexpr size_t WALLS = 4, COLUMNS = 4, ROWS = 3, PLACES = COLUMNS * ROWS;
constexpr Vec3 WALL_FACINGS[WALLS] = {AXIS_Z, -AXIS_Z, -AXIS_X, AXIS_X};  // by HitSection, from Front
constexpr float FARTHEST_LEVEL = 300.0f;
constexpr float LEAST_FACING = 0.3f;  // the cosine below which a mark would smear
constexpr float STAND_OFF = 0.05f;    // metres from the wall

// The field of marks, as shares of the shape's extremes: the height of its middle, and half its width.
constexpr float FIELD_HEIGHT = 0.33f, FIELD_ACROSS_X = 0.5f, FIELD_ACROSS_Z = 0.4f;

// Triangles, in the shape's frame.
struct sMark {
    std::vector<sMeshVertex> vertices;
    std::vector<u16> indices;
};

using WallMarks = std::array<sMark, PLACES>;
using LevelMarks = std::array<WallMarks, WALLS>;
using ShapeMarks = std::vector<LevelMarks>;  // as the shape's levels; the coarse ones are empty

struct {
    std::optional<sTextureBinding> picture;  // loaded on first use
    ShaderHandle shader = NO_SHADER;
    std::map<const sShapeExtremes*, std::weak_ptr<const ShapeMarks>> shared;
} state;

// A frame in which a mark covers x and z from 0 to 1, and y is the distance in front.
struct sMarkFrame {
    Vec3 corner, across, down, facing;

    Vec3 from_shape(const Vec3& point) const
    {
        const Vec3 offset = point - corner;
        return {vec3_dotf(offset, across) / vec3_dotf(across, across), vec3_dotf(offset, facing),
                vec3_dotf(offset, down) / vec3_dotf(down, down)};
    }
    Vec3 to_shape(const Vec3& point) const { return corner + across * point.x + facing * point.y + down * point.z; }
};

sMarkFrame frame_of(const sShapeExtremes& extremes, const Vec3& facing, size_t place)
{
    const auto shorter_side = [&](int axis) {
        return std::min(std::abs(extremes.min[axis]), std::abs(extremes.max[axis]));
    };
    const float half_width = facing.z != 0.0f ? shorter_side(0) * FIELD_ACROSS_X : shorter_side(2) * FIELD_ACROSS_Z;
    const float top = 2.0f * FIELD_HEIGHT * extremes.max.y;
    const Vec3 across = vec3_cross(facing, AXIS_Y) * (2.0f * half_width / COLUMNS), down = AXIS_Y * (-top / ROWS);
    const float column = static_cast<float>(place % COLUMNS) - COLUMNS / 2.0f,
                row = static_cast<float>(place / COLUMNS);
    return {AXIS_Y * top + across * column + down * row, across, down, facing};
}

// Adds the piece of the triangle that lies under the mark.
void decal_project_entry(sMark& mark, const sMarkFrame& frame, const sShapeTriangle& triangle)
{
    sClipPolygon piece = {{}, {0, 1, 2}};
    for (const Vec3& corner : triangle.corners)
        piece.vertices.push_back({.position = frame.from_shape(corner), .normal{}, .diffuse{}, .specular{}, .uv{}});
    clip_poly_x_range(piece, 0.0f, 1.0f);
    clip_poly_z_range(piece, 0.0f, 1.0f);

    const size_t first = mark.vertices.size();
    for (const u16 index : piece.indices) {
        const Vec3& point = piece.vertices[index].position;
        mark.vertices.push_back({frame.to_shape(point) + triangle.normal * STAND_OFF,
                                 triangle.normal,
                                 COLOUR_WHITE,
                                 SPECULAR_NONE,
                                 {point.x, point.z}});
    }
    for (size_t last = first + 2; last < mark.vertices.size(); ++last)
        mark.indices.insert(mark.indices.end(),
                            {static_cast<u16>(first), static_cast<u16>(last - 1), static_cast<u16>(last)});
}

sMark build_mark(const sShapeLevel& level, const sMarkFrame& frame)
{
    sMark mark;
    if (frame.across == Vec3{} || frame.down == Vec3{})
        return mark;
    for (const sShapeSubObject& part : level.sub_objects) {
        for (const sShapeTriangle& triangle : part.triangles) {
            if (vec3_dotf(triangle.normal, frame.facing) > LEAST_FACING)
                decal_project_entry(mark, frame, triangle);
        }
    }
    return mark;
}

ShapeMarks build_marks(const sShape& shape, const sShapeExtremes& extremes)
{
    ShapeMarks marks(shape.levels.size());
    for (size_t level = 0; level < marks.size(); ++level) {
        if (level + 1 < marks.size() && shape.levels[level].distance_squared >= FARTHEST_LEVEL * FARTHEST_LEVEL)
            continue;
        for (size_t wall = 0; wall < WALLS; ++wall) {
            for (size_t place = 0; place < PLACES; ++place)
                marks[level][wall][place] =
                    build_mark(shape.levels[level], frame_of(extremes, WALL_FACINGS[wall], place));
        }
    }
    return marks;
}

bool load_picture()
{
    if (!state.picture) {
        state.shader = shader_find("BlendATexDiff");
        if (!shader_bind_texture(state.shader, 0, state.picture.emplace(NO_TEXTURE_BINDING),
                                 shader_find("Linear", ShaderKind::Filter), "\\shapes\\Texture\\decal.ace"))
            app_error_box("UNABLE TO SETUP DECAL");
    }
    return state.picture->texture != nullptr;
}

}  // namespace

struct sDecal {
    std::shared_ptr<const ShapeMarks> marks;
    std::array<u32, WALLS> masks{};
    u32 last_scene = 0;  // in which it was drawn: the hook runs again for each translucent part
};

namespace {

void draw_wall(const WallMarks& marks, u32 mask, const sPrim3dNode& node, u32 clip)
{
    for (size_t place = 0; place < PLACES; ++place) {
        if (const sMark& mark = marks[place]; mask >> place & 1 && !mark.indices.empty())
            prim3d_draw_triangle_list({mark.vertices, 1, 1, {}, {}}, mark.indices, node, clip);
    }
}

void draw_marks(sDrawable& drawable, u32 clip)
{
    const auto& instance = static_cast<const sShapeInstance&>(drawable);
    const sCultural* object = obj_as<sCultural>(instance.owner, form_Cultural);
    sDecal* decal = object ? object->decal : nullptr;
    const size_t level = static_cast<size_t>(instance.level);
    if (!decal || level >= decal->marks->size()
        || std::exchange(decal->last_scene, render_frame_number()) == render_frame_number())
        return;

    shader_apply(state.shader, *state.picture);
    rstate_set(RenderState::DepthMode, DepthMode::TestOnly);
    material_select(material_default());
    light_set_mode(LightMode::Full);
    const sPrim3dNode node = prim3d_node(instance.matrix() * prim3d_view().to_view);
    for (size_t wall = 0; wall < WALLS; ++wall)
        draw_wall((*decal->marks)[level][wall], decal->masks[wall], node, clip);
    rstate_restore_defaults();
}

}  // namespace

void decal_build(sCultural& object)
{
    decal_release(object);
    if (!object.shape || !object.extremes || object.world_flags & WORLD_NO_DECAL || !load_picture())
        return;
    std::weak_ptr<const ShapeMarks>& shared = state.shared[object.extremes];
    std::shared_ptr<const ShapeMarks> marks = shared.lock();
    if (!marks)
        shared = marks = std::make_shared<ShapeMarks>(build_marks(*object.shape->shape, *object.extremes));
    object.decal = mem_new<sDecal>(std::move(marks));
}

void decal_release(sCultural& object)
{
    mem_delete(std::exchange(object.decal, nullptr));
}

void decal_add_hit(sCultural& object, HitSection section)
{
    if (!object.decal || !object.shape || section == HitSection::All)
        return;
    const size_t wall = static_cast<size_t>(section) - static_cast<size_t>(HitSection::Front);
    object.decal->masks[wall] |= 1u << static_cast<size_t>(cosmetic_rand.next()) % PLACES;
    if (!object.shape->post_draw)
        object.shape->post_draw = draw_marks;
}

void decals_tidyup()
{
    if (state.picture)
        shader_unbind_texture(*state.picture);
    state = {};
}
