// From bare polygons to triangles: the words that every solid and sheet takes.
#include "UTILS/Forge/Models/Finish.h"

#include <algorithm>

namespace {

constexpr float SAME_DIRECTION = 20.0f;  // degrees, for without=
constexpr float DEFAULT_PAINT_ANGLE = 44.0f;

bool faces_within(const sFace& face, const Vec3& direction, float angle)
{
    return vec3_dotf(face.normal(), direction) >= std::cos(radians(angle));
}

// From -1 to 1 on each axis, and the same for the same place.
Vec3 noise_at(const Vec3& point, int seed)
{
    constexpr float STEPS_PER_METRE = 200.0f;
    constexpr float OFF_THE_GRID = 0.237f;  // keeps round numbers away from where rounding flips
    u64 hash = static_cast<u64>(seed);
    const auto stir = [&](i64 value) {
        hash = (hash + static_cast<u64>(value) + 1) * 0x9E3779B97F4A7C15;
        hash ^= hash >> 29;
        return static_cast<float>(hash >> 48) / 32768.0f - 1.0f;
    };
    for (int axis = 0; axis < 3; ++axis)
        stir(round_to_int(point[axis] * STEPS_PER_METRE + OFF_THE_GRID));
    return {stir(0), stir(1), stir(2)};
}

// taper=, lean= and shade= go from the piece's bottom to its top.
void deform(sPiece& piece, const sStatement& statement)
{
    const auto taper = statement.option<Vec2>("taper", {1.0f, 1.0f}), lean = statement.option<Vec2>("lean", {});
    const auto shade = statement.option<Vec2>("shade", {1.0f, 1.0f});
    const auto rough = statement.option<Vec3>("rough", {});
    const int seed = statement.option("seed", 0);
    const sExtent extent = piece.extent();
    const Vec3 centre = extent.centre();
    for (sFace& face : piece.faces) {
        for (sCorner& corner : face.corners) {
            Vec3& point = corner.position;
            const float height = extent.share(point, 1);
            const Vec3 bump = scaled(noise_at(point, seed), rough);
            point.x += ((point.x - centre.x) * (taper.x - 1.0f) + lean.x) * height;
            point.z += ((point.z - centre.z) * (taper.y - 1.0f) + lean.y) * height;
            point += bump;
            corner.shade = std::lerp(shade.x, shade.y, height);
        }
    }
}

void drop_faces(sPiece& piece, const sStatement& statement)
{
    for (const sValue& side : statement.option<std::vector<sValue>>("without", {})) {
        const Vec3 direction = direction_of(side);
        std::erase_if(piece.faces, [&](const sFace& face) { return faces_within(face, direction, SAME_DIRECTION); });
    }
}

bool is_chosen(const sFace& face, const sStatement& choice)
{
    const float angle = choice.option("within", DEFAULT_PAINT_ANGLE);
    sExtent region;
    const bool has_region = choice.has("from") || choice.has("to");
    region.include(has_region ? choice.option<Vec3>("from") : face.centre());
    region.include(has_region ? choice.option<Vec3>("to") : face.centre());
    const auto sides = choice.option<std::vector<sValue>>("facing", {});
    const auto faces_side = [&](const sValue& side) { return faces_within(face, direction_of(side), angle); };
    const bool is_one_vector = !sides.empty() && sides[0].kind == sValue::Kind::Number;
    const bool faces_so = is_one_vector ? faces_side(choice.option<sValue>("facing"))
                                        : sides.empty() || std::any_of(sides.begin(), sides.end(), faces_side);
    return faces_so && region.contains(face.centre());
}

// Nothing for a face that is cut away.
std::optional<sMaterial> material_of_face(const sFace& face, const sStatement& statement, const sMaterial& inherited,
                                          const Materials& materials)
{
    sMaterial material = face.section ? material_of(*face.section, inherited, materials) : inherited;
    bool kept = true;
    for (const sStatement& child : statement.children) {
        if (child.keyword == "paint") {
            const sMaterial painted = material_of(child, material, materials);
            material = is_chosen(face, child) ? painted : material;
        } else if (child.keyword == "cut") {
            kept &= !is_chosen(face, child);
        } else if (child.keyword != "section" || statement.keyword != "loft") {
            child.refuse_keyword();
        }
    }
    return kept ? std::optional(material) : std::nullopt;
}

// Where a point lies for someone who stands upright and looks at that side: x to the right, y down.
Vec3 seen_from(const Vec3& side, const Vec3& point)
{
    return scaled(vec3_mul_mat3_transposed(point, mat3_look_along(-side)), {1.0f, -1.0f, 0.0f});
}

void fit_texture(sFace& face, const Vec3& side, std::span<const sFace> across)
{
    sExtent extent;
    for (const sFace& each : across) {
        for (const sCorner& corner : each.corners)
            extent.include(seen_from(side, corner.position));
    }
    for (sCorner& corner : face.corners) {
        const Vec3 seen = seen_from(side, corner.position);
        corner.uv = {extent.share(seen, 0), extent.share(seen, 1)};
    }
}

Vec3 nearest_axis(const Vec3& normal)
{
    int nearest = 0;
    for (int axis = 1; axis < 3; ++axis)
        nearest = std::abs(normal[axis]) > std::abs(normal[nearest]) * 1.001f ? axis : nearest;
    Vec3 direction{};
    direction[nearest] = std::copysign(1.0f, normal[nearest]);
    return direction;
}

// In the piece's own frame.
void map_fitted(sFace& face, const sMaterial& material, const sPiece& piece)
{
    if (material.map)
        fit_texture(face, *material.map, piece.faces);
    else if (!face.has_uv)
        fit_texture(face, face.normal(), std::span(&face, 1));
    const auto [left, top, right, bottom] = material.rect;
    for (sCorner& corner : face.corners)
        corner.uv = {std::lerp(left, right, corner.uv.x), std::lerp(top, bottom, corner.uv.y)};
}

// In the model's frame, so that neighbouring pieces line up. The facets of a round piece share a few projections.
void map_tiled(sFace& face, const sMaterial& material, bool is_round)
{
    const Vec3 side = material.map.value_or(is_round ? nearest_axis(face.normal()) : face.normal());
    for (sCorner& corner : face.corners) {
        const Vec3 seen = seen_from(side, corner.position);
        corner.uv = {seen.x / material.tile->x, seen.y / material.tile->y};
    }
}

sFinishedFace finish_side(sFace face, const sLook& look, bool back, const std::optional<Vec3>& fixed_normal)
{
    if (back)
        face.reverse();
    sFinishedFace finished = {look, {}};
    for (const size_t index : triangulate(face)) {
        const sCorner& corner = face.corners[index];
        finished.corners.push_back({corner.position, fixed_normal.value_or(back ? -corner.normal : corner.normal),
                                    look.image.empty() ? Vec2{} : corner.uv, corner.shade});
    }
    return finished;
}

}  // namespace

std::vector<sFinishedFace> finish_piece(sPiece piece, const sStatement& statement, const sSetting& setting,
                                        const Materials& materials)
{
    drop_faces(piece, statement);
    deform(piece, statement);
    std::vector<std::optional<sMaterial>> face_materials;
    for (sFace& face : piece.faces) {
        if (const auto& material =
                face_materials.emplace_back(material_of_face(face, statement, setting.material, materials)))
            map_fitted(face, *material, piece);
    }

    piece.transform(setting.to_model);
    piece.crease = setting.crease.value_or(piece.crease);
    compute_normals(piece);
    std::optional<Vec3> fixed_normal;
    if (statement.has("normals"))
        fixed_normal = vec3_normalize(direction_option(statement, "normals", {}) * setting.to_model.rotation);

    std::vector<sFinishedFace> finished;
    for (size_t i = 0; i < piece.faces.size(); ++i) {
        const std::optional<sMaterial>& material = face_materials[i];
        if (!material)
            continue;
        if (material->tile && !statement.has("uv"))
            map_tiled(piece.faces[i], *material, piece.crease > 0.0f);
        finished.push_back(finish_side(piece.faces[i], material->look, setting.inside, fixed_normal));
        if (material->two_sided)
            finished.push_back(finish_side(piece.faces[i], material->look, !setting.inside, fixed_normal));
    }
    return finished;
}
