// Builds a shape from its file.
#include "SDK/Render/Shapes/Loading/ShapeParse.h"

#include <string>

#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/Render/Draw2d/ShapeStats.h"
#include "SDK/Render/Shapes/Loading/DistanceTable.h"
#include "SDK/Render/Shapes/Loading/ShapeSource.h"
#include "SDK/Render/Shapes/PartDraw.h"
#include "SDK/Render/Shapes/RayTests.h"

namespace {

constexpr u32 GEOMETRY_REF_KINDS = 5;  // numbered from 1

std::string failed_texture;  // what the last parse could not load

// Reads the whole file, then loads the textures, then builds the meshes.
class ShapeParser {
public:
    explicit ShapeParser(sShape& shape) : shape_(shape) {}

    bool parse(std::string_view path, std::string_view texture_directory)
    {
        if (!distances_.load_beside(path) || !read_file(path) || !load_textures(texture_directory) || !build_meshes())
            return false;
        if (tables_.skinned && !shape_.levels.empty())
            compute_inverse_binds();
        return shape_compute_face_normals(shape_);
    }

private:
    bool read_file(std::string_view path)
    {
        const TokenFilePtr file = stoken_open(path, SFT_READ, 's', '1');
        if (!file)
            return fail(ERR_SHAPE_NO_FILE);
        ShapeReader in(*file);
        return in.block(TK_shape, [&] {
            return shape_read_tables(in, tables_, shape_)
                   && in.block(TK_lod_controls, [&] { return read_lod_control(in); })
                   && in.remaining_blocks([&](TokenId id) { return read_extra(in, id); });
        });
    }

    bool read_lod_control(ShapeReader& in)
    {
        u32 unused_count, number = 0;
        float unused_bias;
        const auto read_one = [&] { return in.block(TK_distance_level, [&] { return read_level(in, number++); }); };
        return in.values(unused_count) && in.block(TK_lod_control, [&] {
            return in.item(TK_distance_levels_header, unused_bias)
                   && in.block(TK_distance_levels, [&] { return in.repeat(read_one); });
        });
    }

    bool read_level(ShapeReader& in, u32 number)
    {
        sShapeLevel level;
        float file_distance;
        const auto read_header = [&] {
            return in.item(TK_dlevel_selection, file_distance)
                   && in.block(TK_hierarchy, [&] { return read_hierarchy(in, level.parents); });
        };
        if (!in.block(TK_distance_level_header, read_header))
            return false;
        const std::optional<float> distance = distances_.switch_distance(number, file_distance);
        if (!distance)
            return true;
        level.distance_squared = *distance * *distance;

        const auto read_sub_object = [&](sShapeSubObject& sub_object) {
            const u32 running_number = static_cast<u32>(sources_.size());
            return shape_read_sub_object(in, tables_, shape_, running_number, sub_object, sources_.emplace_back());
        };
        if (!in.table(TK_sub_objects, TK_sub_object, level.sub_objects, read_sub_object))
            return false;
        shape_.levels.insert(shape_.levels.begin(), std::move(level));
        return true;
    }

    // A skinned shape's node 0 is the shape itself: it has no entry, and is nobody's parent.
    bool read_hierarchy(ShapeReader& in, HeapArray<i32>& parents)
    {
        u32 unused;
        if (!in.values(unused) || !parents.resize(tables_.node_count) || (!tables_.skinned && !in.values(unused)))
            return false;
        parents[0] = NO_PARENT;
        for (u32 node = 1; node < parents.size(); ++node) {
            u32 parent;
            if (!in.values(sIndex{parent, node, true}))
                return false;
            parents[node] = tables_.skinned && parent == 0 ? NO_PARENT : static_cast<i32>(parent);
        }
        return true;
    }

    bool read_extra(ShapeReader& in, TokenId id)
    {
        switch (id) {
        case TK_animations: return read_animations(in);
        case TK_shape_named_data: return in.remaining_blocks([&](TokenId inner) { return read_named(in, inner); });
        default: return true;
        }
    }

    bool read_animations(ShapeReader& in)
    {
        const ShapeStatsPhase phase(ShapePhase::Animation);
        u32 count;
        if (!in.count(count) || !shape_.animations.resize(count))
            return false;
        for (sShapeAnimation& entry : shape_.animations) {
            std::string name;
            entry.animation = anim_read(in.file, &name);
            if (!entry.animation)
                return false;
            entry.name = name.empty() ? nullptr : getsym(name);
        }
        return true;
    }

    bool read_named(ShapeReader& in, TokenId id)
    {
        u32 count;
        if (id == TK_shape_named_data_header)
            return require(named_filled_ == 0) && in.count(count) && shape_.named_geometry.resize(count);
        if (id != TK_shape_named_geometry)
            return true;

        std::string name;
        if (!require(named_filled_ < shape_.named_geometry.size()) || !in.values(name) || !in.count(count))
            return false;
        sNamedGeometry& entry = shape_.named_geometry[named_filled_++];
        entry.name = getsym(name);
        return entry.refs.resize(count) && std::all_of(entry.refs.begin(), entry.refs.end(), [&](sGeometryRef& ref) {
                   return in.block(TK_shape_geom_ref, [&] { return read_geometry_ref(in, ref); });
               });
    }

    bool read_geometry_ref(ShapeReader& in, sGeometryRef& ref) const
    {
        u32 kind, level, sub_object, a, b;
        if (!in.values(kind, index_into(shape_.levels, level))
            || !in.values(index_into(shape_.levels[level].sub_objects, sub_object), a, b))
            return false;
        ref = {kind, static_cast<u16>(level), static_cast<u16>(sub_object), static_cast<u16>(a), static_cast<u16>(b)};
        return require(kind >= 1 && kind <= GEOMETRY_REF_KINDS);
    }

    bool load_state_textures(sPrimState& state, std::string_view directory) const
    {
        for (u32 index = 0; index < state.shader->slot_count; ++index) {
            const sTextureSlot& slot = state.shader->slots[index];
            if (!slot.in_use || state.textures[index] == NO_INDEX || state.loaded[index])
                continue;
            state.loaded[index] = texture_load(directory, tables_.textures[state.textures[index]].image, slot.type,
                                               slot.load_flags, slot.stage);
            if (!state.loaded[index]) {
                failed_texture = tables_.textures[state.textures[index]].image;
                return fail_file(engine_last_error, texture_file_path(directory, failed_texture));
            }
        }
        return true;
    }

    // Only those of the states that some sub-object selects.
    bool load_textures(std::string_view directory)
    {
        const ShapeStatsPhase phase(ShapePhase::Textures);
        for (const sSubObjectSource& source : sources_) {
            for (const sPrimitiveSource& primitive : source.primitives) {
                if (primitive.kind == sPrimitiveSource::Kind::State
                    && !load_state_textures(tables_.prim_states[primitive.state], directory))
                    return false;
            }
        }
        return true;
    }

    bool build_meshes()
    {
        auto source = sources_.begin();
        for (auto level = shape_.levels.rbegin(); level != shape_.levels.rend(); ++level) {
            for (sShapeSubObject& sub_object : level->sub_objects) {
                sub_object.draw = shape_part_callback(shape_.flags, sub_object.flags);
                if (!shape_build_sub_object(tables_, *source++, sub_object)
                    || !require(!shape_sub_object_hook || shape_sub_object_hook(sub_object, shape_)))
                    return false;
            }
        }
        return true;
    }

    void compute_inverse_binds()
    {
        const HeapArray<i32>& parents = shape_.levels.front().parents;
        std::vector<Mat34> at_rest(parents.size(), MAT34_IDENTITY);
        for (size_t i = 1; i < parents.size(); ++i) {
            sShapeNode& node = shape_.nodes[i];
            at_rest[i] = parents[i] == NO_PARENT ? node.rest : node.rest * at_rest[parents[i]];
            node.inverse_bind = mat34_inverse(at_rest[i]);
        }
    }

    sShape& shape_;
    sShapeTables tables_;
    DistanceTable distances_;
    std::vector<sSubObjectSource> sources_;  // of every sub-object that was kept, in the file's order
    size_t named_filled_ = 0;
};

}  // namespace

bool shape_parse(sShape& shape, std::string_view path, std::string_view texture_directory)
{
    engine_last_error = SHAPE_LOAD_STARTED;
    failed_texture.clear();
    shape_stats_begin(path);
    const bool parsed = ShapeParser(shape).parse(path, texture_directory);
    shape_stats_end(parsed);
    return parsed;
}

std::string_view shape_failed_texture()
{
    return failed_texture;
}
