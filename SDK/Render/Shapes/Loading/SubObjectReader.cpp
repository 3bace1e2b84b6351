// Reads a sub-object of a shape file: its header, points, indices and texture coordinates.
#include "SDK/Render/Shapes/Loading/ShapeSource.h"

namespace {

constexpr u32 VERTEX_LIMIT = 16000;  // a sub-object has fewer vertices, and a list fewer indices

// Vertex formats, as files state them.
constexpr u32 FORMAT_INPUT_PARTS = 0xd2;   // position, normal, diffuse, specular
constexpr u32 FORMAT_OUTPUT_PARTS = 0xc4;  // screen position, diffuse, specular
constexpr u32 FORMAT_SETS_SHIFT = 8, FORMAT_SETS_MASK = 0xF;

bool format_serves(u32 format, u32 parts, u32 sets_needed)
{
    const u32 sets = std::max(format >> FORMAT_SETS_SHIFT & FORMAT_SETS_MASK, 1u);
    return (format & parts) == parts && sets >= sets_needed;
}

class SubObjectReader {
public:
    SubObjectReader(ShapeReader& in, const sShapeTables& tables, sShapeSubObject& sub_object, sSubObjectSource& source)
        : in_(in), tables_(tables), part_(sub_object), mesh_(sub_object.mesh), source_(source)
    {
    }

    bool read(const sShape& shape, u32 number)
    {
        return in_.block(TK_sub_object_header, [&] { return read_header(shape, number); })
               && in_.block(TK_vertices, [&] { return read_vertices(); })
               && in_.table(TK_vertex_sets, TK_vertex_set, source_.vertex_sets,
                            [&](sVertexSet& set) { return read_vertex_set(set); })
               && in_.block(TK_primitives, [&] { return read_primitives(); });
    }

private:
    bool read_header(const sShape& shape, u32 priority)
    {
        u32 unused, volume, input_format, output_format;
        if (!in_.values(as_hex(part_.flags), unused, volume, as_hex(input_format), as_hex(output_format))
            || !take_bounds(shape, volume) || !in_.item(TK_geometry_info) || !read_uv_layout()
            || !in_.optional(priority))
            return false;
        part_.flags = (part_.flags & ~PART_PRIORITY_MASK) | priority;
        mesh_.input_sets = source_.layout.input_sets();
        mesh_.output_sets = source_.layout.output_sets();
        return require(priority <= PART_PRIORITY_MASK
                       && format_serves(input_format, FORMAT_INPUT_PARTS, mesh_.input_sets)
                       && format_serves(output_format, FORMAT_OUTPUT_PARTS, mesh_.output_sets));
    }

    bool take_bounds(const sShape& shape, u32 volume)
    {
        if (part_.flags & (PART_DEPTH_SORTED | PART_OWN_CLIP_TEST)) {
            part_.bounds = volume < tables_.volumes.size() ? tables_.volumes[volume] : std::nullopt;
            return require(part_.bounds.has_value());
        }
        if (shape.flags & SHAPE_POINT)
            part_.bounds = shape.bounds;
        return true;
    }

    // From the shaders and configurations that the header lists, or else from all of the shape's.
    bool read_uv_layout()
    {
        TokenId id;
        if (in_.file.read_blockid(id))
            return require(id == TK_subobject_shaders, ERR_SHAPE_WRONG_BLOCK) && read_own_uv_layout();
        SlotMask slots = 0;
        for (const sShader* shader : tables_.shaders)
            slots |= shader_slots_in_use(*shader);
        for (const LightConfig& config : tables_.configs)
            source_.layout.add(config, slots);
        return require(in_.file.at_end(), ERR_SHAPE_BLOCK_ID);
    }

    bool read_own_uv_layout()
    {
        SlotMask slots = 0;
        const auto read_shader = [&] {
            const sShader* shader;
            if (!in_.values(entry_of(tables_.shaders, shader)))
                return false;
            slots |= shader_slots_in_use(*shader);
            return true;
        };
        const auto read_config = [&] {
            LightConfig config;
            if (!in_.values(entry_of(tables_.configs, config)))
                return false;
            source_.layout.add(config, slots);
            return true;
        };
        return in_.repeat(read_shader, tables_.shaders.size()) && in_.leave()
               && in_.block(TK_subobject_light_cfgs, [&] { return in_.repeat(read_config, tables_.configs.size()); });
    }

    bool read_vertices()
    {
        u32 count;
        if (!in_.values(count) || !require(count < VERTEX_LIMIT, ERR_SHAPE_TOO_MANY_VERTICES)
            || !mesh_.vertices.resize(count) || !mesh_.extra_uvs.resize(count * (mesh_.input_sets - 1))
            || (tables_.skinned && !mesh_.skin.resize(count)))
            return false;
        source_.set_of_vertex.assign(count, NO_INDEX);
        for (u32 index = 0; index < count; ++index) {
            if (!in_.block(TK_vertex, [&] { return read_vertex(index); }))
                return false;
        }
        return true;
    }

    bool read_vertex(u32 index)
    {
        sMeshVertex& vertex = mesh_.vertices[index];
        u32 unused, set = 0;
        if (!in_.values(as_hex(unused), entry_of(tables_.points, vertex.position),
                        entry_of(tables_.normals, vertex.normal), as_hex(vertex.diffuse), as_hex(vertex.specular))
            || !in_.block(TK_vertex_uvs, [&] { return in_.repeat([&] { return read_uv(index, set++); }); }))
            return false;
        if (!tables_.skinned)
            return true;
        mesh_.skin[index] = {vertex.position, vertex.normal, 1.0f};
        return in_.values(mesh_.skin[index].weight);
    }

    bool read_uv(u32 vertex, u32 set)
    {
        u32 point;
        if (!in_.values(index_or_none(tables_.uv_points, point)))
            return false;
        const std::optional<u32> position = source_.layout.input_position(set);
        if (position && point != NO_INDEX) {
            Vec2& uv = *position == 0 ? mesh_.vertices[vertex].uv
                                      : mesh_.extra_uvs[vertex * (mesh_.input_sets - 1) + *position - 1];
            uv = tables_.uv_points[point];
        }
        return true;
    }

    bool read_range(u32& first, u32& count)
    {
        return in_.values(first, count) && require(u64{first} + count <= mesh_.vertices.size());
    }

    bool read_vertex_set(sVertexSet& set)
    {
        if (!in_.values(index_into(tables_.vertex_states, set.state)) || !read_range(set.first, set.count))
            return false;
        std::fill_n(source_.set_of_vertex.begin() + set.first, set.count, source_.vertex_sets.size() - 1);
        return true;
    }

    bool read_primitives()
    {
        return in_.repeat([&] { return in_.any_block([&](TokenId id) { return read_primitive(id); }); });
    }

    bool read_primitive(TokenId id)
    {
        using Kind = sPrimitiveSource::Kind;
        switch (id) {
        case TK_prim_state_idx: return in_.values(index_into(tables_.prim_states, state_)) && add(Kind::State);
        case TK_indexed_point_list: return true;
        case TK_point_list: return read_points(*add(Kind::Points));
        case TK_indexed_line_list: return read_indices(*add(Kind::Lines), 2);
        case TK_indexed_trilist: return read_triangles(*add(Kind::Triangles));
        default: return fail(ERR_SHAPE_WRONG_BLOCK);
        }
    }

    sPrimitiveSource* add(sPrimitiveSource::Kind kind)
    {
        return &source_.primitives.emplace_back(sPrimitiveSource{kind, state_, {}, {}});
    }

    // A vertex outside every vertex set is never transformed.
    bool use_vertex(sPrimitiveSource& list, u32 vertex)
    {
        list.indices.push_back(static_cast<u16>(vertex));
        return require(source_.set_of_vertex[vertex] != NO_INDEX);
    }

    bool read_points(sPrimitiveSource& list)
    {
        u32 first, count;
        bool sound = read_range(first, count);
        for (u32 i = 0; sound && i < count; ++i)
            sound = use_vertex(list, first + i);
        return sound;
    }

    bool read_indices(sPrimitiveSource& list, u32 corners_of_each)
    {
        return in_.block(TK_vertex_idxs, [&] {
            u32 count, vertex;
            bool sound = in_.values(count) && require(count < VERTEX_LIMIT, ERR_SHAPE_TOO_MANY_INDICES)
                         && require(count % corners_of_each == 0);
            for (u32 i = 0; sound && i < count; ++i)
                sound = in_.values(index_into(mesh_.vertices, vertex)) && use_vertex(list, vertex);
            return sound;
        });
    }

    // Only a list with a vertex state is culled by its face normals.
    bool read_triangles(sPrimitiveSource& list)
    {
        if (!read_indices(list, 3))
            return false;
        if (state_ == NO_INDEX || tables_.prim_states[state_].vertex_state == NO_INDEX)
            return true;
        u32 unused;
        const auto read_face = [&] {
            return in_.values(entry_of(tables_.normals, list.face_normals.emplace_back()), unused);
        };
        return in_.block(TK_normal_idxs, [&] { return in_.repeat(read_face); })
               && require(list.face_normals.size() * 3 == list.indices.size());
    }

    ShapeReader& in_;
    const sShapeTables& tables_;
    sShapeSubObject& part_;
    sMesh& mesh_;
    sSubObjectSource& source_;
    u32 state_ = NO_INDEX;
};

}  // namespace

bool shape_read_sub_object(ShapeReader& in, const sShapeTables& tables, const sShape& shape, u32 number,
                           sShapeSubObject& sub_object, sSubObjectSource& source)
{
    return SubObjectReader(in, tables, sub_object, source).read(shape, number);
}
