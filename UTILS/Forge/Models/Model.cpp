// A model as its recipe describes it, ready to be written as a shape file.
#include <algorithm>

#include "Platform/Text.h"
#include "UTILS/Forge/Models/Finish.h"
#include "UTILS/Forge/Models/Solids.h"

namespace {

constexpr float DEFAULT_DISTANCE = 4000.0f;  // metres
constexpr float SMOOTH_CREASE = 89.0f;       // degrees
constexpr size_t MAX_NODES = 60;
constexpr size_t MAX_BATCH_CORNERS = 15000;

// A piece is left out of a level when, at the distance where that begins, it spans less than about two pixels.
constexpr float SMALLEST_VISIBLE_ANGLE = 1.0f / 400.0f;

struct sScope {
    sSetting setting;
    sBatchKey key;
    std::optional<bool> shown;  // what detail= says of this level
    size_t side = 0;            // 1 in the second half of a mirror
};

// The rotation of a placement that may scale or mirror.
Mat34 rigid_part(const Mat34& m)
{
    return {mat3_look_along(m.rotation.forward, m.rotation.up), m.position};
}

// A list has one value for each half of a mirror.
template <class T>
T for_side(const std::vector<T>& values, const sStatement& statement, const sScope& scope)
{
    if (values.empty())
        statement.refuse("a list is empty");
    return values[std::min(scope.side, values.size() - 1)];
}

// Walks the recipe once for each level.
class LevelBuilder {
public:
    LevelBuilder(sModel& model, size_t level, Materials materials)
        : model_(model), level_(level), materials_(std::move(materials))
    {
    }

    void build(const sStatement& model) { add_children(model, inner_scope(model, {})); }

private:
    sScope inner_scope(const sStatement& statement, sScope scope) const
    {
        sSetting& setting = scope.setting;
        setting.material = material_of(statement, setting.material, materials_);
        setting.to_model = placement_of(statement) * setting.to_model;
        setting.inside |= statement.flag("inside");
        if (statement.flag("flat"))
            setting.crease = 0.0f;
        if (statement.flag("smooth") || statement.has("smooth"))
            setting.crease = statement.option("smooth", SMOOTH_CREASE);
        if (const auto levels = statement.find<std::vector<size_t>>("detail"))
            scope.shown = scope.shown != false && std::find(levels->begin(), levels->end(), level_) != levels->end();
        if (const auto parts = statement.find<std::vector<size_t>>("part"))
            scope.key.part = static_cast<u32>(for_side(*parts, statement, scope));
        if (scope.key.part > DEFAULT_PART)
            statement.refuse("parts go from 0 to 31");
        return scope;
    }

    void add_children(const sStatement& parent, const sScope& scope)
    {
        for (const sStatement& child : parent.children) {
            if (child.keyword == "material")
                materials_[child.argument<std::string>(0)] = material_of(child, {}, materials_);
            else if (child.keyword != "animation" || parent.keyword != "model")
                add(child, scope);
        }
    }

    void add(const sStatement& statement, const sScope& outer)
    {
        const sScope scope = inner_scope(statement, outer);
        if (statement.keyword == "group")
            add_children(statement, scope);
        else if (statement.keyword == "mirror")
            add_mirror(statement, scope);
        else if (statement.keyword == "node")
            add_node(statement, scope);
        else if (statement.keyword == "lines" || statement.keyword == "points")
            add_wire(statement, scope);
        else if (std::optional<sPiece> piece = piece_of(statement, level_))
            add_piece(std::move(*piece), statement, scope);
        else
            statement.refuse_keyword();
    }

    void add_mirror(const sStatement& mirror, sScope scope)
    {
        add_children(mirror, scope);
        Mat34 reflection = MAT34_IDENTITY;
        reflection.rotation[axis_option(mirror, "along", 0)] *= -1.0f;
        scope.setting.to_model = reflection * scope.setting.to_model;
        scope.side = 1;
        add_children(mirror, scope);
    }

    void add_node(const sStatement& statement, sScope scope)
    {
        const Mat34 pivot = {turn_matrix(statement.option<Vec3>("axes", {})), statement.option<Vec3>("pivot", {})};
        sModelNode node = {.name = for_side(statement.argument<std::vector<std::string>>(0), statement, scope),
                           .parent = static_cast<int>(scope.key.node),
                           .in_model = rigid_part(pivot * scope.setting.to_model),
                           .moves = statement.flag("spins")};
        node.rest = node.in_model * mat34_inverse(model_.nodes[scope.key.node].in_model);
        scope.key.node = next_node_++;
        if (statement.flag("separate"))
            scope.key.separate_node = scope.key.node;
        if (level_ == 0)
            enter_node(statement, std::move(node));
        add_children(statement, scope);
    }

    void enter_node(const sStatement& statement, sModelNode node)
    {
        const auto has_its_name = [&](const sModelNode& other) { return equal_nocase(other.name, node.name); };
        if (std::any_of(model_.nodes.begin(), model_.nodes.end(), has_its_name))
            statement.refuse("two nodes are named " + node.name + " (in a mirror, give both names: LEFT,RIGHT)");
        if (model_.nodes.size() == MAX_NODES)
            statement.refuse("a model has at most 60 nodes");
        model_.nodes.push_back(std::move(node));
    }

    bool is_shown(const sScope& scope, const sExtent& extent) const
    {
        const float nearest = level_ > 0 ? model_.levels[level_ - 1].distance : 0.0f;
        return scope.shown.value_or(vec3_length(extent.size()) >= nearest * SMALLEST_VISIBLE_ANGLE);
    }

    void add_piece(sPiece piece, const sStatement& statement, const sScope& scope)
    {
        const std::vector<sFinishedFace> faces = finish_piece(piece, statement, scope.setting, materials_);
        piece.transform(scope.setting.to_model);
        if (!is_shown(scope, piece.extent()))
            return;
        sBatchKey key = scope.key;
        for (const sFinishedFace& face : faces) {
            key.look = face.look;
            add_corners(key, face.corners);
        }
    }

    // A line's normal is its direction.
    void add_wire(const sStatement& statement, const sScope& scope)
    {
        sBatchKey key = scope.key;
        key.look = scope.setting.material.look;
        key.primitive = statement.keyword == "lines" ? PrimitiveClass::Lines : PrimitiveClass::Points;
        std::vector<Vec3> points = statement.argument<std::vector<Vec3>>(0);
        for (Vec3& point : points)
            point = point * scope.setting.to_model;

        for (size_t i = 0; i < points.size() && scope.shown != false; ++i) {
            if (key.primitive == PrimitiveClass::Points) {
                add_corners(key, {{points[i], AXIS_Y, {}, 1.0f}});
            } else if (i > 0) {
                const Vec3 direction = vec3_normalize(points[i] - points[i - 1], AXIS_Y);
                add_corners(key, {{points[i - 1], direction, {}, 1.0f}, {points[i], direction, {}, 1.0f}});
            }
        }
    }

    void add_corners(const sBatchKey& key, const std::vector<sModelVertex>& corners)
    {
        std::vector<sBatch>& batches = model_.levels[level_].batches;
        auto batch = std::find_if(batches.begin(), batches.end(), [&](const sBatch& each) {
            return each.key == key && each.corners.size() + corners.size() <= MAX_BATCH_CORNERS;
        });
        if (batch == batches.end() && !corners.empty())
            batch = batches.insert(batches.end(), {key, {}});
        const Mat34 to_node = mat34_inverse(model_.nodes[key.node].in_model);
        for (const sModelVertex& corner : corners)
            batch->corners.push_back(
                {corner.position * to_node, corner.normal * to_node.rotation, corner.uv, corner.shade});
    }

    sModel& model_;
    size_t level_;
    Materials materials_;
    u32 next_node_ = 1;
};

sModel model_of(const sStatement& statement, const Materials& materials)
{
    sModel model;
    model.name = statement.argument<std::string>(0);
    if (statement.arguments[0].kind != sValue::Kind::BareWord && statement.arguments[0].kind != sValue::Kind::Text)
        statement.refuse("its name is also a variable's: put it in quotes");
    model.nodes.push_back({.name = statement.option<std::string>("root", "root")});
    for (const float distance : statement.option<std::vector<float>>("levels", {DEFAULT_DISTANCE})) {
        if (!model.levels.empty() && distance <= model.levels.back().distance)
            statement.refuse("each level reaches farther than the one before");
        model.levels.push_back({distance, {}});
    }
    for (size_t level = 0; level < model.levels.size(); ++level)
        LevelBuilder(model, level, materials).build(statement);
    if (model.levels.empty() || model.levels[0].batches.empty())
        statement.refuse("there is nothing to draw");

    for (const sStatement& child : statement.children) {
        if (child.keyword == "animation")
            model.animations.push_back(animation_of(child, model.nodes));
    }
    model_measure(model);
    model.bounds = {statement.option("centre", model.bounds.centre), statement.option("radius", model.bounds.radius)};
    return model;
}

}  // namespace

std::vector<sModel> models_of(const std::vector<sStatement>& recipe)
{
    Materials materials;
    std::vector<sModel> models;
    for (const sStatement& statement : recipe) {
        if (statement.keyword == "material")
            materials[statement.argument<std::string>(0)] = material_of(statement, {}, materials);
        else if (statement.keyword == "model")
            models.push_back(model_of(statement, materials));
        else
            statement.refuse_keyword();
    }
    return models;
}
