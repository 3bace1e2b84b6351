// Draws shapes into the open display, in daylight and from several sides.
#include "UTILS/ShapeView/Studio.h"

#include <fmt/core.h>

#include "Platform/Messages.h"
#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Instance.h"

namespace {

constexpr Colour BACKGROUNDS[] = {0xFFA9BCCB, 0xFFB4C4D0};
constexpr sLightColour SUNLIGHT = {1.0f, 0.72f, 0.69f, 0.6f}, SKYLIGHT = {1.0f, 0.42f, 0.44f, 0.48f};
constexpr Vec3 SUN_DIRECTION = {-0.6f, -0.7f, -0.35f};
constexpr float VIEW_DISTANCE = 5.0f;  // in radii of the bounding sphere
constexpr float FILLED_SHARE = 0.93f;

// Towards the eye: two quarter views, from below, from the right, from the front and from above.
constexpr Vec3 SIDES[] = {{0.8f, 0.45f, 1.0f}, {-0.9f, 0.5f, -1.0f}, {-1.0f, -0.35f, 0.8f}, AXIS_X, AXIS_Z, AXIS_Y};

void describe(const std::string& name, const sShape& shape)
{
    const Vec3 size = shape.box.max - shape.box.min;
    fmt::print("{}: {:.2f} x {:.2f} x {:.2f} m, lowest point {:.2f}, radius {:.2f}; nodes:", name, size.x, size.y,
               size.z, shape.box.min.y, shape.bounds.radius);
    for (const sShapeNode& node : shape.nodes)
        fmt::print(" {}", node.name ? node.name->name : "-");
    for (auto level = shape.levels.rbegin(); level != shape.levels.rend(); ++level) {
        size_t triangles = 0;
        for (const sShapeSubObject& part : level->sub_objects)
            triangles += part.triangles.size();
        fmt::print("\n  to {:.0f} m: {} triangles in {} sub-objects", std::sqrt(level->distance_squared), triangles,
                   level->sub_objects.size());
    }
    fmt::print("\n");
}

Ref<sShapeInstance> load_instance(const std::string& name, const sViewOptions& options)
{
    const Ref<sShape> shape = shape_load(name, SHAPE_LOAD_PRIVATE);
    if (!shape) {
        message_log(fmt::format("{} does not load: error {:08X}", name, engine_last_error));
        return nullptr;
    }
    describe(name, *shape);
    shape->flags |= SHAPE_FIXED_LEVEL;
    Ref<sShapeInstance> instance =
        shape_inst_create(*shape, MAT34_IDENTITY, shape_find_animation(*shape, options.animation));
    if (instance) {
        instance->part_mask = ~options.hidden_parts;
        instance->set_animation_time(options.time);
    }
    return instance;
}

// The longest focal length that keeps the whole shape in the cell.
float fitting_focal(const sShape& shape, const Mat34& placement, const sRect& cell)
{
    float spread = 1e-6f;
    for (const sShapeSubObject& part : shape.levels.back().sub_objects) {
        for (const sShapeTriangle& triangle : part.triangles) {
            for (const Vec3& corner : triangle.corners) {
                const Vec3 seen = mat34_to_local(placement, corner);
                spread = std::max({spread, std::abs(seen.x / seen.z) / static_cast<float>(cell.width),
                                   std::abs(seen.y / seen.z) / static_cast<float>(cell.height)});
            }
        }
    }
    return FILLED_SHARE / 2.0f / spread;
}

sRect cell_of(const sRect& area, size_t columns, size_t rows, size_t index)
{
    const i32 width = area.width / static_cast<i32>(columns), height = area.height / static_cast<i32>(rows);
    return {area.x + width * static_cast<i32>(index % columns), area.y + height * static_cast<i32>(index / columns),
            width, height};
}

class Studio {
public:
    explicit Studio(const sViewOptions& options) : options_(options)
    {
        const sLightParams params = {.colour = SUNLIGHT * options.light, .direction = vec3_normalize(SUN_DIRECTION)};
        sun_ = light_create(LightKind::Directional, LIGHT_ON | LIGHT_GLOBAL, params);
        rstate_set_default(RenderState::Specular, true);
        rstate_restore_defaults();
        light_set_primary(sun_.get());
        light_set_ambient(SKYLIGHT * options.light);
    }

    void show_from_eye(sShapeInstance& instance)
    {
        const Vec3 eye = *options_.eye, look = options_.look.value_or(instance.bounds.centre);
        const float focal = STUDIO_WIDTH / 2.0f / std::tan(radians(options_.field_of_view) / 2.0f);
        shoot(instance, options_.level, {0, 0, STUDIO_WIDTH, STUDIO_HEIGHT}, {mat3_look_along(look - eye), eye}, focal);
    }

    void show_all_round(sShapeInstance& instance)
    {
        constexpr i32 LEVELS_HEIGHT = STUDIO_HEIGHT / 4, SIDES_HEIGHT = STUDIO_HEIGHT - LEVELS_HEIGHT;
        for (size_t side = 0; side < std::size(SIDES); ++side)
            show_side(instance, options_.level, cell_of({0, 0, STUDIO_WIDTH, SIDES_HEIGHT}, 3, 2, side), SIDES[side]);
        const size_t levels = instance.shape->levels.size();
        for (u32 level = 0; level < levels; ++level)
            show_side(instance, level, cell_of({0, SIDES_HEIGHT, STUDIO_WIDTH, LEVELS_HEIGHT}, levels, 1, level),
                      SIDES[0]);
    }

    void show_among(sShapeInstance& instance, size_t index, size_t count)
    {
        const auto columns = static_cast<size_t>(std::ceil(std::sqrt(count)));
        const sRect cell =
            cell_of({0, 0, STUDIO_WIDTH, STUDIO_HEIGHT}, columns, (count + columns - 1) / columns, index);
        show_side(instance, options_.level, cell, SIDES[0]);
    }

private:
    void show_side(sShapeInstance& instance, u32 level, const sRect& cell, const Vec3& side)
    {
        const auto [centre, radius] = instance.bounds;
        const Mat34 placement = {mat3_look_along(-side), centre + vec3_normalize(side) * (radius * VIEW_DISTANCE)};
        shoot(instance, level, cell, placement, fitting_focal(*instance.shape, placement, cell));
    }

    void shoot(sShapeInstance& instance, u32 level, const sRect& cell, const Mat34& placement, float focal)
    {
        constexpr float DEPTH_RANGE = 200.0f;  // far over near
        const float far = vec3_length(placement.position - instance.bounds.centre) + 2.0f * instance.bounds.radius;
        const Vec2 centre = {static_cast<float>(cell.x + cell.width / 2), static_cast<float>(cell.y + cell.height / 2)};
        camera_set_params(*camera_, {focal, cell, centre, far / DEPTH_RANGE, far, 1.0f});
        camera_->placement = placement;
        render_set_view(camera_.get());

        const Colour background = BACKGROUNDS[shots_++ % std::size(BACKGROUNDS)];
        render_clear(CLEAR_TARGET | CLEAR_DEPTH, cell,
                     options_.background.value_or(colour_pack(colour_unpack(background) * options_.light, 255)));
        instance.level = std::max(static_cast<i32>(instance.shape->levels.size() - 1) - static_cast<i32>(level), 0);
        render_begin_scene();
        shape_inst_draw_now(instance);
        zsort_flush();
        render_end_scene();
    }

    const sViewOptions& options_;
    Ref<sCamera> camera_ = camera_create();
    Ref<sLight> sun_;
    size_t shots_ = 0;
};

}  // namespace

bool studio_draw(const sViewOptions& options)
{
    Studio studio(options);
    for (size_t index = 0; index < options.shapes.size(); ++index) {
        const Ref<sShapeInstance> instance = load_instance(options.shapes[index], options);
        if (!instance || instance->shape->levels.empty())
            return false;
        if (options.shapes.size() > 1)
            studio.show_among(*instance, index, options.shapes.size());
        else if (options.eye)
            studio.show_from_eye(*instance);
        else
            studio.show_all_round(*instance);
    }
    return true;
}
